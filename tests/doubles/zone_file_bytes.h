#pragma once
// The bytes of a zone file (TZif) made to order: version 2 with the same changes in its 32-bit
// and 64-bit parts and a closing rule, or version 1 alone; each part can be bent afterwards.
//
//   ZoneFileBytes({{UtcMoment(2037, 3, 8, 7, 0), 1}}, {{-5 * 3600, false, "EST"}, {-4 * 3600, true, "EDT"}},
//       "EST5EDT,M3.2.0,M11.1.0")

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ZoneFileType {
    int32_t Offset; // seconds east of GMT
    bool Summer;
    std::string Abbreviation;
};

inline std::string BigEndian(int64_t value, int bytes)
{
    std::string out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
    return out;
}

// One header and its data: `version` is '\0' or '2' to '4', times of `timeBytes` bytes, and
// `leapSeconds` leap-second records of no consequence.
inline std::string ZoneFilePart(char version, int timeBytes, const std::vector<std::pair<int64_t, uint8_t>>& changes,
    const std::vector<ZoneFileType>& types, std::size_t leapSeconds = 0)
{
    std::string abbreviations;
    std::vector<std::size_t> abbreviationIndex;
    for (const ZoneFileType& type : types) {
        abbreviationIndex.push_back(abbreviations.size());
        abbreviations += type.Abbreviation + '\0';
    }
    std::string header = std::string("TZif") + version + std::string(15, '\0');
    for (std::size_t count : {std::size_t {0}, std::size_t {0}, leapSeconds, changes.size(), types.size(), abbreviations.size()})
        header += BigEndian(static_cast<int64_t>(count), 4);
    std::string data;
    for (const auto& change : changes)
        data += BigEndian(change.first, timeBytes);
    for (const auto& change : changes)
        data += static_cast<char>(change.second);
    for (std::size_t i = 0; i < types.size(); ++i)
        data += BigEndian(types[i].Offset, 4) + static_cast<char>(types[i].Summer ? 1 : 0)
            + static_cast<char>(abbreviationIndex[i]);
    data += abbreviations;
    for (std::size_t i = 0; i < leapSeconds; ++i)
        data += BigEndian(78796800 + static_cast<int64_t>(i) * 15778800, timeBytes) + BigEndian(static_cast<int64_t>(i) + 1, 4);
    return header + data;
}

// A version 2 file with one type per offset, the given changes and a closing rule.
inline std::string ZoneFileBytes(const std::vector<std::pair<int64_t, uint8_t>>& changes,
    const std::vector<ZoneFileType>& types, const std::string& closingRule)
{
    return ZoneFilePart('2', 4, changes, types) + ZoneFilePart('2', 8, changes, types) + "\n" + closingRule + "\n";
}
