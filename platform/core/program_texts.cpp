/*
 * Keeps one filtered message catalogue in a function-local static and answers lookups from it.
 * ChooseProgramTexts tries the wanted languages in order and passes the first catalogue that
 * parses to InstallProgramTexts, whose result Translated reads.
 */
#include "platform/core/program_texts.h"

#include <algorithm>

namespace {

// The one catalogue of the run: chosen at start, replaced only by tests.
struct InstalledTexts {
    MessageCatalogue Catalogue;
    std::string Language;
};

InstalledTexts& Installed()
{
    static InstalledTexts texts;
    return texts;
}

}

unsigned PlaceholderSet(std::string_view text)
{
    unsigned set = 0;
    // The bound keeps text[at + 2] inside the text: in "{0}" the brace is at 0 and 2 < 3. Repeats
    // set the same bit and order is lost, so "{1} {0} {0}" and "{0} {1}" both give 3.
    for (std::size_t at = text.find('{'); at != std::string_view::npos && at + 2 < text.size();
         at = text.find('{', at + 1)) {
        const char digit = text[at + 1];
        if (digit >= '0' && digit <= '9' && text[at + 2] == '}')
            set |= 1u << (digit - '0');
    }
    return set;
}

void InstallProgramTexts(const MessageCatalogue& catalogue, std::string_view language)
{
    std::vector<MessageCatalogue::Entry> kept;
    for (const MessageCatalogue::Entry& entry : catalogue.Entries())
        if (PlaceholderSet(entry.English) == PlaceholderSet(entry.Translation))
            kept.push_back(entry);
    Installed().Catalogue = MessageCatalogue(std::move(kept));
    // When no entry passes the filter the language is empty too, so it never names a catalogue
    // that translates nothing.
    Installed().Language = Installed().Catalogue.Empty() ? std::string() : std::string(language);
}

std::string ChooseProgramTexts(const EnvironmentLookup& environment, std::span<const BuiltInCatalogue> catalogues)
{
    for (const std::string& language : CatalogueLanguages(environment)) {
        const auto found = std::find_if(catalogues.begin(), catalogues.end(),
            [&language](const BuiltInCatalogue& catalogue) { return catalogue.Language == language; });
        if (found == catalogues.end())
            continue;
        if (const auto catalogue = ParseMessageCatalogue(found->Bytes)) {
            InstallProgramTexts(*catalogue, language);
            // Read back rather than returning `language`, since the filter may have left no
            // entries.
            return Installed().Language;
        }
    }
    // Drops what an earlier call installed.
    InstallProgramTexts(MessageCatalogue(), {});
    return {};
}

const std::string& ProgramTextsLanguage() { return Installed().Language; }

std::string_view Translated(std::string_view english)
{
    // On a miss the view is the caller's own, valid only as long as the caller's text.
    return Installed().Catalogue.Find(english).value_or(english);
}
