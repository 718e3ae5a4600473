#include "engine/sun_times.h"

#include <cmath>
#include <numbers>

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr double Pi = std::numbers::pi;
constexpr double DegreesPerRadian = 180.0 / Pi;
// The sun's centre 0.833 degrees below the horizon: 34' of refraction and its 16' radius.
constexpr double SunriseZenith = 90.833 / DegreesPerRadian;
constexpr double MinutesPerDegree = 4.0; // the earth turns a degree in four minutes
constexpr double MinutesPerDay = 24 * 60;
constexpr double NoonMinutes = 12 * 60;
constexpr double UnixEpochJulianDay = 2440587.5;
constexpr double J2000JulianDay = 2451545.0;
constexpr double DaysPerJulianCentury = 36525.0;
// Refinements of a moment at the sun's place at the moment found before.
constexpr int Refinements = 2;

double Radians(double degrees) { return degrees / DegreesPerRadian; }

// The cosine of the hour angle at which the sun crosses the horizon; past [-1:1] it does not.
double HorizonCosine(double latitudeDegrees, double declination)
{
    const double latitude = Radians(latitudeDegrees);
    return std::cos(SunriseZenith) / (std::cos(latitude) * std::cos(declination))
           - std::tan(latitude) * std::tan(declination);
}

// The sun's geometric mean longitude and mean anomaly in degrees, and the orbit's eccentricity.
struct MeanSun {
    double Longitude;
    double Anomaly;
    double Eccentricity;
};

MeanSun MeanSunAt(double century)
{
    return {std::fmod(280.46646 + century * (36000.76983 + century * 0.0003032), 360.0),
        357.52911 + century * (35999.05029 - 0.0001537 * century),
        0.016708634 - century * (0.000042037 + 0.0000001267 * century)};
}

// The obliquity of the ecliptic in degrees, with nutation's main term.
double Obliquity(double century)
{
    const double mean =
        23.0 + (26.0 + (21.448 - century * (46.815 + century * (0.00059 - century * 0.001813))) / 60.0) / 60.0;
    return mean + 0.00256 * std::cos(Radians(125.04 - 1934.136 * century));
}

// The moment, in minutes after 00:00 UTC of `day`, of sunrise (sign -1) or sunset (sign +1),
// or NaN where the sun does not cross the horizon then.
double CrossingMinutes(GeoPosition position, sys_days day, int sign)
{
    double minutes = NoonMinutes - MinutesPerDegree * position.Longitude;
    for (int step = 0; step <= Refinements; ++step) {
        const double century = JulianCentury(day, minutes);
        const double hourAngle = SunriseHourAngle(position.Latitude, SolarDeclination(century));
        if (std::isnan(hourAngle))
            return hourAngle;
        minutes = NoonMinutes - MinutesPerDegree * (position.Longitude - sign * hourAngle) - EquationOfTime(century);
    }
    return minutes;
}

std::chrono::sys_seconds MomentOf(sys_days day, double minutes)
{
    return std::chrono::sys_seconds {day} + std::chrono::seconds {std::lround(minutes * 60)};
}

}

double JulianCentury(sys_days day, double minutes)
{
    const double julianDay = UnixEpochJulianDay + day.time_since_epoch().count() + minutes / MinutesPerDay;
    return (julianDay - J2000JulianDay) / DaysPerJulianCentury;
}

double SolarDeclination(double century)
{
    const MeanSun sun = MeanSunAt(century);
    const double anomaly = Radians(sun.Anomaly);
    const double centre = std::sin(anomaly) * (1.914602 - century * (0.004817 + 0.000014 * century))
                          + std::sin(2 * anomaly) * (0.019993 - 0.000101 * century) + std::sin(3 * anomaly) * 0.000289;
    const double apparentLongitude =
        sun.Longitude + centre - 0.00569 - 0.00478 * std::sin(Radians(125.04 - 1934.136 * century));
    return std::asin(std::sin(Radians(Obliquity(century))) * std::sin(Radians(apparentLongitude)));
}

double EquationOfTime(double century)
{
    const MeanSun sun = MeanSunAt(century);
    const double y = std::pow(std::tan(Radians(Obliquity(century) / 2)), 2);
    const double longitude = Radians(sun.Longitude);
    const double anomaly = Radians(sun.Anomaly);
    const double e = sun.Eccentricity;
    const double radians = y * std::sin(2 * longitude) - 2 * e * std::sin(anomaly)
                           + 4 * e * y * std::sin(anomaly) * std::cos(2 * longitude)
                           - 0.5 * y * y * std::sin(4 * longitude) - 1.25 * e * e * std::sin(2 * anomaly);
    return MinutesPerDegree * radians * DegreesPerRadian;
}

int HorizonCrossing(double latitudeDegrees, double declination)
{
    const double cosine = HorizonCosine(latitudeDegrees, declination);
    return cosine < -1 ? 1 : cosine > 1 ? -1 : 0;
}

double SunriseHourAngle(double latitudeDegrees, double declination)
{
    const double cosine = HorizonCosine(latitudeDegrees, declination);
    if (cosine < -1 || cosine > 1)
        return std::nan("");
    return std::acos(cosine) * DegreesPerRadian;
}

SunTimes SunTimesOnDate(GeoPosition position, std::chrono::year_month_day date, int utcOffsetMinutes)
{
    // The UTC day whose solar noon at this longitude falls on the place's civil date.
    const double noon = NoonMinutes - MinutesPerDegree * position.Longitude;
    const sys_days day =
        sys_days {date} - days {static_cast<int>(std::floor((noon + utcOffsetMinutes) / MinutesPerDay))};

    const double sunrise = CrossingMinutes(position, day, -1);
    const double sunset = CrossingMinutes(position, day, +1);
    if (std::isnan(sunrise) || std::isnan(sunset)) {
        const double declination = SolarDeclination(JulianCentury(day, noon));
        const int crossing = HorizonCrossing(position.Latitude, declination);
        // On the edge, where the noon's sun just crosses but a refined moment does not, the
        // sun on the place's own side of the equator keeps it up.
        const bool up = crossing > 0 || (crossing == 0 && position.Latitude * declination > 0);
        return {up ? Daylight::PolarDay : Daylight::PolarNight, {}, {}};
    }
    return {Daylight::RisesAndSets, MomentOf(day, sunrise), MomentOf(day, sunset)};
}
