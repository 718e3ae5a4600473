#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"
#include "exact/exact_display_texts.h"
#include "exact/local_clock.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::hours;
using std::chrono::minutes;
using Moment = std::chrono::sys_seconds;

constexpr Moment At(std::chrono::year_month_day day, int hour, int minute)
{
    return std::chrono::sys_days {day} + hours(hour) + minutes(minute);
}

// The place's wall clock as the C library reads it from the zone file, with no part of
// this program's zone reader involved, its offset at that moment lengthened by `extra`: "Sun 03:00".
std::string CLibraryTime(std::string_view zone, Moment moment, minutes extra = minutes(0))
{
    TimeZoneGuard guard(std::string(zone).c_str());
    std::time_t seconds = moment.time_since_epoch().count();
    std::tm local {};
    localtime_r(&seconds, &local);
    std::time_t wallClock = seconds + local.tm_gmtoff + std::chrono::seconds(extra).count();
    std::tm fields {};
    gmtime_r(&wallClock, &fields);
    char text[16];
    std::strftime(text, sizeof text, "%a %H:%M", &fields);
    return text;
}

std::string RowText(const DisplayTexts& texts, int field)
{
    return std::string(texts.RowWeekday[field].View()) + " " + std::string(texts.RowClock[field].View());
}

SettingsRecord OneRow(int location, bool halfHour = false)
{
    SettingsRecord settings;
    settings.TimeFormat = 24;
    settings.ExactZones = 1;
    settings.Zone[1] = static_cast<int16_t>(location);
    settings.EnableCustom[1] = halfHour ? 1 : 0;
    settings.EnableCustomHalf[1] = halfHour ? 1 : 0;
    return settings;
}

