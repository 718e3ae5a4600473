// The planner's moments and rows without a window: where it opens from one reading of the
// clock (the moment included), and each row's numbers against the zone's own wall clock as
// the C library reads it, at moments on both sides of the rows' clock changes.

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "engine/database_place.h"
#include "exact/time_plan.h"
#include "settings/settings_file.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::sys_seconds;

// New York's rules since 2007, as a POSIX rule: no zone file needed for the local zone.
constexpr const char* NewYorkRule = "EST5EDT,M3.2.0,M11.1.0";

// Rows: New York, Tokyo, London, empty, Lord Howe (a database place), Auckland with a
// custom name on the half hour.
SettingsRecord PlanSettings(int16_t exactZones)
{
    SettingsRecord settings = DefaultSettings();
    settings.LocalZone = 5;
    settings.LocalDST = 0;
    settings.LocalHalf = 0;
    settings.TimeFormat = 12;
    const int16_t zones[] = {100, 139, 74, 0, 0, 8};
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = zones[row - 1];
        settings.EnableCustom[row] = 0;
        settings.EnableCustomHalf[row] = 0;
    }
    settings.Place[5] = PlaceOf("Australia/Lord_Howe", "Lord Howe Island, Australia");
    settings.EnableCustom[6] = settings.EnableCustomHalf[6] = 1;
    settings.Custom[6] = "Office";
    settings.ExactZones = exactZones;
    return settings;
}

// The present as the clock reader gives it: the local fields of `moment` under the TZ in
// force, with the moment itself, to the millisecond.
PresentReading PresentAt(std::chrono::system_clock::time_point moment)
{
    const std::time_t second = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
    std::tm fields {};
    localtime_r(&second, &fields);
    return {{static_cast<int16_t>(fields.tm_year + 1900), static_cast<int16_t>(fields.tm_mon + 1),
                static_cast<int16_t>(fields.tm_mday), static_cast<int16_t>(fields.tm_wday),
                static_cast<int16_t>(fields.tm_hour), static_cast<int16_t>(fields.tm_min)},
        static_cast<int16_t>(fields.tm_sec), moment};
}

TEST(TimePlan, OpensOnTheNextWholeHourOfTheOneReadingInBothModes)
{
    TimeZoneGuard zone(NewYorkRule);
    const struct {
        const char* What;
        std::chrono::system_clock::time_point Now;
        ClockReading Opening; // local
        sys_seconds Instant;  // the moment it stands for
    } cases[] = {
        {"late evening: the next day's midnight", UtcInstant(2026, 12, 19, 4, 20), {2026, 12, 19, 6, 0, 0},
            UtcInstant(2026, 12, 19, 5, 0)},
        {"on the hour: stays", UtcInstant(2026, 12, 18, 19, 0), {2026, 12, 18, 5, 14, 0},
            UtcInstant(2026, 12, 18, 19, 0)},
        {"a second past: the next hour", UtcInstant(2026, 12, 18, 19, 0) + 1s, {2026, 12, 18, 5, 15, 0},
            UtcInstant(2026, 12, 18, 20, 0)},
        {"the last millisecond before the hour: that hour, not the one before",
            UtcInstant(2026, 12, 18, 17, 59) + 59s + 999ms, {2026, 12, 18, 5, 13, 0}, UtcInstant(2026, 12, 18, 18, 0)},
        {"new year's eve", UtcInstant(2027, 1, 1, 4, 59), {2027, 1, 1, 5, 0, 0}, UtcInstant(2027, 1, 1, 5, 0)},
        {"summer time", UtcInstant(2026, 7, 4, 15, 30), {2026, 7, 4, 6, 12, 0}, UtcInstant(2026, 7, 4, 16, 0)},
    };
    for (const int16_t exact : {0, 1}) {
        const SettingsRecord settings = PlanSettings(exact);
        for (const auto& c : cases) {
            const PlannedMoment opening = OpeningMoment(settings, PresentAt(c.Now));
            EXPECT_EQ(opening.Local, c.Opening) << c.What << ", exact " << exact;
            EXPECT_EQ(opening.Instant, c.Instant) << c.What << ", exact " << exact;
        }
    }
}

