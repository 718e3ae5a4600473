/*
 * Decodes a zone file in one pass from front to back. A cursor over the bytes is shared by the
 * steps, and each step must leave it where the next one starts: header, data, then in later
 * versions a second header, its data and the closing rule. The cursor's own reads check no bounds.
 * ReadHeader does that once for the whole data block, and ReadData relies on it. Any refusal gives
 * an empty result, never a partly filled one.
 */
#include "exact/zone_file_contents.h"

namespace {

constexpr std::string_view ZoneFileMagic = "TZif"; // the first bytes of every zone file
constexpr std::size_t HeaderSize = 44;
// An offset at the limits that RFC 8536 gives.
constexpr std::int64_t MostWestOffset = -89999;
constexpr std::int64_t MostEastOffset = 93599;

// A zone file from the front; every read is checked against what is left.
class ZoneFileBytes {
public:
    // Holds a view only, so the caller's bytes must outlive the reading.
    explicit ZoneFileBytes(std::string_view bytes) : Bytes(bytes) {}

    std::size_t Left() const { return Bytes.size() - At; }
    std::string_view Rest() const { return Bytes.substr(At); }
    void Skip(std::size_t count) { At += count; } // only within Left()

    // A big-endian signed number of `size` bytes [1:8], at `offset` from here.
    std::int64_t Signed(std::size_t offset, std::size_t size) const
    {
        // The bytes are gathered unsigned, moved to the top of the 64 bits and shifted back as a
        // signed number, which spreads the sign: four bytes FF give -1. A size of 0 would shift by
        // 64, which is undefined.
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value = value << 8 | static_cast<unsigned char>(Bytes[At + offset + i]);
        const unsigned shift = static_cast<unsigned>(64 - 8 * size);
        return static_cast<std::int64_t>(value << shift) >> shift;
    }
    std::uint64_t Count(std::size_t offset) const
    {
        // Header counts are unsigned, so the mask takes the spread sign off again: four bytes FF
        // count 4294967295, not -1.
        return static_cast<std::uint64_t>(Signed(offset, 4)) & 0xFFFFFFFFu;
    }
    unsigned char Byte(std::size_t offset) const { return static_cast<unsigned char>(Bytes[At + offset]); }

private:
    std::string_view Bytes;
    std::size_t At = 0;
};

struct Header {
    char Version = '\0';
    std::uint64_t UtIndicators = 0, StandardIndicators = 0, LeapSeconds = 0, Changes = 0, Types = 0,
                  AbbreviationBytes = 0;

