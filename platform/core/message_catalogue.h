#pragma once
// A message catalogue in the binary form msgfmt writes (a ".mo" file): the English texts
// (msgid) and their translations (msgstr), read from bytes that may be anything.
//
// The file, all numbers 32-bit in the byte order its magic number gives:
//   magic 0x950412de, revision (major 0 or 1), N, offset of the originals' table,
//   offset of the translations' table, hash size, hash offset;
//   each table: N pairs (length, offset) of NUL-terminated strings.
// Entries with a context (msgctxt) or plural forms are kept under their raw key and never
// match a plain English text; the header entry (empty msgid) is left out.
//
//   auto catalogue = ParseMessageCatalogue(bytes);          // std::nullopt: not a catalogue
//   catalogue->Find("&Exit")  == "&Beenden"                  (as the German catalogue has it)
//   catalogue->Find("Unlisted") == std::nullopt

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most a catalogue may hold: far beyond what the program's few hundred texts need, small
// enough that a hostile file cannot make a start slow.
constexpr std::size_t MaxCatalogueBytes = 4u << 20;
constexpr std::size_t MaxCatalogueEntries = 20000;

class MessageCatalogue {
public:
    struct Entry {
        std::string English;
        std::string Translation;
    };

    MessageCatalogue() = default;
    explicit MessageCatalogue(std::vector<Entry> entries); // sorts by English; the first of equal ones wins

    // The translation of `english`; none when the catalogue lacks it or gives an empty one.
    std::optional<std::string_view> Find(std::string_view english) const;

    const std::vector<Entry>& Entries() const { return EntryList; }
    bool Empty() const { return EntryList.empty(); }

private:
    std::vector<Entry> EntryList; // sorted by English
};

// The catalogue in `bytes`; none when they are not a catalogue: a wrong magic number or
// revision, a table or string outside the bytes, a string without its closing NUL, more than
// MaxCatalogueBytes or MaxCatalogueEntries. Never reads outside `bytes`.
std::optional<MessageCatalogue> ParseMessageCatalogue(std::string_view bytes);
