#include "exact/zone_file_source.h"

#include <cctz/time_zone.h>
#include <cctz/zone_info_source.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "exact/zone_file_reading.h"

namespace {

constexpr std::string_view ContentPrefix = "meridex-zone-bytes:";
constexpr std::string_view ZoneFileMagic = "TZif"; // the first bytes of every zone file

// Bytes in memory as cctz reads a file: Read like fread, Skip like fseek from here.
class ZoneBytesSource : public cctz::ZoneInfoSource {
public:
    explicit ZoneBytesSource(std::string bytes) : Bytes(std::move(bytes)) {}

    std::size_t Read(void* to, std::size_t size) override
    {
        const std::size_t count = std::min(size, Bytes.size() - At);
        std::memcpy(to, Bytes.data() + At, count);
        At += count;
        return count;
    }

    int Skip(std::size_t offset) override
    {
        if (offset > Bytes.size() - At) {
            At = Bytes.size();
            return -1;
        }
        At += offset;
        return 0;
    }

private:
    std::string Bytes;
    std::size_t At = 0;
};

// The bytes of the one load in progress, under the name it is loaded by. cctz calls the
// factory on the loading thread, during load_time_zone, once per name.
struct PendingLoad {
    std::string Name;
    std::string_view Bytes;
};
PendingLoad Pending;

// The names handed to cctz so far, loaded or refused: each stays in its cache.
std::unordered_set<std::string>& ContentNames()
{
    static std::unordered_set<std::string> names;
    return names;
}

std::uint64_t Fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string ContentName(std::string_view bytes)
{
    return std::string(ContentPrefix) + std::to_string(bytes.size()) + ":" + std::to_string(Fnv1a(bytes));
}

// Whether the counts in a zone file's headers (RFC 8536: transitions, types, abbreviation bytes,
// leap seconds and the two indicator tables, for the 32-bit part and, from version 2 on, the
// 64-bit one) need no more bytes than the file has. cctz makes room by the counts before it
// reads what they count, so a file of a few bytes whose header claims four billion transitions
// would have it ask for gigabytes; such a file is no zone file.
bool CountsFitTheFile(std::string_view bytes)
{
    constexpr std::size_t HeaderSize = 44;
    const auto count = [&bytes](std::size_t at) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    std::size_t offset = 0;
    for (const std::uint64_t timeSize : {4u, 8u}) {
        if (bytes.size() - offset < HeaderSize || bytes.substr(offset, ZoneFileMagic.size()) != ZoneFileMagic)
            return false;
        const char version = bytes[offset + 4];
        const std::uint64_t utIndicators = count(offset + 20), standardIndicators = count(offset + 24),
                            leapSeconds = count(offset + 28), transitions = count(offset + 32),
                            types = count(offset + 36), abbreviationBytes = count(offset + 40);
        const std::uint64_t data = transitions * (timeSize + 1) + types * 6 + abbreviationBytes
            + leapSeconds * (timeSize + 4) + standardIndicators + utIndicators;
        if (data > bytes.size() - offset - HeaderSize)
            return false;
        offset += HeaderSize + static_cast<std::size_t>(data);
        if (version == '\0')
            return true; // version 1 has no 64-bit part
    }
    return true;
}

// A zone asked for by its plain name (nothing of this program does, but a part of cctz might)
// is read as every other zone file is: bounded and without blocking.
std::unique_ptr<cctz::ZoneInfoSource> PlainNameSource(const std::string& name)
{
    ZoneFileReading reading = ReadZoneInfoFile(ZoneFilePath(name), MaxZoneFileBytes);
    if (reading.Problem != ZoneFileProblem::None || !CountsFitTheFile(reading.Bytes))
        return nullptr;
    return std::make_unique<ZoneBytesSource>(std::move(reading.Bytes));
}

std::unique_ptr<cctz::ZoneInfoSource> MeridexZoneSource(const std::string& name,
    const std::function<std::unique_ptr<cctz::ZoneInfoSource>(const std::string&)>&)
{
    if (name.starts_with(ContentPrefix))
        return name == Pending.Name ? std::make_unique<ZoneBytesSource>(std::string(Pending.Bytes)) : nullptr;
    return PlainNameSource(name);
}

}

namespace cctz_extension {
ZoneInfoSourceFactory zone_info_source_factory = MeridexZoneSource;
}

ZoneFileProblem LoadZoneContent(std::string_view bytes, cctz::time_zone& zone)
{
    // cctz keeps a refusal by name too: bytes that are plainly no zone file cost it nothing.
    if (!bytes.starts_with(ZoneFileMagic) || !CountsFitTheFile(bytes))
        return ZoneFileProblem::NotZoneRules;
    std::string name = ContentName(bytes);
    std::unordered_set<std::string>& names = ContentNames();
    const bool known = names.contains(name);
    if (!known && names.size() >= MostZoneContents)
        return ZoneFileProblem::LimitReached;
    Pending = {name, bytes};
    const bool loaded = cctz::load_time_zone(name, &zone);
    Pending = {};
    if (!known)
        names.insert(std::move(name));
    return loaded ? ZoneFileProblem::None : ZoneFileProblem::NotZoneRules;
}

std::size_t ZoneContentsLoaded() { return ContentNames().size(); }
