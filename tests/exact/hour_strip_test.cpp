// The planner's strip of hours without a window: what each hour is at each place (working
// hours by the place's country and clock, daylight by the sun, night), the hours when every
// shown place is at work, and the search for the next of them, at moments chosen so that each
// rule decides one case: the weekends of Riyadh and London, New York's change of clocks, the
// half hour of Mumbai.

#include <gtest/gtest.h>

#include <string>

#include "engine/database_place.h"
#include "exact/hour_strip.h"
#include "settings/settings_file.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"

namespace {

using std::chrono::sys_seconds;

constexpr int16_t London = 74;
constexpr int16_t NewYork = 100;

// Rows: London, New York, Riyadh, then Mumbai where asked for; the other rows empty. The local
// zone is UTC (exact mode takes it from TZ), so a moment's local reading is its UTC one.
SettingsRecord StripSettings(bool withMumbai, int16_t exactZones = 1)
{
    SettingsRecord settings = DefaultSettings();
    settings.LocalZone = 0;
    settings.LocalDST = 0;
    settings.LocalHalf = 0;
    settings.TimeFormat = 12;
    settings.ExactZones = exactZones;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = 0;
        settings.EnableCustom[row] = 0;
        settings.EnableCustomHalf[row] = 0;
    }
    settings.Zone[1] = London;
    settings.Zone[2] = NewYork;
    settings.Place[3] = PlaceOf("Asia/Riyadh", "Riyadh, Saudi Arabia");
    if (withMumbai)
        settings.Place[4] = PlaceOf("Asia/Kolkata", "Mumbai, India");
    return settings;
}

// The planned moment at a UTC instant (minutes past a whole hour by a move of minutes).
PlannedMoment MomentAt(const SettingsRecord& settings, sys_seconds instant)
{
    const sys_seconds hour = std::chrono::floor<std::chrono::hours>(instant);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(instant - hour);
    const std::time_t second = std::chrono::system_clock::to_time_t(hour);
    std::tm fields {};
    gmtime_r(&second, &fields);
    const PresentReading present {{static_cast<int16_t>(fields.tm_year + 1900), static_cast<int16_t>(fields.tm_mon + 1),
                                      static_cast<int16_t>(fields.tm_mday), static_cast<int16_t>(fields.tm_wday),
                                      static_cast<int16_t>(fields.tm_hour), 0},
        0, hour};
    return MovedByMinutes(OpeningMoment(settings, present), static_cast<int>(minutes.count()));
}

std::string KindName(HourKind kind)
{
    switch (kind) {
    case HourKind::Night: return "night";
    case HourKind::Daylight: return "daylight";
    case HourKind::Working: return "working hours";
    }
    return "?";
}

}