// The zone's wall clock at the moment, `extraMinutes` later on its face, as the C library
// reads the zone file.
PlannedTime ByTheCLibrary(const char* zone, sys_seconds moment, int extraMinutes)
{
    TimeZoneGuard guard(zone);
    const std::time_t at = moment.time_since_epoch().count();
    std::tm fields {};
    localtime_r(&at, &fields);
    const std::time_t wall = at + fields.tm_gmtoff + extraMinutes * 60;
    gmtime_r(&wall, &fields);
    PlannedTime time;
    time.Shown = true;
    time.Year = static_cast<int16_t>(fields.tm_year + 1900);
    time.Month = static_cast<int16_t>(fields.tm_mon + 1);
    time.Day = static_cast<int16_t>(fields.tm_mday);
    time.Weekday = static_cast<int16_t>(fields.tm_wday);
    time.Hour = static_cast<int16_t>(fields.tm_hour);
    time.Minute = static_cast<int16_t>(fields.tm_min);
    return time;
}

// The planner's moment at an instant in exact mode, as a move of hours leaves it.
PlannedMoment ExactAt(std::chrono::system_clock::time_point instant, const SettingsRecord& settings)
{
    const auto hour = std::chrono::floor<std::chrono::hours>(instant);
    const PlannedMoment start = OpeningMoment(settings, PresentAt(hour));
    return MovedByMinutes(start, static_cast<int>(std::chrono::floor<std::chrono::minutes>(instant - hour).count()));
}

std::array<int16_t, 6> Fields(const PlannedTime& time)
{
    return {time.Year, time.Month, time.Day, time.Weekday, time.Hour, time.Minute};
}

TEST(TimePlan, EveryRowsNumbersAreItsZonesWallClockAcrossItsClockChanges)
{
    TimeZoneGuard zone(NewYorkRule);
    const SettingsRecord settings = PlanSettings(1);
    const struct {
        int Row;
        const char* Zone;
        int ExtraMinutes;
    } rows[] = {
        {1, "America/New_York", 0},
        {2, "Asia/Tokyo", 0},
        {3, "Europe/London", 0},
        {5, "Australia/Lord_Howe", 0},
        {6, "Pacific/Auckland", 30},
    };
    // Opened in January, then moved on by 13 hours at a time through a year, across New
    // York's, London's, Lord Howe's and Auckland's changes and every hour of the day.
    PlannedMoment moment = OpeningMoment(settings, PresentAt(UtcInstant(2027, 1, 10, 14, 30)));
    int compared = 0;
    for (int step = 0; step < 365 * 24; step += 13, moment = MovedByHours(moment, 13)) {
        const Plan plan = MakePlan(moment, settings);
        EXPECT_FALSE(plan.Rows[4].Shown);
        EXPECT_EQ(Fields(plan.Local), Fields(ByTheCLibrary(NewYorkRule, moment.Instant, 0))) << UtcText(moment.Instant);
        for (const auto& row : rows) {
            const PlannedTime& shown = plan.Rows[row.Row];
            ASSERT_TRUE(shown.Shown) << row.Zone;
            EXPECT_EQ(Fields(shown), Fields(ByTheCLibrary(row.Zone, moment.Instant, row.ExtraMinutes)))
                << row.Zone << " at " << UtcText(moment.Instant);
            ++compared;
        }
    }
    EXPECT_GT(compared, 3000);
}

TEST(TimePlan, TheBuiltInModesRowsFollowTheirRulesFromTheLocalReading)
{
    // Local zone GMT-5 without summer time, 12:00 on a Friday in January: New York's rule,
    // Tokyo nine hours ahead of GMT, London on GMT; Lord Howe by the database at the moment.
    TimeZoneGuard zone(NewYorkRule);
    const SettingsRecord settings = PlanSettings(0);
    const PlannedMoment moment = OpeningMoment(settings, PresentAt(UtcInstant(2027, 1, 15, 16, 10)));
    ASSERT_EQ(moment.Local, (ClockReading {2027, 1, 15, 5, 12, 0}));
    const Plan plan = MakePlan(moment, settings);
    const struct {
        int Row;
        std::array<int16_t, 6> Fields;
        const char* Text;
    } expected[] = {
        {1, {2027, 1, 15, 5, 12, 0}, "12:00 p.m."},
        {2, {2027, 1, 16, 6, 2, 0}, "2:00 a.m."},
        {3, {2027, 1, 15, 5, 17, 0}, "5:00 p.m."},
        {5, {2027, 1, 16, 6, 4, 0}, "4:00 a.m."},
        {6, {2027, 1, 16, 6, 6, 30}, "6:30 a.m."},
    };
    for (const auto& e : expected) {
        const PlannedTime& row = plan.Rows[e.Row];
        EXPECT_EQ(Fields(row), e.Fields) << row.Name;
        EXPECT_EQ(row.TimeText, e.Text) << row.Name;
    }
}

