// Which locale the dates and times follow, and which locales keep the program's own texts.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/locale_forms.h"

namespace {

EnvironmentLookup Environment(std::map<std::string, std::string> variables)
{
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

// LC_ALL wins over LC_TIME over LANG; a variable set empty counts as unset; LC_MESSAGES and
// LANGUAGE choose the messages' language, not the forms.
TEST(FormsLocale, TheFirstOfLcAllLcTimeAndLangThatIsSetChoosesIt)
{
    const struct {
        std::map<std::string, std::string> Variables;
        const char* Expected;
    } cases[] = {
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "de_DE.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_TIME", "fr_FR.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "fr_FR.UTF-8"},
        {{{"LC_TIME", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja_JP.UTF-8"},
        {{{"LANG", "C"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANGUAGE", "ru"}}, "C"},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}}, ""},
        {{}, ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(FormsLocaleName(Environment(row.Variables)), row.Expected);
}

TEST(FormsLocale, TheTagDropsTheEncodingAndTheModifier)
{
    const struct {
        const char* Name;
        const char* Tag;
    } cases[] = {
        {"de_DE.UTF-8@euro", "de_DE"}, {"sr_RS@latin", "sr_RS"}, {"ja", "ja"}, {"C.UTF-8", "C"}, {"", ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LocaleTag(row.Name), row.Tag) << row.Name;
}

// US English and the C locale are the program's own English; British English is not.
TEST(FormsLocale, OnlyCPosixAndUsEnglishKeepTheProgramsOwnForms)
{
    for (const char* name : {"", "C", "C.UTF-8", "POSIX", "en", "en_US", "en_US.UTF-8", "en_US@modifier"})
        EXPECT_TRUE(KeepsProgramForms(name)) << '"' << name << '"';
    for (const char* name : {"en_GB.UTF-8", "en_USA", "de_DE.UTF-8", "Cy_GB", "ja_JP.UTF-8", "POSIXLY"})
        EXPECT_FALSE(KeepsProgramForms(name)) << name;
}

}
