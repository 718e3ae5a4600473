// Every place of the time-zone database and every city of the list shows the time its zone
// has, in both modes, as the C library reads that zone (TZ and localtime_r), at moments
// around the year; a place whose zone the computer lacks shows nothing.

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "tests/doubles/time_zone_guard.h"
#include "engine/database_place.h"
#include "engine/time_texts.h"
#include "exact/exact_display_texts.h"
#include "exact/exact_row_details.h"
#include "exact/place_catalogue.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::sys_seconds;

const sys_seconds Moments[] = {
    std::chrono::sys_days {2026y / 1 / 15} + 12h,
    std::chrono::sys_days {2026y / 7 / 15} + 3h + 30min,
    std::chrono::sys_days {2026y / 10 / 25} + 23h + 59min,
    std::chrono::sys_days {2045y / 3 / 31} + 6h + 15min, // past the zone files' listed changes
};

struct Shown {
    std::string Weekday;
    std::string Clock;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* out) { *out << shown.Weekday << " " << shown.Clock; }
};

// What the C library says the zone's wall clock shows, written as the window writes it.
Shown ByTheCLibrary(const std::string& zone, sys_seconds moment, int extraMinutes)
{
    TimeZoneGuard guard(zone.c_str());
    const std::time_t at = moment.time_since_epoch().count() + extraMinutes * 60;
    std::tm fields {};
    localtime_r(&at, &fields);
    if (extraMinutes != 0) {
        // The half hour is added to the place's wall clock, not to the moment.
        std::time_t plain = moment.time_since_epoch().count();
        localtime_r(&plain, &fields);
        const std::time_t wall = plain + fields.tm_gmtoff + extraMinutes * 60;
        gmtime_r(&wall, &fields);
    }
    TimeText clock;
    FormatTimeText(TimeTextKind::Caption, 24, static_cast<int16_t>(fields.tm_hour), static_cast<int16_t>(fields.tm_min), clock);
    WeekdayText weekday;
    WeekdayName(static_cast<int16_t>(fields.tm_wday), weekday);
    return {std::string(weekday.View()), std::string(clock.View())};
}

Shown ByTheWindow(const SettingsRecord& settings, sys_seconds moment)
{
    DisplayTexts texts;
    // The built-in mode's reading of the clock plays no part in a database place's row.
    ComputeShownTexts({ClockReading {2026, 1, 1, 4, 0, 0}, moment}, settings, texts);
    return {std::string(texts.RowWeekday[1].View()), std::string(texts.RowClock[1].View())};
}

TEST(DatabasePlaces, EveryPlaceOfTheListShowsItsZonesTimeInBothModes)
{
    const PlaceCatalogue& places = SystemPlaceCatalogue();
    // One place per zone is enough: the time depends on nothing else.
    std::map<std::string, std::string> placeOfZone;
    for (const CatalogueEntry& entry : places.Entries())
        if (entry.Location < 0)
            placeOfZone.emplace(entry.Zone, entry.Text);
    ASSERT_GT(placeOfZone.size(), std::size_t {300});

    int compared = 0;
    for (const auto& [zone, text] : placeOfZone) {
        for (int16_t exact : {int16_t {0}, int16_t {1}}) {
            SettingsRecord settings;
            settings.TimeFormat = 24;
            settings.ExactZones = exact;
            settings.Zone[1] = 0;
            settings.Place[1] = PlaceOf(zone, text);
            for (sys_seconds moment : Moments) {
                ASSERT_EQ(ByTheWindow(settings, moment), ByTheCLibrary(zone, moment, 0)) << text << " (" << zone << ")";
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, static_cast<int>(placeOfZone.size()) * 2 * static_cast<int>(std::size(Moments)));
}

TEST(DatabasePlaces, AHalfHourRowIsThirtyMinutesAheadAndAMissingZoneShowsNothing)
{
    SettingsRecord settings;
    settings.TimeFormat = 24;
    settings.Zone[1] = 0;
    settings.Place[1] = PlaceOf("America/St_Johns", "St. John's, Canada");
    settings.EnableCustom[1] = 1;
    settings.EnableCustomHalf[1] = 1;
    settings.Custom[1] = "Half";
    for (sys_seconds moment : Moments)
        EXPECT_EQ(ByTheWindow(settings, moment), ByTheCLibrary("America/St_Johns", moment, 30));

    settings.Place[1] = PlaceOf("Mars/Olympus_Mons", "Olympus Mons, Mars");
    EXPECT_EQ(ByTheWindow(settings, Moments[0]), (Shown {"", ""}));
    // A built-in place set by an earlier version wins over the key left behind: Tokyo by its
    // built-in rule at the reading's midnight at GMT.
    settings.Zone[1] = 139;
    settings.EnableCustom[1] = 0;
    EXPECT_EQ(ByTheWindow(settings, Moments[0]), (Shown {"Thu", "09:00 hrs"}));
}

TEST(DatabasePlaces, TheDetailsNameTheZoneInBothModes)
{
    TimeZoneGuard local("UTC0");
    SettingsRecord settings;
    settings.Zone[2] = 0;
    settings.Place[2] = PlaceOf("Asia/Kolkata", "Mumbai, India");
    for (int16_t exact : {int16_t {0}, int16_t {1}}) {
        settings.ExactZones = exact;
        const RowDetails details = CurrentRowDetails(ClockReading {2026, 1, 15, 4, 12, 0}, Moments[0], settings, 2, DisplayTexts {});
        EXPECT_EQ(details.Name, "Mumbai, India");
        EXPECT_EQ(details.Difference, "5\xBD hours ahead of local time");
        EXPECT_EQ(details.Summer, "no summer time, by the time-zone database (Asia/Kolkata)");
        EXPECT_EQ(details.Database, "");
        // Mumbai's January 15 on its clock (the npm package suncalc gives 7:14 a.m. and 6:21 p.m.).
        EXPECT_EQ(details.Daylight, "Sunrise 7:15 a.m., sunset 6:21 p.m.");
    }
    // A zone without a city of the list lies where zone1970.tab puts its own city (Troll,
    // -720041+0023206): in the southern summer the sun stays up. A place the list lacks has
    // no position and no such sentence.
    settings.Place[2] = PlaceOf("Antarctica/Troll", "Troll, Antarctica");
    EXPECT_EQ(ExactRowDetails(Moments[0], settings, 2).Daylight, "The sun does not set that day.");
    settings.Place[2] = PlaceOf("Asia/Kolkata", "Nowhere, India");
    const RowDetails nowhere = ExactRowDetails(Moments[0], settings, 2);
    EXPECT_EQ(nowhere.Summer, "no summer time, by the time-zone database (Asia/Kolkata)");
    EXPECT_EQ(nowhere.Daylight, "");
}

}