// Steps of a day at the place chosen in "Time at" keep that place's time of day: across its
// skipped hour the moment after it is shown and said, and the next step asks for the time of
// day again; on its repeated hour the first is taken and said. The local zone is New York's,
// so the places' changes fall on other days than the local ones.
TEST(TimePlan, ADayAtAPlaceKeepsItsTimeOfDayAndSaysWhichMomentIsShown)
{
    TimeZoneGuard zone(NewYorkRule);
    SettingsRecord settings = PlanSettings(1);
    const struct {
        const char* What;
        int Reference;                       // 0 local, else the row
        std::chrono::system_clock::time_point Start;
        int Days;
        std::vector<std::array<int16_t, 6>> Readings; // at the reference, after each step
        std::vector<std::string> Notes;      // the dialog's note after each step
    } cases[] = {
        {"London: Saturday 1:00 a.m. into its skipped hour and out again", 3, UtcInstant(2027, 3, 27, 1, 0), 1,
            {{2027, 3, 28, 0, 2, 0}, {2027, 3, 29, 1, 1, 0}},
            {"London, United Kingdom 1:00 a.m. is skipped that night: 2:00 a.m. is shown.", ""}},
        {"London: back from October to the day before its skipped hour", 3, UtcInstant(2027, 10, 30, 0, 0), -217,
            {{2027, 3, 27, 6, 1, 0}}, {""}},
        {"London: its repeated hour, the first of the two", 3, UtcInstant(2027, 10, 29, 0, 0), 1,
            {{2027, 10, 30, 6, 1, 0}, {2027, 10, 31, 0, 1, 0}, {2027, 11, 1, 1, 1, 0}},
            {"", "London, United Kingdom 1:00 a.m. occurs twice that night: this is the first.", ""}},
        {"Lord Howe: 2:00 a.m., where its clocks go on by half an hour", 5, UtcInstant(2027, 9, 30, 15, 30), 2,
            {{2027, 10, 3, 0, 2, 30}, {2027, 10, 5, 2, 2, 0}},
            {"Lord Howe Island, Australia 2:00 a.m. is skipped that night: 2:30 a.m. is shown.", ""}},
        {"Lord Howe: 2:15 a.m., inside its skipped half hour", 5, UtcInstant(2027, 9, 30, 15, 45), 2,
            {{2027, 10, 3, 0, 2, 45}, {2027, 10, 5, 2, 2, 15}},
            {"Lord Howe Island, Australia 2:15 a.m. is skipped that night: 2:45 a.m. is shown.", ""}},
        {"New York itself: 2:30 a.m. skipped, then again", 0, UtcInstant(2027, 3, 13, 7, 30), 1,
            {{2027, 3, 14, 0, 3, 30}, {2027, 3, 15, 1, 2, 30}},
            {"Local 2:30 a.m. is skipped that night: 3:30 a.m. is shown.", ""}},
        {"New York itself: 1:30 a.m. twice", 0, UtcInstant(2027, 11, 6, 5, 30), 1,
            {{2027, 11, 7, 0, 1, 30}}, {"Local 1:30 a.m. occurs twice that night: this is the first."}},
    };
    for (const auto& c : cases) {
        PlannedMoment moment = ExactAt(c.Start, settings);
        for (std::size_t step = 0; step < c.Readings.size(); ++step) {
            moment = MovedByDays(moment, c.Days, c.Reference, settings);
            const Plan plan = MakePlan(moment, settings);
            const PlannedTime& at = c.Reference == 0 ? plan.Local : plan.Rows[c.Reference];
            EXPECT_EQ(Fields(at), c.Readings[step]) << c.What << ", step " << step + 1;
            EXPECT_EQ(OccurrenceText(moment, c.Reference, settings), c.Notes[step]) << c.What << ", step " << step + 1;
            // Whatever is said, the rows are the zones' own at the moment.
            EXPECT_EQ(Fields(plan.Rows[3]), Fields(ByTheCLibrary("Europe/London", moment.Instant, 0))) << c.What;
        }
    }
}