// The minute before and the minute of each change of 2026, at the place's own moment.
TEST(ExactDisplayTexts, RowsChangeSummerTimeAtThePlacesOwnMoment)
{
    struct Case {
        int Location;
        Moment Utc;
        std::string Shown; // weekday and 24-hour time at the place
    };
    const Case cases[] = {
        // New York: forward at 2:00 on March 8, back at 2:00 on November 1.
        {100, At(2026y / 3 / 8, 6, 59), "Sun 01:59 hrs"},
        {100, At(2026y / 3 / 8, 7, 0), "Sun 03:00 hrs"},
        {100, At(2026y / 11 / 1, 5, 59), "Sun 01:59 hrs"},
        {100, At(2026y / 11 / 1, 6, 0), "Sun 01:00 hrs"},
        // London and Paris: 1:00 GMT on the last Sundays of March and October.
        {74, At(2026y / 3 / 29, 0, 59), "Sun 00:59 hrs"},
        {74, At(2026y / 3 / 29, 1, 0), "Sun 02:00 hrs"},
        {74, At(2026y / 10 / 25, 0, 59), "Sun 01:59 hrs"},
        {74, At(2026y / 10 / 25, 1, 0), "Sun 01:00 hrs"},
        {106, At(2026y / 3 / 29, 0, 59), "Sun 01:59 hrs"},
        {106, At(2026y / 3 / 29, 1, 0), "Sun 03:00 hrs"},
        {106, At(2026y / 10 / 25, 0, 59), "Sun 02:59 hrs"},
        {106, At(2026y / 10 / 25, 1, 0), "Sun 02:00 hrs"},
        // Sydney: back at 3:00 on April 5, forward at 2:00 on October 4.
        {134, At(2026y / 4 / 4, 15, 59), "Sun 02:59 hrs"},
        {134, At(2026y / 4 / 4, 16, 0), "Sun 02:00 hrs"},
        {134, At(2026y / 10 / 3, 15, 59), "Sun 01:59 hrs"},
        {134, At(2026y / 10 / 3, 16, 0), "Sun 03:00 hrs"},
        // Auckland: back at 3:00 on April 5, forward at 2:00 on September 27.
        {8, At(2026y / 4 / 4, 13, 59), "Sun 02:59 hrs"},
        {8, At(2026y / 4 / 4, 14, 0), "Sun 02:00 hrs"},
        {8, At(2026y / 9 / 26, 13, 59), "Sun 01:59 hrs"},
        {8, At(2026y / 9 / 26, 14, 0), "Sun 03:00 hrs"},
        // Fixed zones, a day ahead of and behind GMT.
        {161, At(2026y / 7 / 1, 20, 0), "Thu 01:00 hrs"},
        {168, At(2026y / 7 / 1, 20, 0), "Thu 08:00 hrs"},
        {180, At(2026y / 7 / 1, 20, 0), "Wed 08:00 hrs"},
        // Places whose standard time has moved since the built-in list.
        {94, At(2026y / 7 / 1, 20, 0), "Wed 23:00 hrs"},
        {44, At(2026y / 7 / 1, 20, 0), "Wed 17:00 hrs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LocationName(c.Location)) + " at " + UtcText(c.Utc));
        DisplayTexts texts;
        ComputeExactDisplayTexts(c.Utc, OneRow(c.Location), texts);
        EXPECT_EQ(RowText(texts, 1), c.Shown);
        EXPECT_EQ(CLibraryTime(ZoneIdentifier(c.Location), c.Utc) + " hrs", c.Shown) << "the expected value is off";
    }
}

// A custom row for a half-hour place: "STD Time Zone - GMT+5" with the half-hour option is
// GMT+5:30, and the 30 minutes can carry it past midnight.
TEST(ExactDisplayTexts, AHalfHourRowIsThirtyMinutesAheadOfItsPlace)
{
    struct Case {
        int Location;
        bool EnableCustom;
        bool EnableCustomHalf;
        Moment Utc;
        std::string Shown;
    };
    const Case cases[] = {
        {161, true, true, At(2026y / 7 / 1, 20, 0), "Thu 01:30 hrs"},
        {161, true, true, At(2026y / 7 / 1, 18, 45), "Thu 00:15 hrs"},
        {161, true, true, At(2026y / 7 / 1, 18, 29), "Wed 23:59 hrs"},
        // The 30 minutes go on the place's offset at that moment: half an hour before
        // Halifax's change the row is not yet on summer time.
        {143, true, true, At(2026y / 3 / 8, 5, 59), "Sun 02:29 hrs"},
        {143, true, true, At(2026y / 3 / 8, 6, 0), "Sun 03:30 hrs"},
        // Without its custom name a row has no half-hour option.
        {161, false, true, At(2026y / 7 / 1, 20, 0), "Thu 01:00 hrs"},
        {161, true, false, At(2026y / 7 / 1, 20, 0), "Thu 01:00 hrs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LocationName(c.Location)) + " at " + UtcText(c.Utc));
        SettingsRecord settings = OneRow(c.Location);
        settings.EnableCustom[1] = c.EnableCustom ? 1 : 0;
        settings.EnableCustomHalf[1] = c.EnableCustomHalf ? 1 : 0;
        DisplayTexts texts;
        ComputeExactDisplayTexts(c.Utc, settings, texts);
        EXPECT_EQ(RowText(texts, 1), c.Shown);
        bool half = c.EnableCustom && c.EnableCustomHalf;
        EXPECT_EQ(CLibraryTime(ZoneIdentifier(c.Location), c.Utc, minutes(half ? 30 : 0)) + " hrs", c.Shown);
    }
}

// The local texts are the computer's own clock under its zone, whatever LocalZone,
// LocalDST and LocalHalf say, in the same formats as the built-in mode.
TEST(ExactDisplayTexts, TheLocalLineCaptionAndDateComeFromTheSystemZone)
{
    TimeZoneGuard newYork("America/New_York");
    SettingsRecord settings = OneRow(0);
    settings.TimeFormat = 12;
    settings.LocalZone = 15;
    settings.LocalDST = 1;
    settings.LocalHalf = 1;

    DisplayTexts before;
    ComputeExactDisplayTexts(At(2026y / 3 / 8, 6, 59), settings, before);
    EXPECT_EQ(before.LocalLine, "Local:  1:59 a.m.");
    EXPECT_EQ(before.CaptionText, " 1:59 a.m.");
    EXPECT_EQ(before.LocalDate, "Sun / Mar 8, 2026");
    EXPECT_FALSE(LocalZoneIsOnSummerTime(At(2026y / 3 / 8, 6, 59)));

    DisplayTexts after;
    ComputeExactDisplayTexts(At(2026y / 3 / 8, 7, 0), settings, after);
    EXPECT_EQ(after.LocalLine, "Local:  3:00 a.m.");
    EXPECT_EQ(after.CaptionText, " 3:00 a.m.");
    EXPECT_TRUE(LocalZoneIsOnSummerTime(At(2026y / 3 / 8, 7, 0)));

    // The same clock reading gives the same texts in the built-in mode.
    DisplayTexts builtIn;
    ComputeDisplayTexts(LocalClockAt(At(2026y / 3 / 8, 7, 0)).Reading, settings, builtIn);
    EXPECT_EQ(builtIn.LocalLine, after.LocalLine);
    EXPECT_EQ(builtIn.CaptionText, after.CaptionText);
    EXPECT_EQ(builtIn.LocalDate, after.LocalDate);

    // Empty rows stay empty, in all six fields.
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        EXPECT_EQ(after.RowClock[field], "") << field;
        EXPECT_EQ(after.RowWeekday[field], "") << field;
    }
}

// In mid-March 2026 every one of these rows is an hour off under the built-in rules:
// North America is already on summer time, and Moscow, Istanbul, the Falklands and the
// Galapagos keep other standard offsets than the list's. Switching the mode changes all
// six rows in one computation and leaves the local texts alone.
TEST(ExactDisplayTexts, SwitchingTheModeChangesEveryRowAndNotTheLocalTexts)
{
    TimeZoneGuard greenwich("Etc/UTC");
    const Moment moment = At(2026y / 3 / 20, 12, 0);
    SettingsRecord settings;
    settings.TimeFormat = 24;
    const int16_t places[] = {100, 34, 94, 58, 44, 47};
    for (int field = 1; field <= DisplayFieldCount; ++field)
        settings.Zone[field] = places[field - 1];
    const ClockReading reading = LocalClockAt(moment).Reading;

    DisplayTexts builtIn;
    ComputeDisplayTexts(reading, settings, builtIn);
    settings.ExactZones = 1;
    DisplayTexts exact;
    ComputeExactDisplayTexts(moment, settings, exact);

    const char* exactRows[] = {"08:00 hrs", "07:00 hrs", "15:00 hrs", "15:00 hrs", "09:00 hrs", "06:00 hrs"};
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        SCOPED_TRACE(LocationName(places[field - 1]));
        EXPECT_EQ(exact.RowClock[field], exactRows[field - 1]);
        EXPECT_NE(builtIn.RowClock[field], exact.RowClock[field]);
        EXPECT_EQ(CLibraryTime(ZoneIdentifier(places[field - 1]), moment).substr(4) + " hrs", exactRows[field - 1]);
    }
    EXPECT_EQ(exact.LocalLine, builtIn.LocalLine);
    EXPECT_EQ(exact.LocalDate, builtIn.LocalDate);
    EXPECT_EQ(exact.CaptionText, builtIn.CaptionText);

    settings.ExactZones = 0;
    DisplayTexts again;
    ComputeDisplayTexts(reading, settings, again);
    EXPECT_EQ(again, builtIn);
}

