#pragma once
// What a zone file (TZif, versions 1 to 4) says: the moments its zone changed, the kinds of
// time it changed to, and the rule it closes with. For a file of version 2 or later only the
// 64-bit part is read. A file with leap seconds (the "right" zones, whose moments count them)
// is refused: this program's moments are the system clock's, which does not. Every count in a header is checked against the bytes that
// follow before anything is made of it, so the work is linear in the file's size whatever its
// headers claim.
//
//   file = header, data, [header64, data64, "\n", rule, "\n"]     (the rule: posix_zone_rule.h)
//
//   auto paris = ParseZoneFile(bytesOfParis);
//   paris->Types[paris->ChangeTypes.back()] == {1 h, no summer time, "CET"}   // from 2037-10-25
//   paris->ClosingRule->SummerName == "CEST"
//   ParseZoneFile("TZif" + 40 zero bytes) == std::nullopt                   // no kind of time

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/posix_zone_rule.h"

struct ZoneTimeType {
    std::chrono::seconds Offset {0}; // east of GMT, summer time included; within (-25 h, 26 h)
    bool SummerTime = false;
    std::string Abbreviation;
    bool operator==(const ZoneTimeType&) const = default;
};

struct ZoneFileContents {
    std::vector<std::int64_t> ChangeMoments; // seconds since 1970, strictly ascending
    std::vector<std::uint8_t> ChangeTypes;   // one index into Types a change
    std::vector<ZoneTimeType> Types;         // never empty
    std::size_t TypeBeforeChanges = 0;       // before the first change: the first type that is not summer time
    std::optional<PosixZoneRule> ClosingRule; // from the last change on; for every moment when none is listed
};

// The zone file's contents; empty for bytes that are no zone file: no mark, counts that need
// more bytes than there are, leap seconds, no kind of time, an index past its table, changes out of order,
// an offset 25 hours or more from GMT, or a closing rule that does not follow its grammar.
std::optional<ZoneFileContents> ParseZoneFile(std::string_view bytes);