// In the built-in mode a planned local time is the moment the computer's clock shows it, so a
// database place's row agrees with what the window (and meridex-texts --at) shows then, on
// both sides of a change of the computer's summer time.
TEST(TimePlan, TheBuiltInModesDatabaseRowsAreThoseOfTheMomentTheComputerShowsTheLocalTime)
{
    TimeZoneGuard zone(NewYorkRule);
    SettingsRecord settings = PlanSettings(0);
    settings.Place[5] = PlaceOf("Asia/Kolkata", "Mumbai, India");
    // Opened at noon in January, on New York's standard time; planned for 7 November 00:00, on its
    // summer time until 2:00 that night, and for 8 November 00:00, after it.
    const PlannedMoment opening = OpeningMoment(settings, PresentAt(UtcInstant(2027, 1, 15, 16, 10)));
    const struct {
        int Days;
        int Hours;
        std::array<int16_t, 6> Mumbai;
    } cases[] = {
        {296, -12, {2027, 11, 7, 0, 9, 30}},  // 00:00 EDT is 04:00 GMT
        {297, -12, {2027, 11, 8, 1, 10, 30}}, // 00:00 EST is 05:00 GMT
    };
    for (const auto& c : cases) {
        PlannedMoment moment = MovedByHours(MovedByDays(opening, c.Days, 0, settings), c.Hours);
        ASSERT_EQ(moment.Local.Hour, 0);
        EXPECT_EQ(Fields(MakePlan(moment, settings).Rows[5]), c.Mumbai) << moment.Local.Day;
        moment = MovedByDays(moment, 0, 5, settings);
        EXPECT_EQ(Fields(MakePlan(moment, settings).Rows[5]), c.Mumbai) << "a step of no days at Mumbai";
    }
}

// Go to reaches any moment of years 1 to 9999 from any other, at the local time and at a row's
// place, in both modes: thousands of years are billions of minutes.
TEST(TimePlan, AReadingGoneToIsShownAtTheFarEndsOfTheCalendar)
{
    TimeZoneGuard zone(NewYorkRule);
    const struct {
        ClockReading Wanted;
        int Reference;
    } cases[] = {
        {{9999, 12, 31, 5, 23, 0}, 0},
        {{9999, 12, 31, 5, 9, 45}, 2}, // at Tokyo
        {{1, 1, 1, 1, 0, 0}, 0},
        {{1, 1, 2, 2, 12, 30}, 3},     // at London
    };
    for (const int16_t exact : {0, 1}) {
        const SettingsRecord settings = PlanSettings(exact);
        const PlannedMoment opening = OpeningMoment(settings, PresentAt(UtcInstant(2027, 1, 15, 16, 10)));
        for (const auto& c : cases) {
            const PlannedMoment moment = MovedToReading(opening, c.Wanted, c.Reference, settings);
            const std::optional<ClockReading> shown = ReadingAt(moment, c.Reference, settings);
            ASSERT_TRUE(shown);
            EXPECT_EQ((std::array {shown->Year, shown->Month, shown->Day, shown->Hour, shown->Minute}),
                (std::array {c.Wanted.Year, c.Wanted.Month, c.Wanted.Day, c.Wanted.Hour, c.Wanted.Minute}))
                << c.Wanted.Year << "-" << c.Wanted.Month << "-" << c.Wanted.Day << " at " << c.Reference << ", exact "
                << exact;
        }
    }
}

}

