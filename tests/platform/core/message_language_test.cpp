// Which catalogues the environment asks for, as gettext reads LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG; the environment is handed in, never the test process's own.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/message_language.h"

namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup Lookup(const Environment& environment)
{
    return [environment](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end())
            return std::nullopt;
        return found->second;
    };
}

TEST(CatalogueLanguages, TheLocaleOfMessagesAndLanguageListGiveTheLanguagesInOrder)
{
    using Languages = std::vector<std::string>;
    struct Case {
        Environment Given;
        Languages Expected;
    };
    const Case cases[] = {
        // English, and the plain locales, are the program's own texts.
        {{}, {}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LANG", "en_US.UTF-8"}}, {}},
        {{{"LANG", "en_GB.UTF-8"}}, {}},
        // The territory first, then the language alone; codeset and modifier dropped.
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "de_AT.UTF-8@euro"}}, {"de_AT", "de"}},
        {{{"LANG", "pt_BR.UTF-8"}}, {"pt_BR", "pt"}},
        {{{"LANG", "zh_CN.UTF-8"}}, {"zh_CN", "zh"}},
        {{{"LANG", "fr"}}, {"fr"}},
        // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, {"ru_RU", "ru"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}, {"fr_FR", "fr"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, {}},
        // LANGUAGE comes first, then the locale itself; it is not read under C.
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt_BR:fr"}}, {"pt_BR", "pt", "fr"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:zh_CN"}}, {"ja", "zh_CN", "zh", "de_DE", "de"}},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
        {{{"LANGUAGE", "de"}}, {}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE", "de"}},
        // English in the list stops it: the user asked for English before the rest.
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en_GB:fr"}}, {}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:en:fr"}}, {"de"}},
        // Entries that could name a path, and empty entries, are passed over.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "../../etc:de/x::it"}}, {"it", "de_DE", "de"}},
    };
    for (const Case& c : cases) {
        std::string given;
        for (const auto& [name, value] : c.Given)
            given += name + "=" + value + " ";
        EXPECT_EQ(CatalogueLanguages(Lookup(c.Given)), c.Expected) << given;
    }
}

}
