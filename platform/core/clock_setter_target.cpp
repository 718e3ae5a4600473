#include "platform/core/clock_setter_target.h"

std::time_t CurrentEpochTime() { return std::time(nullptr); }

std::optional<std::time_t> TodayAt(std::time_t now, int16_t hour, int16_t minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    std::tm fields {};
    if (!localtime_r(&now, &fields))
        return std::nullopt;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = 0;
    // The chosen time may lie on the other side of a summer-time change from now.
    fields.tm_isdst = -1;
    const std::time_t target = std::mktime(&fields);
    if (target == static_cast<std::time_t>(-1))
        return std::nullopt;
    return target;
}