namespace {

// A place of known position is in daylight from the day's sunrise until its sunset, as the
// sun gives them (New York on January 1, 1993: 7:20 a.m. and 4:38 p.m. EST), with a sunset after
// the clock's midnight counted for the day before, and all day or not at all near the poles.
TEST(TimePlan, DayAtAPlaceOfKnownPositionIsFromItsSunriseToItsSunset)
{
    using std::chrono::sys_days;
    using namespace std::chrono_literals;
    struct Case {
        const char* Sentence;
        GeoPosition Position;
        std::chrono::sys_seconds Instant;
        int OffsetMinutes;
        bool Daytime;
    };
    const GeoPosition newYork {40.69, -73.92};
    const GeoPosition reykjavik {64.15, -21.94};
    const GeoPosition tromso {69.65, 18.96};
    const Case cases[] {
        {"New York at 7:00 a.m., before sunrise", newYork, sys_days {1993y / 1 / 1} + 12h, -300, false},
        {"New York at 7:30 a.m.", newYork, sys_days {1993y / 1 / 1} + 12h + 30min, -300, true},
        {"New York at 4:30 p.m.", newYork, sys_days {1993y / 1 / 1} + 21h + 30min, -300, true},
        {"New York at 4:45 p.m., after sunset", newYork, sys_days {1993y / 1 / 1} + 21h + 45min, -300, false},
        {"Reykjavik at 0:01 on June 22, before the 21st's sunset", reykjavik, sys_days {2027y / 6 / 22} + 1min, 0, true},
        {"Reykjavik at 1:00 on June 22, before its sunrise", reykjavik, sys_days {2027y / 6 / 22} + 1h, 0, false},
        {"Tromso at noon on December 21", tromso, sys_days {2027y / 12 / 21} + 11h, 60, false},
        {"Tromso at midnight on June 21", tromso, sys_days {2027y / 6 / 20} + 22h, 120, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceDaytime(c.Position, c.Instant, c.OffsetMinutes), c.Daytime) << c.Sentence;
}

}

TEST(TimePlan, TheInvitationLineGivesTheFirstPlacesDateAndEachPlacesTimeWithItsWeekdayWhereTheDateDiffers)
{
    const auto time = [](const char* name, int16_t day, int16_t weekday, const char* weekdayText, const char* clock) {
        PlannedTime planned;
        planned.Shown = true;
        planned.Year = 2027;
        planned.Month = 3;
        planned.Day = day;
        planned.Weekday = weekday;
        planned.Name = name;
        planned.TimeText = clock;
        planned.WeekdayText = weekdayText;
        return planned;
    };
    Plan plan;
    plan.Local = time("Local", 9, 2, "Tue", "2:00 p.m.");
    plan.Rows[1] = time("London, United Kingdom", 9, 2, "Tue", "3:00 p.m.");
    plan.Rows[2] = time("New York, United States", 9, 2, "Tue", "10:00 a.m.");
    plan.Rows[4] = time("Tokyo, Japan", 10, 3, "Wed", "12:00 a.m.");
    plan.Rows[5] = time("Office", 9, 2, "Tue", "8:30 p.m.");
    const struct {
        int Reference;
        std::string Line;
    } cases[] = {
        {0, "Meeting: Tue 2027-03-09 3:00 p.m. London / 10:00 a.m. New York / 12:00 a.m. Wed Tokyo / 8:30 p.m. Office"},
        {2, "Meeting: Tue 2027-03-09 10:00 a.m. New York / 3:00 p.m. London / 12:00 a.m. Wed Tokyo / 8:30 p.m. Office"},
        {4, "Meeting: Wed 2027-03-10 12:00 a.m. Tokyo / 3:00 p.m. Tue London / 10:00 a.m. Tue New York / 8:30 p.m. Tue Office"},
        {3, "Meeting: Tue 2027-03-09 3:00 p.m. London / 10:00 a.m. New York / 12:00 a.m. Wed Tokyo / 8:30 p.m. Office"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(InvitationLine(plan, test.Reference), test.Line) << "reference " << test.Reference;
    Plan alone;
    alone.Local = plan.Local;
    EXPECT_EQ(InvitationLine(alone, 0), "Meeting: Tue 2027-03-09 2:00 p.m. Local") << "no row shows a place";
}
