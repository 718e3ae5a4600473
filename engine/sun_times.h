#pragma once
// Sunrise and sunset at a position on a civil date, by NOAA's solar equations (those of its
// solar calculator, after Meeus): the sun's declination and the equation of time at a moment,
// and the hour angle at which the sun's centre stands 0.833 degrees below the horizon
// (refraction and the sun's radius). Each moment is worked out again at the sun's place at
// the moment itself, which keeps it within a minute or so of the full ephemeris short of the
// polar circles (the simpler fractional-year series is minutes off there in February).
//
// Mumbai (19.08 N, 72.88 E), Monday January 4, 2027, its clocks at GMT+5:30:
//   SunTimesOnDate({19.08, 72.88}, 2027y/1/4, 330) ==
//     {Daylight::RisesAndSets, <2027-01-04 01:43 UTC> (7:13 a.m. there), <2027-01-04 12:44 UTC> (6:14 p.m. there)}
// Tromsø (69.65 N, 18.96 E) on December 21: Daylight::PolarNight.

#include <chrono>

struct GeoPosition {
    double Latitude = 0;  // degrees north [-90:90]
    double Longitude = 0; // degrees east [-180:180]
    bool operator==(const GeoPosition&) const = default;
};

enum class Daylight {
    RisesAndSets, // Sunrise and Sunset hold the day's moments
    PolarDay,     // the sun stays above the horizon all day
    PolarNight,   // the sun stays below the horizon all day
};

struct SunTimes {
    Daylight Kind = Daylight::RisesAndSets;
    std::chrono::sys_seconds Sunrise {}; // UTC; only for Daylight::RisesAndSets
    std::chrono::sys_seconds Sunset {};  // UTC; only for Daylight::RisesAndSets
    bool operator==(const SunTimes&) const = default;
};

// The moment `minutes` after 00:00 UTC of `day` in Julian centuries from J2000.0 (2000-01-01 12:00 TT).
//   JulianCentury(2000y/1/1, 720) == 0
double JulianCentury(std::chrono::sys_days day, double minutes);

// The sun's apparent declination in radians at a moment in Julian centuries.
double SolarDeclination(double julianCentury);

// The equation of time in minutes (apparent solar time less mean solar time) at a moment in Julian centuries.
double EquationOfTime(double julianCentury);

// The sun's hour angle in degrees at sunrise (its negative at sunset) at a latitude and
// declination, or NaN where the sun does not cross the horizon; HorizonCrossing tells which.
double SunriseHourAngle(double latitudeDegrees, double declination);

// +1 where the sun stays above the horizon all day, -1 where it stays below, 0 where it rises and sets.
int HorizonCrossing(double latitudeDegrees, double declination);

// The sunrise and sunset of the solar day around the place's noon on `date`, a civil date as
// the place's clocks keep it, `utcOffsetMinutes` their offset east of GMT that day (it only
// picks the day: a place at GMT+14 far west of its meridian has its noon on the UTC day before).
SunTimes SunTimesOnDate(GeoPosition position, std::chrono::year_month_day date, int utcOffsetMinutes);
