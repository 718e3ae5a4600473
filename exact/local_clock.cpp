#include "exact/local_clock.h"

#include <ctime>

#include "exact/system_zone.h"

namespace {

std::tm LocalFields(std::time_t moment)
{
    // localtime_r need not read TZ again, so ask for the rules in force now.
    tzset();
    std::tm fields {};
    if (!localtime_r(&moment, &fields))
        return std::tm {};
    return fields;
}

bool SameReading(const std::tm& fields, const ClockReading& reading)
{
    return fields.tm_year + 1900 == reading.Year && fields.tm_mon + 1 == reading.Month
        && fields.tm_mday == reading.Day && fields.tm_hour == reading.Hour && fields.tm_min == reading.Minute;
}

}

LocalClock LocalClockAt(ExactMoment moment)
{
    std::tm fields = LocalFields(moment.Seconds.time_since_epoch().count());
    return LocalClock {
        .Reading = {static_cast<int16_t>(fields.tm_year + 1900), static_cast<int16_t>(fields.tm_mon + 1),
            static_cast<int16_t>(fields.tm_mday), static_cast<int16_t>(fields.tm_wday),
            static_cast<int16_t>(fields.tm_hour), static_cast<int16_t>(fields.tm_min)},
        .SummerTime = fields.tm_isdst > 0,
        .UtcOffset = std::chrono::seconds(fields.tm_gmtoff),
    };
}

bool LocalZoneIsOnSummerTime(ExactMoment moment) { return SystemZoneAt(moment).SummerTime; }

std::optional<std::chrono::sys_seconds> LocalInstant(const ClockReading& reading)
{
    tzset();
    std::optional<std::time_t> earliest;
    // mktime settles an ambiguous reading by the summer-time flag it is given, and moves a
    // skipped reading to another time; trying both flags and keeping only the results that
    // read back unchanged finds every moment with this reading.
    for (int summerTime : {0, 1}) {
        std::tm fields {};
        fields.tm_year = reading.Year - 1900;
        fields.tm_mon = reading.Month - 1;
        fields.tm_mday = reading.Day;
        fields.tm_hour = reading.Hour;
        fields.tm_min = reading.Minute;
        fields.tm_isdst = summerTime;
        std::time_t moment = std::mktime(&fields);
        if (moment == static_cast<std::time_t>(-1))
            continue;
        std::tm check {};
        if (!localtime_r(&moment, &check) || !SameReading(check, reading))
            continue;
        if (!earliest || moment < *earliest)
            earliest = moment;
    }
    if (!earliest)
        return std::nullopt;
    return std::chrono::sys_seconds(std::chrono::seconds(*earliest));
}