// The numbers of the bottom line are those its texts were written from, in either mode: a
// reading that lags the moment (the local fields of one minute, the moment of the next day
// under another zone) gives way to the moment in Exact Time Zones only.
TEST(ExactDisplayTexts, TheShownLocalReadingIsTheOneTheLocalTextsWereWrittenFrom)
{
    TimeZoneGuard zone("Asia/Tokyo");
    const Moment moment = At(std::chrono::year {2026} / 3 / 8, 23, 30); // Monday 08:30 in Tokyo
    const ShownMoment at {ClockReading {2026, 3, 8, 0, 23, 30}, moment};
    for (int16_t exactZones : {0, 1}) {
        SettingsRecord settings = OneRow(100);
        settings.ExactZones = exactZones;
        DisplayTexts texts;
        ComputeShownTexts(at, settings, texts);
        const ClockReading local = ShownLocalReading(at, settings);
        TimeText line;
        FormatTimeText(TimeTextKind::LocalLine, settings.TimeFormat, local.Hour, local.Minute, line);
        DateText date;
        FormatDateText(local.Weekday, local.Month, local.Day, local.Year, date);
        SCOPED_TRACE(exactZones ? "exact" : "built-in");
        EXPECT_EQ(texts.LocalLine, line);
        EXPECT_EQ(texts.LocalDate, date);
        EXPECT_EQ(local.Weekday, exactZones ? 1 : 0);
    }
}

}
