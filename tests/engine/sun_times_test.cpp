// Sunrise and sunset by NOAA's equations, against an independent computation for places
// around the world and the poles, and the sun's well-known figures.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/sun_times.h"

namespace {

using namespace std::chrono;

constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

// "2027-01-04T01:43" as a moment.
sys_seconds Moment(std::string_view text)
{
    const auto number = [text](std::size_t at, std::size_t length) { return std::stoi(std::string(text.substr(at, length))); };
    const sys_days day {year {number(0, 4)} / number(5, 2) / number(8, 2)};
    return sys_seconds {day} + hours {number(11, 2)} + minutes {number(14, 2)};
}

struct Reference {
    std::string_view Place;
    GeoPosition Position;
    year_month_day Date; // as the place's clocks keep it
    int UtcOffsetMinutes;
    Daylight Kind;
    std::string_view Sunrise; // UTC, to the minute; empty when the sun neither rises nor sets
    std::string_view Sunset;
};

// Computed once by the npm package suncalc 2.0.2 (getTimes at the place's noon, its
// "sunrise" and "sunset" at -0.833 degrees; where it gives none, getPosition's altitude at the
// solar noon says polar day or night), each moment rounded to the minute.
constexpr Reference SuncalcTable[] {
    {"Mumbai", {19.08, 72.88}, 2027y / 1 / 4, 330, Daylight::RisesAndSets, "2027-01-04T01:43", "2027-01-04T12:44"},
    {"New York", {40.71, -74.01}, 2027y / 6 / 21, -240, Daylight::RisesAndSets, "2027-06-21T09:25", "2027-06-22T00:31"},
    {"New York", {40.71, -74.01}, 2027y / 3 / 14, -240, Daylight::RisesAndSets, "2027-03-14T11:10", "2027-03-14T23:02"},
    {"London", {51.51, -0.13}, 2026y / 12 / 21, 0, Daylight::RisesAndSets, "2026-12-21T08:04", "2026-12-21T15:53"},
    {"Tokyo", {35.69, 139.69}, 2027y / 9 / 23, 540, Daylight::RisesAndSets, "2027-09-22T20:29", "2027-09-23T08:38"},
    {"Sydney", {-33.87, 151.21}, 2027y / 1 / 1, 660, Daylight::RisesAndSets, "2026-12-31T18:47", "2027-01-01T09:09"},
    {"Quito", {-0.22, -78.51}, 2027y / 4 / 15, -300, Daylight::RisesAndSets, "2027-04-15T11:11", "2027-04-15T23:17"},
    {"Reykjavik", {64.15, -21.94}, 2027y / 6 / 21, 0, Daylight::RisesAndSets, "2027-06-21T02:55", "2027-06-22T00:04"},
    {"Helsinki", {60.17, 24.94}, 2027y / 10 / 31, 120, Daylight::RisesAndSets, "2027-10-31T05:40", "2027-10-31T14:27"},
    {"Tromso", {69.65, 18.96}, 2027y / 12 / 21, 60, Daylight::PolarNight, "", ""},
    {"Tromso", {69.65, 18.96}, 2027y / 6 / 21, 120, Daylight::PolarDay, "", ""},
    {"Tromso", {69.65, 18.96}, 2027y / 2 / 15, 60, Daylight::RisesAndSets, "2027-02-15T07:16", "2027-02-15T14:42"},
    {"Longyearbyen", {78.22, 15.65}, 2027y / 4 / 25, 120, Daylight::PolarDay, "", ""},
    {"Longyearbyen", {78.22, 15.65}, 2027y / 11 / 20, 60, Daylight::PolarNight, "", ""},
    {"Utqiagvik", {71.29, -156.79}, 2027y / 7 / 1, -480, Daylight::PolarDay, "", ""},
    {"McMurdo", {-77.85, 166.67}, 2027y / 12 / 25, 780, Daylight::PolarDay, "", ""},
    {"McMurdo", {-77.85, 166.67}, 2027y / 6 / 21, 720, Daylight::PolarNight, "", ""},
    {"Ushuaia", {-54.80, -68.30}, 2027y / 12 / 21, -180, Daylight::RisesAndSets, "2027-12-21T07:51", "2027-12-22T01:11"},
    {"Kiritimati", {1.87, -157.40}, 2027y / 1 / 4, 840, Daylight::RisesAndSets, "2027-01-03T16:34", "2027-01-04T04:35"},
    {"Anchorage", {61.22, -149.90}, 2027y / 12 / 21, -540, Daylight::RisesAndSets, "2027-12-21T19:14", "2027-12-22T00:41"},
    {"Cape Town", {-33.93, 18.42}, 2028y / 2 / 29, 120, Daylight::RisesAndSets, "2028-02-29T04:34", "2028-02-29T17:23"},
    {"Los Angeles", {34.05, -118.24}, 2027y / 11 / 7, -480, Daylight::RisesAndSets, "2027-11-07T14:18", "2027-11-08T00:55"},
};

// Two independent ways of working out the sun agree within this: theirs differ in the series.
constexpr seconds Tolerance = minutes {2};

TEST(SunTimes, AgreeWithAnIndependentComputationAroundTheWorld)
{
    for (const Reference& reference : SuncalcTable) {
        const SunTimes times = SunTimesOnDate(reference.Position, reference.Date, reference.UtcOffsetMinutes);
        const std::string what = std::string(reference.Place) + " on " + std::to_string(static_cast<int>(reference.Date.year()))
            + "-" + std::to_string(static_cast<unsigned>(reference.Date.month())) + "-"
            + std::to_string(static_cast<unsigned>(reference.Date.day()));
        ASSERT_EQ(times.Kind, reference.Kind) << what;
        if (reference.Kind != Daylight::RisesAndSets)
            continue;
        EXPECT_LE(abs(times.Sunrise - Moment(reference.Sunrise)), Tolerance) << what << ": sunrise";
        EXPECT_LE(abs(times.Sunset - Moment(reference.Sunset)), Tolerance) << what << ": sunset";
    }
}

TEST(SunTimes, TheSunsWellKnownFigures)
{
    // Noon UTC of a day of 2027, by its number in the year.
    const auto yearAt = [](int dayOfYear) { return JulianCentury(sys_days {2027y / 1 / 1} + days {dayOfYear - 1}, 720); };
    EXPECT_DOUBLE_EQ(JulianCentury(2000y / 1 / 1, 720), 0);
    // About 23.44 degrees north at the June solstice (June 21, day 172), south in December
    // (day 355), nothing at the March equinox (March 20, day 79).
    EXPECT_NEAR(SolarDeclination(yearAt(172)) * DegreesPerRadian, 23.44, 0.1);
    EXPECT_NEAR(SolarDeclination(yearAt(355)) * DegreesPerRadian, -23.44, 0.1);
    EXPECT_NEAR(SolarDeclination(yearAt(79)) * DegreesPerRadian, 0, 0.5);
    // The sundial runs about 16.4 minutes fast on November 3 (day 307) and 14.2 slow on
    // February 11 (day 42); it agrees with the clock about April 15 (day 105).
    EXPECT_NEAR(EquationOfTime(yearAt(307)), 16.4, 0.3);
    EXPECT_NEAR(EquationOfTime(yearAt(42)), -14.2, 0.3);
    EXPECT_NEAR(EquationOfTime(yearAt(105)), 0, 0.5);
    // At the equator on an equinox the day is 12 hours and a few minutes (refraction and the
    // sun's radius): an hour angle of a little over 90 degrees.
    EXPECT_NEAR(SunriseHourAngle(0, 0), 90.833, 0.01);
    // Above the polar circle at the December solstice the sun stays down; in the south, up.
    const double december = SolarDeclination(yearAt(355));
    EXPECT_EQ(HorizonCrossing(70, december), -1);
    EXPECT_EQ(HorizonCrossing(-70, december), 1);
    EXPECT_EQ(HorizonCrossing(60, december), 0);
    EXPECT_TRUE(std::isnan(SunriseHourAngle(70, december)));
}

TEST(SunTimes, TheDayIsThePlacesOwnDate)
{
    // Kiritimati keeps GMT+14 though it lies at 157 degrees west: its January 4 begins
    // with a sunrise on the UTC day before; Honolulu, on the same meridian at GMT-10, sees
    // its January 4 sunrise a whole day later.
    const SunTimes kiritimati = SunTimesOnDate({1.87, -157.40}, 2027y / 1 / 4, 14 * 60);
    const SunTimes honolulu = SunTimesOnDate({21.31, -157.86}, 2027y / 1 / 4, -10 * 60);
    EXPECT_EQ(floor<days>(kiritimati.Sunrise), sys_days {2027y / 1 / 3});
    EXPECT_EQ(floor<days>(honolulu.Sunrise), sys_days {2027y / 1 / 4});
    // Each sunrise falls in the morning of the place's own clock, each sunset in its evening.
    for (const auto& [times, offset] : {std::pair {kiritimati, hours {14}}, std::pair {honolulu, hours {-10}}}) {
        const auto morning = floor<hours>(times.Sunrise + offset - floor<days>(times.Sunrise + offset)).count();
        const auto evening = floor<hours>(times.Sunset + offset - floor<days>(times.Sunset + offset)).count();
        EXPECT_TRUE(morning >= 5 && morning <= 7) << morning;
        EXPECT_TRUE(evening >= 17 && evening <= 19) << evening;
        EXPECT_LT(times.Sunrise, times.Sunset);
    }
}

}