TEST(HourStrip, EachHourIsWhatItIsAtThatPlace)
{
    TimeZoneGuard zone("UTC0");
    const SettingsRecord settings = StripSettings(true);
    const struct {
        const char* What;
        sys_seconds Moment;
        int Row;
        int HoursAfter; // the column, from the moment's
        std::string Time;
        HourKind Kind;
    } cases[] = {
        {"London on a Thursday at noon", UtcInstant(2027, 3, 11, 12, 0), 1, 0, "12:00 p.m.", HourKind::Working},
        {"New York at 7:00, the sun up since 6:10", UtcInstant(2027, 3, 11, 12, 0), 2, 0, "7:00 a.m.", HourKind::Daylight},
        {"New York at 8:00", UtcInstant(2027, 3, 11, 12, 0), 2, 1, "8:00 a.m.", HourKind::Working},
        {"New York at 5:00 p.m., its last working hour", UtcInstant(2027, 3, 11, 12, 0), 2, 10, "5:00 p.m.", HourKind::Working},
        {"New York at 6:00 p.m.: the sun sets at 6:03, night for most of the hour", UtcInstant(2027, 3, 11, 12, 0), 2, 11,
            "6:00 p.m.", HourKind::Night},
        {"New York at 5:00 a.m.", UtcInstant(2027, 3, 11, 12, 0), 2, -2, "5:00 a.m.", HourKind::Night},
        {"New York at 4:00 a.m.", UtcInstant(2027, 3, 11, 12, 0), 2, -3, "4:00 a.m.", HourKind::Night},
        {"Riyadh on a Thursday afternoon", UtcInstant(2027, 3, 11, 12, 0), 3, 0, "3:00 p.m.", HourKind::Working},
        {"Riyadh after its sunset", UtcInstant(2027, 3, 11, 12, 0), 3, 3, "6:00 p.m.", HourKind::Night},
        {"Mumbai from 5:30 p.m.: the hour runs past six", UtcInstant(2027, 3, 11, 12, 0), 4, 0, "5:30 p.m.", HourKind::Daylight},
        {"Mumbai from 4:30 p.m.", UtcInstant(2027, 3, 11, 12, 0), 4, -1, "4:30 p.m.", HourKind::Working},
        {"Mumbai from 7:30 a.m.: the hour begins before eight", UtcInstant(2027, 3, 11, 4, 0), 4, -2, "7:30 a.m.", HourKind::Daylight},
        {"Mumbai from 8:30 a.m.", UtcInstant(2027, 3, 11, 4, 0), 4, -1, "8:30 a.m.", HourKind::Working},
        {"Riyadh on a Friday, its weekend", UtcInstant(2027, 3, 12, 9, 0), 3, 0, "12:00 p.m.", HourKind::Daylight},
        {"London on the same Friday", UtcInstant(2027, 3, 12, 9, 0), 1, 0, "9:00 a.m.", HourKind::Working},
        {"Riyadh on a Sunday, a working day there", UtcInstant(2027, 3, 14, 9, 0), 3, 0, "12:00 p.m.", HourKind::Working},
        {"London on that Sunday", UtcInstant(2027, 3, 14, 9, 0), 1, 0, "9:00 a.m.", HourKind::Daylight},
        {"New York on its first day of summer time", UtcInstant(2027, 3, 14, 12, 0), 2, 0, "8:00 a.m.", HourKind::Daylight},
        {"New York the Monday after, 8:00 a.m. an hour earlier", UtcInstant(2027, 3, 15, 12, 0), 2, 0, "8:00 a.m.", HourKind::Working},
    };
    for (const auto& test : cases) {
        const HourStrip strip = MakeHourStrip(MomentAt(settings, test.Moment), settings);
        const StripRow& row = strip.Rows[test.Row];
        ASSERT_TRUE(row.Shown) << test.What;
        const StripHour& hour = row.Hours[static_cast<std::size_t>(StripMomentColumn + test.HoursAfter)];
        EXPECT_EQ(hour.TimeText, test.Time) << test.What;
        EXPECT_EQ(KindName(hour.Kind), KindName(test.Kind)) << test.What;
    }
    const HourStrip strip = MakeHourStrip(MomentAt(settings, UtcInstant(2027, 3, 11, 12, 0)), settings);
    EXPECT_FALSE(strip.Rows[5].Shown);
    EXPECT_EQ(StripHourText(strip.Rows[2].Hours[StripMomentColumn + 1]), "Thu 8:00 a.m., working hours");
    EXPECT_EQ(StripHourText(strip.Rows[3].Hours[StripMomentColumn + 3]), "Thu 6:00 p.m., night");
    EXPECT_EQ(StripHourText(strip.Rows[2].Hours[StripMomentColumn + 1], MeetingHour::Yes),
        "Thu 8:00 a.m., working hours, every place at work");
    EXPECT_EQ(StripHourText(strip.Rows[3].Hours[StripMomentColumn + 3], MeetingHour::Yes), "Thu 6:00 p.m., night")
        << "a night is no meeting hour";
}

