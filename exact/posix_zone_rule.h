#pragma once
// The rule a zone file closes with: a TZ string in the POSIX form, which gives the zone's clock
// for every moment after the last change the file lists.
//
//   rule     = std offset [dst [offset] [,date[/time],date[/time]]]
//   std, dst = three or more letters, or <three or more of letters, digits, + and ->
//   offset   = [+|-]hh[:mm[:ss]]        hours [0:24], west of GMT positive ("EST5" is GMT-5)
//   date     = Jn   day of the year [1:365], 29 February never counted
//            | n    day of the year [0:365] from 0, 29 February counted
//            | Mm.w.d  month [1:12], week [1:5] (5 == the last), weekday [0:6] (0 == Sunday)
//   time     = [+|-]hh[:mm[:ss]]        hours [-167:167], local time; 02:00 when left out
//
// A dst without dates takes the United States' rules (M3.2.0,M11.1.0), as the C library does.
// The start is in standard time, the end in summer time; within a year (of GMT) the zone is on
// summer time from the start's moment to the end's, or outside the end-to-start span when the
// start falls later in the year (the southern hemisphere).
//
//   auto rule = ParsePosixZoneRule("EST5EDT,M3.2.0,M11.1.0");
//   ClockAt(*rule, 2050-07-01 12:00 UTC) == {-4 h, summer, "EDT"}
//   RuleChangesOfYear(*rule, 2050) == {2050-03-13 07:00 UTC, 2050-11-06 06:00 UTC}

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// When in a year a change falls.
struct RuleDate {
    enum class Form { JulianDay, DayOfYear, MonthWeekDay };
    Form Kind = Form::MonthWeekDay;
    int Day = 0;     // JulianDay [1:365], DayOfYear [0:365]
    int Month = 1;   // [1:12]
    int Week = 1;    // [1:5] (5 == the last of the month)
    int Weekday = 0; // [0:6] (0 == Sunday)
    std::chrono::seconds Time = std::chrono::hours(2); // local, [-167 h:167 h]
};

struct PosixZoneRule {
    std::string StandardName;
    std::chrono::seconds StandardOffset {0}; // east of GMT
    bool HasSummerTime = false;              // the fields below only when true
    std::string SummerName;
    std::chrono::seconds SummerOffset {0}; // east of GMT
    RuleDate Start;                        // in standard time
    RuleDate End;                          // in summer time
};

// The rule of a TZ string; empty when the text does not follow the grammar above.
std::optional<PosixZoneRule> ParsePosixZoneRule(std::string_view text);

// A zone's clock at a moment: its offset east of GMT, whether it is summer time and its name.
struct RuleClock {
    std::chrono::seconds Offset {0};
    bool SummerTime = false;
    std::string_view Abbreviation; // within the rule's own names
};
RuleClock ClockAt(const PosixZoneRule& rule, std::chrono::sys_seconds moment);

// The moments of the year's start and end of summer time, in that order (so the end comes
// first in the year for the southern hemisphere). Only for a rule with summer time.
std::array<std::chrono::sys_seconds, 2> RuleChangesOfYear(const PosixZoneRule& rule, std::int64_t year);

// The year of GMT the moment falls in (proleptic Gregorian), for any moment, and the first
// second of a year of GMT (years within a billion of year 0).
//   YearOfMoment(2026-12-31 23:59:59 UTC) == 2026, YearStart(2027) == 2027-01-01 00:00 UTC
std::int64_t YearOfMoment(std::chrono::sys_seconds moment);
std::chrono::sys_seconds YearStart(std::int64_t year);
