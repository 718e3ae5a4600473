#pragma once
// One of the time-zone database's small text tables (zone1970.tab, zone.tab, iso3166.tab,
// tzdata.zi), read as the settings file is: regular files only, opened without waiting (a pipe
// in a table's place would block until someone writes to it), at most MaxTableFileBytes.
// The system's tables are a few KB (tzdata.zi about 110 KB), so the limit leaves room for any
// real one and none for a hostile one (/dev/zero, a 1 GB sparse file).
//
//   ReadTableFile("/usr/share/zoneinfo/zone1970.tab").Text.starts_with("# tzdb timezone")
//   ReadTableFile("/fifo").Explanation() == "/fifo is a device or a pipe, not a file"

#include <cstddef>
#include <string>

inline constexpr std::size_t MaxTableFileBytes = 1u << 20;

enum class TableFileProblem {
    None,       // read whole
    Missing,    // no file there: a database without this table
    Unreadable, // not a regular file, or a read failed
    TooLarge,   // more than MaxTableFileBytes bytes
};

struct TableFile {
    std::string Path;
    std::string Text;                                // the file's bytes; empty unless read whole
    TableFileProblem Problem = TableFileProblem::None;
    std::string Reason;                              // "is larger than 1 MiB"; empty when read

    // "<path> <reason>": what happened, naming the path; empty when read.
    std::string Explanation() const { return Reason.empty() ? std::string() : Path + " " + Reason; }
};

// Never blocks and never reads more than MaxTableFileBytes + 1 bytes.
TableFile ReadTableFile(const std::string& path);