TEST(HourStrip, MeetingHoursAreThoseWhenEveryShownPlaceIsAtWork)
{
    TimeZoneGuard zone("UTC0");
    // London, New York and Riyadh meet on a Thursday from 1:00 p.m. (8:00 a.m. in New York) to
    // 3:00 p.m. London time (6:00 p.m. in Riyadh): two hours. Mumbai's day ends before New York's begins.
    const SettingsRecord three = StripSettings(false);
    const HourStrip strip = MakeHourStrip(MomentAt(three, UtcInstant(2027, 3, 11, 12, 0)), three);
    std::string marks;
    for (int column = 0; column < StripHourCount; ++column)
        marks += strip.Meeting[static_cast<std::size_t>(column)] ? 'M' : '.';
    EXPECT_EQ(marks, std::string(StripMomentColumn + 1, '.') + "MM" + std::string(StripHourCount - StripMomentColumn - 3, '.'));

    const SettingsRecord four = StripSettings(true);
    const HourStrip none = MakeHourStrip(MomentAt(four, UtcInstant(2027, 3, 11, 12, 0)), four);
    for (int column = 0; column < StripHourCount; ++column)
        EXPECT_FALSE(none.Meeting[static_cast<std::size_t>(column)]) << column;

    // The built-in mode's rules give the same meeting hours for the built-in places.
    SettingsRecord builtIn = StripSettings(false, 0);
    builtIn.Place[3] = DatabasePlace {};
    EXPECT_FALSE(IsMeetingHour(MomentAt(builtIn, UtcInstant(2027, 3, 11, 12, 0)), builtIn));
    EXPECT_TRUE(IsMeetingHour(MomentAt(builtIn, UtcInstant(2027, 3, 11, 13, 0)), builtIn));
    EXPECT_TRUE(IsMeetingHour(MomentAt(builtIn, UtcInstant(2027, 3, 11, 17, 0)), builtIn));
    EXPECT_FALSE(IsMeetingHour(MomentAt(builtIn, UtcInstant(2027, 3, 11, 18, 0)), builtIn));
}

TEST(HourStrip, TheNextMeetingHourIsAnHourLaterWithinTheStretchElseWhereTheNextBegins)
{
    TimeZoneGuard zone("UTC0");
    const SettingsRecord three = StripSettings(false);
    const struct {
        const char* What;
        sys_seconds From;
        std::optional<sys_seconds> Next;
    } cases[] = {
        {"before the stretch: its start", UtcInstant(2027, 3, 11, 12, 0), UtcInstant(2027, 3, 11, 13, 0)},
        {"between quarters: the stretch's start on the clock's quarter", UtcInstant(2027, 3, 11, 12, 10),
            UtcInstant(2027, 3, 11, 13, 0)},
        {"in the stretch: an hour later", UtcInstant(2027, 3, 11, 13, 0), UtcInstant(2027, 3, 11, 14, 0)},
        {"a quarter before it: its start", UtcInstant(2027, 3, 11, 12, 45), UtcInstant(2027, 3, 11, 13, 0)},
        {"a quarter into it, where the hour after runs past Riyadh's day: Monday's start",
            UtcInstant(2027, 3, 11, 13, 15), UtcInstant(2027, 3, 15, 12, 0)},
        // Friday is Riyadh's weekend, Saturday everyone's, Sunday London's and New York's; on
        // Monday New York keeps summer time and its 8:00 a.m. is noon in London.
        {"at its last hour: Monday's start, after the weekends", UtcInstant(2027, 3, 11, 14, 0),
            UtcInstant(2027, 3, 15, 12, 0)},
    };
    for (const auto& test : cases) {
        const std::optional<PlannedMoment> next = NextMeetingHour(MomentAt(three, test.From), three);
        ASSERT_EQ(next.has_value(), test.Next.has_value()) << test.What;
        EXPECT_EQ(UtcText(next->Instant), UtcText(*test.Next)) << test.What;
        EXPECT_TRUE(IsMeetingHour(*next, three)) << test.What;
    }
    // No hour finds Mumbai and New York both at work; no row, no place to meet.
    const SettingsRecord four = StripSettings(true);
    EXPECT_FALSE(NextMeetingHour(MomentAt(four, UtcInstant(2027, 3, 11, 12, 0)), four).has_value());
    SettingsRecord empty = StripSettings(false);
    empty.Zone[1] = empty.Zone[2] = 0;
    empty.Place[3] = DatabasePlace {};
    EXPECT_FALSE(NextMeetingHour(MomentAt(empty, UtcInstant(2027, 3, 11, 12, 0)), empty).has_value());
    EXPECT_FALSE(IsMeetingHour(MomentAt(empty, UtcInstant(2027, 3, 11, 12, 0)), empty));
}