    std::uint64_t DataSize(std::uint64_t timeSize) const
    {
        // A change takes its moment and one byte of type index, a type 6 bytes. With 2 changes, 2
        // types and 8 bytes of names, that is 2 * 5 + 12 + 8 = 30 bytes for 4-byte moments and 38
        // for 8-byte ones.
        return Changes * (timeSize + 1) + Types * 6 + AbbreviationBytes + LeapSeconds * (timeSize + 4)
            + StandardIndicators + UtIndicators;
    }
};

// The header here, when its counts fit what follows it; the reading moves past the header.
std::optional<Header> ReadHeader(ZoneFileBytes& bytes, std::uint64_t timeSize)
{
    // The length comes first, since the counts are read at fixed places up to byte 43.
    if (bytes.Left() < HeaderSize || !bytes.Rest().starts_with(ZoneFileMagic))
        return std::nullopt;
    Header header;
    header.Version = bytes.Rest()[4];
    header.UtIndicators = bytes.Count(20);
    header.StandardIndicators = bytes.Count(24);
    header.LeapSeconds = bytes.Count(28);
    header.Changes = bytes.Count(32);
    header.Types = bytes.Count(36);
    header.AbbreviationBytes = bytes.Count(40);
    bytes.Skip(HeaderSize);
    // Each count is below 2^32, so the size cannot overflow.
    if (header.DataSize(timeSize) > bytes.Left())
        return std::nullopt;
    return header;
}

// The data after a header whose counts fit: changes, their types, the types and their names.
std::optional<ZoneFileContents> ReadData(ZoneFileBytes& bytes, const Header& header, std::size_t timeSize)
{
    ZoneFileContents contents;
    const auto changes = static_cast<std::size_t>(header.Changes);
    const auto types = static_cast<std::size_t>(header.Types);
    const auto abbreviationBytes = static_cast<std::size_t>(header.AbbreviationBytes);
    // A type index is one byte, so more than 256 types could not be addressed. With leap seconds
    // refused here, the names are followed only by the two kinds of indicators.
    if (types == 0 || types > 256 || header.LeapSeconds != 0)
        return std::nullopt;
    contents.ChangeMoments.reserve(changes);
    for (std::size_t i = 0; i < changes; ++i) {
        const std::int64_t moment = bytes.Signed(i * timeSize, timeSize);
        // Equal moments are refused too, which keeps the list strictly ascending.
        if (i > 0 && moment <= contents.ChangeMoments.back())
            return std::nullopt;
        contents.ChangeMoments.push_back(moment);
    }
    bytes.Skip(changes * timeSize);
    contents.ChangeTypes.reserve(changes);
    for (std::size_t i = 0; i < changes; ++i) {
        if (bytes.Byte(i) >= types)
            return std::nullopt;
        contents.ChangeTypes.push_back(bytes.Byte(i));
    }
    bytes.Skip(changes);
    // The names lie behind the type records, while the cursor still stands at the first record.
    const std::string_view abbreviations = bytes.Rest().substr(types * 6, abbreviationBytes);
    contents.Types.reserve(types);
    for (std::size_t i = 0; i < types; ++i) {
        const std::int64_t offset = bytes.Signed(i * 6, 4);
        const unsigned char summer = bytes.Byte(i * 6 + 4);
        const std::size_t nameAt = bytes.Byte(i * 6 + 5);
        // The index must fall inside the names, or the substr below would throw.
        if (offset < MostWestOffset || offset > MostEastOffset || summer > 1 || nameAt >= abbreviations.size())
            return std::nullopt;
        const std::string_view name = abbreviations.substr(nameAt);
        // A name ends at its zero byte, or at the end of the table where none follows. An index
        // may point into the middle of another name, so types can share a tail.
        contents.Types.push_back({std::chrono::seconds(offset), summer == 1, std::string(name.substr(0, name.find('\0')))});
    }
    // The moments and their type indexes were skipped above; this passes the types, names and
    // indicators, leaving the cursor at the newline before the closing rule.
    bytes.Skip(static_cast<std::size_t>(header.DataSize(timeSize)) - changes * (timeSize + 1));
    while (contents.TypeBeforeChanges < types && contents.Types[contents.TypeBeforeChanges].SummerTime)
        ++contents.TypeBeforeChanges;
    // With summer time in every type, the first one stands for the time before the changes.
    if (contents.TypeBeforeChanges == types)
        contents.TypeBeforeChanges = 0;
    return contents;
}

// The closing rule between two newlines, when the file has one; an empty one is none.
bool ReadClosingRule(std::string_view rest, ZoneFileContents& contents)
{
    // False is kept for a rule that cannot be parsed; a file without one succeeds and leaves
    // ClosingRule empty.
    if (!rest.starts_with('\n'))
        return true;
    rest.remove_prefix(1);
    const std::string_view text = rest.substr(0, rest.find('\n'));
    if (text.empty())
        return true;
    contents.ClosingRule = ParsePosixZoneRule(text);
    return contents.ClosingRule.has_value();
}

}

std::optional<ZoneFileContents> ParseZoneFile(std::string_view bytes)
{
    ZoneFileBytes reading(bytes);
    const std::optional<Header> first = ReadHeader(reading, 4);
    if (!first)
        return std::nullopt;
    if (first->Version == '\0')
        return ReadData(reading, *first, 4);
    // The 32-bit block is passed over by its size alone, so its contents, leap seconds included,
    // cannot cause a refusal. The second header starts right behind it.
    reading.Skip(static_cast<std::size_t>(first->DataSize(4)));
    const std::optional<Header> second = ReadHeader(reading, 8);
    if (!second)
        return std::nullopt;
    std::optional<ZoneFileContents> contents = ReadData(reading, *second, 8);
    if (!contents || !ReadClosingRule(reading.Rest(), *contents))
        return std::nullopt;
    return contents;
}
