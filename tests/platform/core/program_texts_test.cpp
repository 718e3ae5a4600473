// The catalogue of a run: chosen from the environment among those the program carries, with a
// broken catalogue or entry giving the English instead of a blank or a text missing its value.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/program_texts.h"
#include "tests/doubles/catalogue_bytes.h"

using catalogue_bytes::CatalogueBytes;

namespace {

// Puts English back after each test.
class ProgramTextsTest : public ::testing::Test {
protected:
    ~ProgramTextsTest() override { InstallProgramTexts(MessageCatalogue(), {}); }
};

EnvironmentLookup Lookup(std::map<std::string, std::string> environment)
{
    return [environment](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST_F(ProgramTextsTest, ATranslationWhosePlaceholdersDifferFromTheEnglishShowsTheEnglish)
{
    struct Case {
        const char* English;
        const char* Translation;
        const char* Shown;
    };
    const Case cases[] = {
        {"Rows {0} and {1}: places not shown.", "Zeilen {0} und {1}: Orte nicht gezeigt.", "Zeilen {0} und {1}: Orte nicht gezeigt."},
        {"{0} ahead of local time", "{0} vor der Ortszeit", "{0} vor der Ortszeit"},
        // The order may change: a language puts its values where its sentence needs them.
        {"{0}, {1} there", "dort {1}, {0}", "dort {1}, {0}"},
        {"Row {0}'s place", "Der Ort der Zeile", "Row {0}'s place"},           // a value lost
        {"Local: {0}", "Ortszeit: {1}", "Local: {0}"},                          // another value
        {"Hours", "Stunden {0}", "Hours"},                                      // a value made up
        {"Sunrise {0}, sunset {1}", "Sonnenaufgang {0}, Sonnenuntergang {0}", "Sunrise {0}, sunset {1}"},
    };
    std::vector<MessageCatalogue::Entry> entries;
    for (const Case& c : cases)
        entries.push_back({c.English, c.Translation});
    InstallProgramTexts(MessageCatalogue(entries), "de");
    for (const Case& c : cases)
        EXPECT_EQ(Translated(c.English), c.Shown) << c.English;
    EXPECT_EQ(Translated("Not in the catalogue"), "Not in the catalogue");
}

TEST_F(ProgramTextsTest, PlaceholderSetsNameTheNumbersUsed)
{
    EXPECT_EQ(PlaceholderSet("no values"), 0u);
    EXPECT_EQ(PlaceholderSet("{0} of {1}"), 0b11u);
    EXPECT_EQ(PlaceholderSet("{2} and {0} and {2}"), 0b101u);
    EXPECT_EQ(PlaceholderSet("{x} {} {10} {"), 0u); // not placeholders: a digit then the brace
}

TEST_F(ProgramTextsTest, TheFirstLanguageAskedForThatTheProgramCarriesIsChosen)
{
    const std::string german = CatalogueBytes({{"&File", "&Datei"}});
    const std::string brazilian = CatalogueBytes({{"&File", "&Arquivo"}});
    const std::string broken = "not a catalogue at all, but it is named fr";
    const BuiltInCatalogue carried[] = {{"de", german}, {"pt_BR", brazilian}, {"fr", broken}};
    struct Case {
        std::map<std::string, std::string> Environment;
        const char* Language;
        const char* File;
    };
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de", "&Datei"},
        {{{"LANG", "de_CH.UTF-8"}}, "de", "&Datei"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR", "&Arquivo"},
        {{{"LANG", "pt_PT.UTF-8"}}, "", "&File"},          // no "pt" catalogue: English
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "it:de"}}, "de", "&Datei"},
        {{{"LANG", "fr_FR.UTF-8"}}, "", "&File"},           // the broken catalogue is passed over
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:pt_BR"}}, "pt_BR", "&Arquivo"},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "", "&File"},
        {{{"LANG", "en_US.UTF-8"}}, "", "&File"},
    };
    for (const Case& c : cases) {
        const std::string chosen = ChooseProgramTexts(Lookup(c.Environment), carried);
        const std::string context = c.Environment.begin()->second;
        EXPECT_EQ(chosen, c.Language) << context;
        EXPECT_EQ(ProgramTextsLanguage(), c.Language) << context;
        EXPECT_EQ(Translated("&File"), c.File) << context;
    }
}

}
