#pragma once
// Message catalogues in msgfmt's binary form, made in memory: the shape msgfmt writes (header,
// the originals' table, the translations' table, the strings), in either byte order, for the
// reader's tests and the fuzzer's seeds. The entries are written in the order given, so a test
// can hand in unsorted ones too.
//
//   CatalogueBytes({{"&Exit", "&Beenden"}})   // a valid little-endian catalogue of one text

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace catalogue_bytes {

enum class ByteOrder { Little, Big };

inline void PutNumber(std::string& bytes, std::size_t at, uint32_t value, ByteOrder order)
{
    for (std::size_t k = 0; k < 4; ++k) {
        const unsigned shift = order == ByteOrder::Little ? 8 * k : 8 * (3 - k);
        bytes[at + k] = static_cast<char>((value >> shift) & 0xFF);
    }
}

inline std::string CatalogueBytes(const std::vector<std::pair<std::string, std::string>>& entries,
                                  ByteOrder order = ByteOrder::Little)
{
    constexpr std::size_t HeaderBytes = 28;
    const auto count = static_cast<uint32_t>(entries.size());
    const std::size_t originals = HeaderBytes;
    const std::size_t translations = originals + 8 * entries.size();
    std::string bytes(translations + 8 * entries.size(), '\0');
    PutNumber(bytes, 0, 0x950412de, order);
    PutNumber(bytes, 4, 0, order);
    PutNumber(bytes, 8, count, order);
    PutNumber(bytes, 12, static_cast<uint32_t>(originals), order);
    PutNumber(bytes, 16, static_cast<uint32_t>(translations), order);
    PutNumber(bytes, 20, 0, order); // no hash table: the reader needs none
    PutNumber(bytes, 24, static_cast<uint32_t>(bytes.size()), order);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        for (const bool original : {true, false}) {
            const std::string& text = original ? entries[index].first : entries[index].second;
            const std::size_t table = original ? originals : translations;
            PutNumber(bytes, table + 8 * index, static_cast<uint32_t>(text.size()), order);
            PutNumber(bytes, table + 8 * index + 4, static_cast<uint32_t>(bytes.size()), order);
            bytes += text;
            bytes += '\0';
        }
    }
    return bytes;
}

}
