// Any bytes as a message catalogue: reading never crashes or reads outside the bytes, and what
// reads keeps the catalogue's promises: every entry is found by its English and gives its own
// translation, none is the header, and installing it leaves no translation whose placeholders
// differ from its English's.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/message_catalogue.h"
#include "platform/core/program_texts.h"

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "message_catalogue_fuzzer: %s\n", what);
        std::abort();
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto catalogue = ParseMessageCatalogue(bytes);
    if (!catalogue)
        return 0;
    Check(catalogue->Entries().size() <= MaxCatalogueEntries, "more entries than a catalogue may hold");
    for (const MessageCatalogue::Entry& entry : catalogue->Entries()) {
        Check(!entry.English.empty(), "the header is taken for a text");
        const auto found = catalogue->Find(entry.English);
        Check(entry.Translation.empty() ? !found : found && *found == entry.Translation,
            "an entry is not found by its English");
    }
    InstallProgramTexts(*catalogue, "fuzz");
    for (const MessageCatalogue::Entry& entry : catalogue->Entries()) {
        const std::string_view shown = Translated(entry.English);
        Check(PlaceholderSet(shown) == PlaceholderSet(entry.English), "a translation lost or made up a value");
    }
    InstallProgramTexts(MessageCatalogue(), {});
    return 0;
}
