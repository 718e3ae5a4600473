/*
 * Turns the bytes of a compiled catalogue into a sorted list of text pairs and looks English texts
 * up in it by binary search. ParseMessageCatalogue settles the byte order first, then reads
 * header, tables and strings through one bounds-checked reader, and gives up on the whole
 * catalogue at the first entry that fails. The pairs are copied into strings of their own, so the
 * input bytes may go away after parsing. Find depends on the order the constructor's sort leaves
 * behind.
 */
#include "platform/core/message_catalogue.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint32_t Magic = 0x950412de;
constexpr uint32_t SwappedMagic = 0xde120495;
constexpr std::size_t HeaderBytes = 28;

// Reads the file's 32-bit numbers in the byte order its magic number gave.
class CatalogueBytes {
public:
    CatalogueBytes(std::string_view bytes, bool bigEndian) : Bytes(bytes), BigEndian(bigEndian) {}

    std::optional<uint32_t> Number(std::size_t offset) const
    {
        // The subtraction is made only once the offset is known to lie inside, so neither side of
        // the test can wrap.
        if (offset > Bytes.size() || Bytes.size() - offset < 4)
            return std::nullopt;
        uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Takes the most significant byte first. For the bytes DE 12 04 95 the little-endian
            // reading visits indexes 3, 2, 1, 0 and gives 0x950412de.
            const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(Bytes[offset + (BigEndian ? k : 3 - k)]));
            value = (value << 8) | byte;
        }
        return value;
    }

    // The string of table entry `index` (length and offset); it must end in NUL inside the bytes.
    std::optional<std::string_view> String(uint32_t table, uint32_t index) const
    {
        const std::size_t entry = static_cast<std::size_t>(table) + static_cast<std::size_t>(index) * 8;
        const auto length = Number(entry);
        const auto offset = Number(entry + 4);
        // The <= leaves room for the closing NUL: with 10 bytes from the offset to the end, 9 is
        // the longest length accepted.
        if (!length || !offset || *offset > Bytes.size() || Bytes.size() - *offset <= *length)
            return std::nullopt;
        if (Bytes[static_cast<std::size_t>(*offset) + *length] != '\0')
            return std::nullopt;
        return Bytes.substr(*offset, *length);
    }

private:
    std::string_view Bytes;
    bool BigEndian;
};

std::optional<bool> ByteOrder(std::string_view bytes)
{
    const CatalogueBytes little(bytes, false);
    const auto magic = little.Number(0);
    // An empty optional equals neither constant, so input too short for a number ends as no byte
    // order.
    if (magic == Magic)
        return false;
    if (magic == SwappedMagic)
        return true;
    return std::nullopt;
}

}

MessageCatalogue::MessageCatalogue(std::vector<Entry> entries) : EntryList(std::move(entries))
{
    // A stable sort keeps equal texts in input order, and unique keeps the first of each run, so
    // the earliest entry survives.
    std::stable_sort(EntryList.begin(), EntryList.end(),
        [](const Entry& a, const Entry& b) { return a.English < b.English; });
    EntryList.erase(std::unique(EntryList.begin(), EntryList.end(),
                        [](const Entry& a, const Entry& b) { return a.English == b.English; }),
        EntryList.end());
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view english) const
{
    const auto found = std::lower_bound(EntryList.begin(), EntryList.end(), english,
        [](const Entry& entry, std::string_view text) { return entry.English < text; });
    if (found == EntryList.end() || found->English != english || found->Translation.empty())
        return std::nullopt;
    // The view points into EntryList and holds only while this catalogue lives unchanged.
    return std::string_view(found->Translation);
}

std::optional<MessageCatalogue> ParseMessageCatalogue(std::string_view bytes)
{
    if (bytes.size() < HeaderBytes || bytes.size() > MaxCatalogueBytes)
        return std::nullopt;
    const auto bigEndian = ByteOrder(bytes);
    if (!bigEndian)
        return std::nullopt;
    const CatalogueBytes file(bytes, *bigEndian);
    const auto revision = file.Number(4);
    const auto count = file.Number(8);
    const auto originals = file.Number(12);
    const auto translations = file.Number(16);
    // The major revision is the upper half: 0x00010001 passes, 0x00020000 does not. The count is
    // limited here, before it sizes the tables and the reserve.
    if (!revision || (*revision >> 16) > 1 || !count || !originals || !translations || *count > MaxCatalogueEntries)
        return std::nullopt;
    const std::size_t tableBytes = static_cast<std::size_t>(*count) * 8;
    for (const uint32_t table : {*originals, *translations})
        if (table > bytes.size() || bytes.size() - table < tableBytes)
            return std::nullopt;

    std::vector<MessageCatalogue::Entry> entries;
    entries.reserve(*count);
    for (uint32_t index = 0; index < *count; ++index) {
        const auto english = file.String(*originals, index);
        const auto translation = file.String(*translations, index);
        if (!english || !translation)
            return std::nullopt;
        if (english->empty())
            continue; // the header: the catalogue's own description, no text of the program
        // A plural entry's translation holds its forms NUL-separated; the first stands for all.
        const std::string_view first = translation->substr(0, translation->find('\0'));
        entries.push_back({std::string(*english), std::string(first)});
    }
    return MessageCatalogue(std::move(entries));
}
