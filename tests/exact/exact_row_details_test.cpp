/*
 * Holds the sentences shown for a clock row, and for the local summer-time indicator, against
 * texts written out by hand. A case fixes a UTC moment, a settings record and, through
 * TimeZoneGuard, the zone the computer is taken to keep. In Exact Time Zones the row goes straight
 * to ExactRowDetails; in the built-in mode the moment is first turned into a local reading and the
 * row's texts, and CurrentRowDetails gets both. The guard has to stand before the local clock is
 * read, because the reading depends on the zone in force. The last two tests take the helpers
 * alone: the zone's name and the search for the next offset change.
 */
#include "exact/exact_row_details.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "exact/local_clock.h"
#include "exact/local_zone_name.h"
#include "exact/offset_changes.h"

// GoogleTest finds this by argument-dependent lookup, so it stays outside the unnamed namespace
// below, beside RowDetails; moved inside, a failure would no longer print through it. The fields
// come in the order of the expected initializers, so a failed case can be compared with its table
// entry text by text.
void PrintTo(const RowDetails& details, std::ostream* out)
{
    *out << "{\"" << details.Name << "\", \"" << details.Difference << "\", \"" << details.Summer << "\", \""
         << details.Database << "\", \"" << details.Daylight << "\"}";
}

namespace {

using Moment = std::chrono::sys_seconds;

// Positions in the built-in list of places, as SettingsRecord::Zone stores them, with 0 for an
// empty row. They must follow the list if its numbering changes. GmtEntry and StdGmtPlus5 are
// plain zone entries, whose details are worded differently from those of a place.
constexpr int16_t GmtEntry = 1, Ankara = 5, Auckland = 8, Canberra = 29, Moscow = 94, NewYork = 100, Tokyo = 139,
                  StdGmtPlus5 = 161;

Moment Utc(int year, int month, int day, int hour, int minute) { return UtcInstant(year, month, day, hour, minute); }

// Fills row 1 alone, the row the tests ask about, and leaves the local zone fields at the record's
// defaults. The default is Exact Time Zones; tests of the built-in mode pass 0 as the last
// argument.
SettingsRecord RowOne(int16_t location, bool halfHour = false, int16_t exact = 1)
{
    SettingsRecord settings;
    settings.ExactZones = exact;
    settings.Zone[1] = location;
    // Both switches are needed: the half hour counts only for a row with its custom name enabled.
    // That name then replaces the place's in the details, which is why the half-hour case expects
    // "Half an hour on".
    if (halfHour) {
        settings.EnableCustom[1] = 1;
        settings.EnableCustomHalf[1] = 1;
        settings.Custom[1] = "Half an hour on";
    }
    return settings;
}

// The expected texts are today's law as published, written out by hand: New York changes at
// 2:00 local on the second Sunday of March and the first Sunday of November, Sydney at 2:00
// standard time on the first Sunday of October and at 3:00 summer time on the first Sunday
// of April, New Zealand at 2:00 on the last Sunday of September. The sunrise and sunset of the
// place's date, on its clock (the half-hour row's included), agree within a minute with the
// npm package suncalc's at the built-in positions (New York 40.69 N 73.92 W, March 8, 2026: 7:18
// a.m. and 6:54 p.m. EDT); the first is after the clocks go forward that morning, on summer time.
TEST(ExactRowDetails, DifferenceAndNextChangeByTheDatabase)
{
    // LocalZone matters even in exact mode, since the difference is measured from the computer's
    // own offset at the same moment.
    struct Case {
        const char* Sentence;
        const char* LocalZone;
        SettingsRecord Settings;
        Moment Now;
        RowDetails Expected;
    };
    // On July 1 London keeps GMT+1 and the half-hour New York row GMT-4 plus 30 minutes, GMT-3:30,
    // hence 4½ hours behind. Auckland's noon UTC is Thursday midnight while Los Angeles has
    // Wednesday 5:00 a.m., so the weekday is added; Canberra at 11:00 p.m. on the same Friday gets
    // none. A change is given in the clock time kept until then: 2:00 a.m. in March, though the
    // clock then reads 3:00. \xBD is a single byte, and the space after it ends the escape.
    const Case cases[] = {
        {"the minute before New York goes forward", "Europe/London", RowOne(NewYork), Utc(2026, 3, 8, 6, 59),
            {"New York, United States", "5 hours behind local time",
                "summer time begins Sunday, March 8, 2026, 2:00 a.m. (local time there), by the time-zone database "
                "(America/New_York)", "",
                "Sunrise 7:19 a.m., sunset 6:55 p.m."}},
        {"the minute it does", "Europe/London", RowOne(NewYork), Utc(2026, 3, 8, 7, 0),
            {"New York, United States", "4 hours behind local time",
                "on summer time until Sunday, November 1, 2026, 2:00 a.m. (local time there), by the time-zone database "
                "(America/New_York)", "",
                "Sunrise 7:19 a.m., sunset 6:55 p.m."}},
        {"after it goes back", "Europe/London", RowOne(NewYork), Utc(2026, 11, 1, 6, 0),
            {"New York, United States", "5 hours behind local time",
                "summer time begins Sunday, March 14, 2027, 2:00 a.m. (local time there), by the time-zone database "
                "(America/New_York)", "",
                "Sunrise 6:26 a.m., sunset 4:52 p.m."}},
        {"a half-hour row keeps its half hour in the change too", "Europe/London", RowOne(NewYork, true),
            Utc(2026, 7, 1, 12, 0),
            {"Half an hour on", "4\xBD hours behind local time",
                "on summer time until Sunday, November 1, 2026, 2:30 a.m. (local time there), by the time-zone database "
                "(America/New_York)", "",
                "Sunrise 5:58 a.m., sunset 9:01 p.m."}},
        {"a day ahead, southern spring to come", "America/Los_Angeles", RowOne(Auckland), Utc(2026, 7, 1, 12, 0),
            {"Auckland, New Zealand", "19 hours ahead of local time, Thursday there",
                "summer time begins Sunday, September 27, 2026, 2:00 a.m. (local time there), by the time-zone database "
                "(Pacific/Auckland)", "",
                "Sunrise 7:35 a.m., sunset 5:16 p.m."}},
        {"southern summer", "UTC", RowOne(Canberra), Utc(2026, 12, 18, 12, 0),
            {"Canberra, Australia", "11 hours ahead of local time",
                "on summer time until Sunday, April 4, 2027, 3:00 a.m. (local time there), by the time-zone database "
                "(Australia/Sydney)", "",
                "Sunrise 5:44 a.m., sunset 8:16 p.m."}},
        {"no summer time", "UTC", RowOne(Tokyo), Utc(2026, 12, 18, 20, 0),
            {"Tokyo, Japan", "9 hours ahead of local time, Saturday there",
                "no summer time, by the time-zone database (Asia/Tokyo)", "",
                "Sunrise 6:46 a.m., sunset 4:30 p.m."}},
        {"an empty row", "UTC", RowOne(0), Utc(2026, 12, 18, 20, 0), {}},
        // Past the years the library lists changes for, the closing rule still gives them.
        {"southern summer of 2437", "UTC", RowOne(Canberra), Utc(2437, 12, 1, 12, 0),
            {"Canberra, Australia", "11 hours ahead of local time",
                "on summer time until Sunday, April 4, 2438, 3:00 a.m. (local time there), by the time-zone database "
                "(Australia/Sydney)", "",
                "Sunrise 5:42 a.m., sunset 8:02 p.m."}},
        {"the last day the program shows", "UTC", RowOne(Canberra), Utc(9999, 12, 31, 12, 0),
            {"Canberra, Australia", "11 hours ahead of local time",
                "on summer time past the end of 9999, by the time-zone database (Australia/Sydney)", "",
                "Sunrise 5:52 a.m., sunset 8:15 p.m."}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, because the cases differ in the computer's zone.
        TimeZoneGuard zone(c.LocalZone);
        EXPECT_EQ(ExactRowDetails(c.Now, c.Settings, 1), c.Expected) << c.Sentence;
    }
}

// The built-in rules are those of 1993: where a place's law has changed since, a row of the
// built-in mode shows another time than the place keeps today, and its details say so.
TEST(ExactRowDetails, BuiltInRowSaysWhenTodaysDatabaseDisagrees)
{
    struct Case {
        const char* Sentence;
        SettingsRecord Settings;
        Moment Now;
        std::string Expected;
    };
    const std::string follows = "; Options > Exact Time Zones follows it.";
    // Ankara at 17:25 UTC is 8:25 p.m. by GMT+3, an hour from what the built-in winter rule shows.
    // Moscow at 21:30 UTC on Friday is 12:30 a.m. on Saturday by the database, while the row still
    // shows Friday, so the sentence names the day. An empty text means that row and database
    // agree, or that there is nothing to compare.
    const Case cases[] = {
        {"Turkey keeps summer time all year since 2016", RowOne(Ankara, false, 0), Utc(2026, 12, 18, 17, 25),
            "By today's time-zone database it is 8:25 p.m. there (Europe/Istanbul)" + follows},
        {"in July the rule and the law agree", RowOne(Ankara, false, 0), Utc(2026, 7, 1, 12, 0), ""},
        {"US summer time begins in March now", RowOne(NewYork, false, 0), Utc(2026, 3, 20, 12, 0),
            "By today's time-zone database it is 8:00 a.m. there (America/New_York)" + follows},
        {"and a half-hour row is compared with its half hour", RowOne(NewYork, true, 0), Utc(2026, 3, 20, 12, 0),
            "By today's time-zone database it is 8:30 a.m. there (America/New_York)" + follows},
        {"New York in July agrees", RowOne(NewYork, true, 0), Utc(2026, 7, 1, 12, 0), ""},
        {"a day apart: Moscow is past midnight", RowOne(Moscow, false, 0), Utc(2026, 12, 18, 21, 30),
            "By today's time-zone database it is 12:30 a.m. on Saturday there (Europe/Moscow)" + follows},
        {"Tokyo never changed", RowOne(Tokyo, false, 0), Utc(2026, 12, 18, 21, 30), ""},
        {"a plain zone entry", RowOne(StdGmtPlus5, false, 0), Utc(2026, 12, 18, 21, 30), ""},
        {"the empty row", RowOne(0, false, 0), Utc(2026, 12, 18, 21, 30), ""},
    };
    // UTC matches the local settings RowOne leaves, so a disagreement here can come only from the
    // place's own law, not from a wrong local zone.
    TimeZoneGuard zone("UTC");
    for (const Case& c : cases) {
        DisplayTexts shown;
        const ClockReading reading = LocalClockAt(c.Now).Reading;
        // The texts are computed from the same reading and settings that CurrentRowDetails
        // receives, so its sentence is about the time this row really shows.
        ComputeDisplayTexts(reading, c.Settings, shown);
        EXPECT_EQ(CurrentRowDetails(reading, c.Now, c.Settings, 1, shown).Database, c.Expected) << c.Sentence;
    }
}

// A plain zone entry keeps its offset all year: only local settings that differ from the
// computer's zone put it off, and then its sentence gives the computer's time there.
TEST(ExactRowDetails, PlainZoneEntriesSayWhenTheLocalSettingsPutThemOff)
{
    TimeZoneGuard zone("UTC");
    struct Case {
        int16_t Location;
        int16_t LocalZone; // the computer keeps GMT
        Moment Now;
        const char* Expected;
    };
    const char* tail = " there; the local zone and summer time set in Configuration differ from the computer's.";
    // These strings must outlive the table: the cases keep only the pointers from c_str().
    const std::string gmt = std::string("By the computer's clock it is 9:30 p.m.") + tail;
    const std::string std5 = std::string("By the computer's clock it is 2:30 a.m.") + tail;
    const std::string saturday = std::string("By the computer's clock it is 12:30 a.m. on Saturday") + tail;
    // LocalZone 23 means GMT+1, while the computer keeps GMT. The reading 9:30 p.m. is thus taken
    // as 8:30 p.m. GMT, and the GMT+5 row shows 1:30 a.m. instead of 2:30 a.m.; both are Saturday,
    // so no day is named. Tokyo is off by the same hour, but as a place with a database zone it
    // gets the database sentence. With LocalZone 0 the settings agree with the computer and the
    // text is empty.
    const Case cases[] = {
        {GmtEntry, 23, Utc(2026, 12, 18, 21, 30), gmt.c_str()},
        {StdGmtPlus5, 23, Utc(2026, 12, 18, 21, 30), std5.c_str()},
        {GmtEntry, 23, Utc(2026, 12, 19, 0, 30), saturday.c_str()}, // the row shows Friday 11:30 p.m.
        {Tokyo, 23, Utc(2026, 12, 18, 21, 30),
         "By today's time-zone database it is 6:30 a.m. there (Asia/Tokyo); Options > Exact Time Zones follows it."},
        {GmtEntry, 0, Utc(2026, 12, 18, 21, 30), ""},
        {StdGmtPlus5, 0, Utc(2026, 12, 18, 21, 30), ""},
    };
    for (const Case& c : cases) {
        SettingsRecord settings = RowOne(c.Location, false, 0);
        settings.LocalZone = c.LocalZone;
        DisplayTexts shown;
        const ClockReading reading = LocalClockAt(c.Now).Reading;
        ComputeDisplayTexts(reading, settings, shown);
        EXPECT_EQ(CurrentRowDetails(reading, c.Now, settings, 1, shown).Database, c.Expected)
            << c.Location << " with LocalZone " << c.LocalZone;
    }
}

// In Exact Time Zones the on or off comes from the computer's zone at the given moment; in the
// built-in mode it comes from LocalDST.
TEST(ExactRowDetails, IndicatorNamesTheComputersZoneAndItsNextChange)
{
    SettingsRecord settings;
    settings.ExactZones = 1;
    {
        TimeZoneGuard zone("Europe/Berlin");
        EXPECT_EQ(LocalSummerDetails(Utc(2026, 7, 1, 12, 0), settings),
            "Local summer time: on, by the computer's time zone (Europe/Berlin); on summer time until Sunday, "
            "October 25, 2026, 3:00 a.m. (local time)");
        EXPECT_EQ(LocalSummerDetails(Utc(2026, 12, 1, 12, 0), settings),
            "Local summer time: off, by the computer's time zone (Europe/Berlin); summer time begins Sunday, "
            "March 28, 2027, 2:00 a.m. (local time)");
    }
    {
        // The leading colon is a form TZ allows and is not part of the name shown. A zone without
        // a coming change ends the text after its name.
        TimeZoneGuard zone(":Asia/Tokyo");
        EXPECT_EQ(LocalSummerDetails(Utc(2026, 7, 1, 12, 0), settings),
            "Local summer time: off, by the computer's time zone (Asia/Tokyo)");
    }
    settings.ExactZones = 0;
    // With the default local zone this gives GMT+1, which London keeps in July, so no lines about
    // a mismatch follow.
    settings.LocalDST = 1;
    {
        TimeZoneGuard zone("Europe/London");
        EXPECT_EQ(LocalSummerDetails(Utc(2026, 7, 1, 12, 0), settings), "Local summer time: on, set in Configuration")
            << "the setting agrees with the computer";
    }
}

// In the built-in mode the indicator's tooltip says when the computer's zone keeps another
// offset than the local settings give: what it keeps, how far every row is off, and where to
// change it. The settings themselves stay as they are.
TEST(ExactRowDetails, IndicatorSaysWhenTheLocalSettingsDifferFromTheComputer)
{
    const std::string change = "\nChange them in Options > Configuration,\nor follow the computer with Options > Exact "
                               "Time Zones.";
    struct Case {
        const char* Zone;
        // The order is zone, half hour, summer time: {19, 1, 0} is GMT+5 with 30 minutes added and
        // summer time off, and {4, 0, 0} is GMT-4.
        LocalZoneFields Local;
        Moment Now;
        // Minutes, the computer's offset less that of the settings; positive means the rows run
        // fast. Kathmandu: 345 - 330 = 15. London in December with summer time set: 0 - 60 = -60,
        // slow.
        int Mismatch;
        std::string Expected;
    };
    const Case cases[] = {
        {"Europe/London", {0, 0, 1}, Utc(2026, 12, 18, 21, 51), -60,
         "Local summer time: on, set in Configuration\nThe computer's clock keeps GMT now (Europe/London, no summer "
         "time).\nThe local settings give GMT+1: every row is 1 hour slow."
             + change},
        {"Europe/London", {0, 0, 0}, Utc(2026, 7, 1, 12, 0), 60,
         "Local summer time: off, set in Configuration\nThe computer's clock keeps GMT+1 now (Europe/London, on summer "
         "time).\nThe local settings give GMT: every row is 1 hour fast."
             + change},
        {"Asia/Kathmandu", {19, 1, 0}, Utc(2026, 12, 18, 21, 51), 15,
         "Local summer time: off, set in Configuration\nThe computer's clock keeps GMT+5:45 now (Asia/Kathmandu, no "
         "summer time).\nThe local settings give GMT+5:30: every row is 15 minutes fast."
             + change},
        {"America/St_Johns", {4, 0, 0}, Utc(2026, 12, 18, 21, 51), 30,
         "Local summer time: off, set in Configuration\nThe computer's clock keeps GMT-3:30 now (America/St_Johns, no "
         "summer time).\nThe local settings give GMT-4: every row is \xBD hour fast."
             + change},
        {"Europe/London", {0, 0, 0}, Utc(2026, 12, 18, 21, 51), 0, "Local summer time: off, set in Configuration"},
        {"Asia/Kathmandu", {19, 1, 0}, Utc(2026, 12, 18, 21, 51), 0, ""}, // in Exact Time Zones
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        TimeZoneGuard zone(c.Zone);
        SettingsRecord settings;
        SetLocalZone(settings, c.Local);
        // An empty Expected also marks the exact-mode case. The last Kathmandu entry has the
        // settings that are 15 minutes off above, yet expects 0, since the local settings play no
        // part in that mode.
        settings.ExactZones = c.Expected.empty() ? 1 : 0;
        EXPECT_EQ(LocalSettingsMismatch(c.Now, settings), c.Mismatch);
        if (!c.Expected.empty()) {
            EXPECT_EQ(LocalSummerDetails(c.Now, settings), c.Expected);
        }
    }
}

TEST(ExactRowDetails, LocalZoneNameFromTheTzVariable)
{
    struct Case {
        const char* Tz;
        const char* Name;
    };
    // A colon or the zoneinfo directory in front is dropped. A POSIX rule such as "UTC0" names no
    // database zone and gives an empty name, but digits and signs alone do not decide it:
    // "Etc/GMT-5" is a real zone name.
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin"},
        {":America/New_York", "America/New_York"},
        {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        {"UTC", "UTC"},
        {"Etc/GMT-5", "Etc/GMT-5"},
        {"UTC0", ""},
        {"EST5EDT,M3.2.0,M11.1.0", ""},
        {"<+0330>-3:30", ""},
    };
    for (const Case& c : cases) {
        TimeZoneGuard zone(c.Tz);
        EXPECT_EQ(LocalZoneName(), c.Name) << c.Tz;
    }
}

TEST(ExactRowDetails, NextOffsetChangeFindsTheSecond)
{
    const Moment start = Utc(2026, 1, 1, 0, 0);
    // The odd 17 seconds keep the change off a whole minute, so a search that stopped at minutes
    // would fail.
    const Moment change = Utc(2026, 3, 8, 7, 0) + std::chrono::seconds(17);
    const OffsetAt offsetAt = [change](Moment m) { return std::chrono::seconds(m < change ? 0 : 3600); };
    EXPECT_EQ(NextOffsetChange(offsetAt, start, std::chrono::days(400)), change);
    // March 8 is 66 days after January 1, so a span of 60 days ends before the change.
    EXPECT_EQ(NextOffsetChange(offsetAt, start, std::chrono::days(60)), std::nullopt);
    // Starting at the change itself finds nothing: the new offset already holds there, and only a
    // later change counts. One second earlier, the same change is found.
    EXPECT_EQ(NextOffsetChange(offsetAt, change, std::chrono::days(400)), std::nullopt);
    EXPECT_EQ(NextOffsetChange(offsetAt, change - std::chrono::seconds(1), std::chrono::days(1)), change);
}

}
