#pragma once
// One zone of the time-zone database: its offset from GMT, whether it is on summer time, and
// its next change, at any moment of years 1 to 9999 and beyond, as the C library's local time
// gives them. Past the last change a zone file lists (Debian's files list them up to 2037),
// the rule at the file's end goes on (zone_file_contents.h, posix_zone_rule.h).
//
//   auto newYork = ZoneRules::Load("America/New_York");
//   newYork->UtcOffset(2038-07-01 12:00 UTC) == -4 h     // summer time by the closing rule
//   newYork->NextChange(2026-01-01 00:00 UTC)->Moment == 2026-03-08 07:00 UTC

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "exact/exact_moment.h"
#include "exact/zone_file_reading.h"

struct ZoneFileContents;
struct ZoneClock;

// A change of a zone's offset or of its summer time.
struct ZoneChange {
    std::chrono::sys_seconds Moment;   // the first second of the new offset
    std::chrono::seconds OffsetBefore; // east of GMT, summer time included
    std::chrono::seconds OffsetAfter;
    bool SummerTimeAfter = false;
    bool operator==(const ZoneChange&) const = default;
};

struct ZoneRulesReading;

class ZoneRules {
public:
    // A zone by its database name ("Europe/Paris", read from the system's zoneinfo folder,
    // ZoneInfoDirectory()) or by the absolute path of a zone file, read as
    // zone_file_reading.h reads (a regular file of at most MaxZoneFileBytes, never blocking).
    // Read says why a zone is missing and what its file's stamp was; Load gives the zone only.
    static ZoneRulesReading Read(const std::string& nameOrPath);
    static std::optional<ZoneRules> Load(const std::string& nameOrPath);

    // The zone file at the path, as it is given (relative to the working folder or absolute).
    static ZoneRulesReading ReadFile(const std::string& path);

    // The zone of a zone file's bytes (TZif), as Read takes them from the file.
    static ZoneRulesReading FromBytes(std::string_view bytes);

    std::chrono::seconds UtcOffset(ExactMoment moment) const;
    // As the zone file marks it. A zone that keeps "summer time" in winter (Dublin's
    // negative summer time) says so.
    bool SummerTime(ExactMoment moment) const;
    // The zone file's abbreviation for the moment's offset: "EDT", "CET", "+0545".
    std::string Abbreviation(ExactMoment moment) const;
    // The first change after the moment, in any year up to 9999 and beyond; empty for a zone
    // that never changes again.
    std::optional<ZoneChange> NextChange(ExactMoment moment) const;

private:
    explicit ZoneRules(std::shared_ptr<const ZoneFileContents> zone) : Zone(std::move(zone)) {}

    ZoneClock ClockAt(std::chrono::sys_seconds moment) const;
    // The first moment after `moment` at which the closing rule changes the clock.
    std::optional<std::chrono::sys_seconds> RuleChangeAfter(std::chrono::sys_seconds moment) const;
    std::optional<ZoneChange> ChangeAt(std::chrono::sys_seconds moment) const; // when the clock changes there

    std::shared_ptr<const ZoneFileContents> Zone; // never null
};

struct ZoneRulesReading {
    std::optional<ZoneRules> Rules;     // empty unless Problem is None
    ZoneFileProblem Problem = ZoneFileProblem::Missing;
    std::optional<ZoneFileStamp> Stamp; // of the file read or refused; empty when none was there
};

// ZoneInfoDirectory and ZoneFilePath, where the zone files are, are zone_file_reading.h's.
