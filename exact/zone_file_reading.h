#pragma once
// Reading one file of the zoneinfo folder: a zone file, or one of its tables. Only a regular
// file is read, opened without blocking (a pipe or a device in its place must neither stop the
// program nor stream into it), and only up to a stated size; what stopped a read is named.
//
//   ReadZoneInfoFile("/usr/share/zoneinfo/Europe/Paris", MaxZoneFileBytes).Problem == ZoneFileProblem::None
//   ReadZoneInfoFile("/tmp/fifo", MaxZoneFileBytes).Problem == ZoneFileProblem::NotRegularFile   // at once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The largest zone file this program reads. The database's largest is about 5 KB, and a zone
// that changed its clocks twice a year for 4,000 years would still fit.
inline constexpr std::size_t MaxZoneFileBytes = 64u * 1024u;

// The most distinct zone files one run keeps (zone_file_source.h). A run reads the zones
// of the places it shows (the 180 built-in places have fewer zones than that) and each zone
// again only when its file changed, as a time-zone database upgrade does a few times a year;
// this bound holds against a zone folder rewritten every minute.
inline constexpr std::size_t MostZoneContents = 512;

// The folder the system's zone files are in: $TZDIR when set, else /usr/share/zoneinfo.
std::string ZoneInfoDirectory();

// Where the zone of that name or path is read from: a path as it is, a name in ZoneInfoDirectory().
std::string ZoneFilePath(const std::string& nameOrPath);

enum class ZoneFileProblem {
    None,
    Missing,        // no file of that name
    NotRegularFile, // a folder, a pipe, a device or a socket
    TooLarge,       // larger than the limit it was read with
    Unreadable,     // no permission, or the read failed
    NotZoneRules,   // read, but no zone file this program reads (zone_file_contents.h)
    LimitReached,   // this run already keeps as many zone files as it ever will (zone_file_source.h)
};

// What tells one version of a file from another: a file replaced (by a new file renamed into
// its place, as a package upgrade does) or rewritten in place reads differently here.
struct ZoneFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;
    std::int64_t ChangedNanoseconds = 0;
    bool operator==(const ZoneFileStamp&) const = default;
};

struct ZoneFileReading {
    ZoneFileProblem Problem = ZoneFileProblem::Missing;
    std::string Bytes;           // the whole file when Problem is None, else empty
    std::optional<ZoneFileStamp> Stamp; // of the file read or refused; empty when none was there
};

// The file at the path, following links, when it is a regular file of at most `limit` bytes.
// Never blocks; a file that grows past the limit while it is read is refused as TooLarge.
ZoneFileReading ReadZoneInfoFile(const std::string& path, std::size_t limit);

// The stamp of whatever is at the path now (following links); empty when nothing is.
std::optional<ZoneFileStamp> ZoneFileStampOf(const std::string& path);

// For the row's details: why the zone `zoneName` shows no time, in a few words.
//   ZoneFileProblemText(ZoneFileProblem::Missing, "Mars/Olympus") == "this computer's time-zone database lacks Mars/Olympus"
//   ZoneFileProblemText(ZoneFileProblem::NotRegularFile, "Europe/Paris")
//       == "the zone file of Europe/Paris is not a regular file, so it is not read"
std::string ZoneFileProblemText(ZoneFileProblem problem, std::string_view zoneName);
