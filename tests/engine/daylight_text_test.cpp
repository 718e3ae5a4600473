// The details' sentence on daylight: the place's own date, its clock's time of day in the
// user's form, the polar days and nights, and a clock that changes between sunrise and sunset.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/daylight_text.h"

namespace {

using namespace std::chrono;

ClockOffsetAt Fixed(minutes offset)
{
    return [offset](sys_seconds) { return duration_cast<seconds>(offset); };
}

TEST(DaylightText, TheDayTheClockShowsInTheUsersForm)
{
    struct Case {
        const char* Sentence;
        GeoPosition Position;
        sys_seconds Now;
        minutes Offset;
        int TimeFormat;
        std::string Expected;
    };
    // Each within a minute of the npm package suncalc's for the place's date.
    const Case cases[] {
        {"Mumbai, 12-hour", {19.08, 72.88}, sys_days {2027y / 1 / 4} + hours {6}, minutes {330}, 12,
            "Sunrise 7:13 a.m., sunset 6:14 p.m."},
        {"Mumbai, 24-hour", {19.08, 72.88}, sys_days {2027y / 1 / 4} + hours {6}, minutes {330}, 24,
            "Sunrise 07:13 hrs, sunset 18:14 hrs."},
        // 23:00 UTC on January 3 is already January 4 in Mumbai: the sentence is for the 4th,
        // not for the UTC date.
        {"the place's date, not GMT's", {19.08, 72.88}, sys_days {2027y / 1 / 3} + hours {23}, minutes {330}, 12,
            "Sunrise 7:13 a.m., sunset 6:14 p.m."},
        {"Reykjavik's midsummer sunset after its midnight", {64.15, -21.94}, sys_days {2027y / 6 / 21} + hours {12},
            minutes {0}, 12, "Sunrise 2:55 a.m., sunset 12:04 a.m. the next day."},
        {"Tromso in midwinter", {69.65, 18.96}, sys_days {2027y / 12 / 21} + hours {12}, minutes {60}, 0,
            "The sun does not rise that day."},
        {"Tromso in midsummer", {69.65, 18.96}, sys_days {2027y / 6 / 21} + hours {12}, minutes {120}, 0,
            "The sun does not set that day."},
        {"McMurdo at Christmas", {-77.85, 166.67}, sys_days {2027y / 12 / 25}, minutes {780}, 24,
            "The sun does not set that day."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaylightText(c.Position, c.Now, Fixed(c.Offset), c.TimeFormat), c.Expected) << c.Sentence;
}

TEST(DaylightText, EachMomentOnTheClockOfItsOwnMoment)
{
    // New York's clocks go forward at 2:00 a.m. on March 14, 2027 (07:00 UTC): the sunrise
    // after it is on summer time, as the clock shows it then, though the row is on standard
    // time at 1:00 a.m.
    const sys_seconds change = sys_days {2027y / 3 / 14} + hours {7};
    const ClockOffsetAt newYork = [change](sys_seconds moment) { return moment < change ? -hours {5} : -hours {4}; };
    const sys_seconds oneAm = sys_days {2027y / 3 / 14} + hours {6};
    EXPECT_EQ(DaylightText({40.69, -73.92}, oneAm, newYork, 12), "Sunrise 7:09 a.m., sunset 7:01 p.m.");
    EXPECT_EQ(DaylightText({40.69, -73.92}, oneAm, Fixed(-minutes {300}), 12), "Sunrise 6:09 a.m., sunset 6:01 p.m.");
}

}
