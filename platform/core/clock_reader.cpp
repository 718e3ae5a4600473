#include "platform/core/clock_reader.h"

#include <algorithm>

LocalDateTime LocalDateTimeAt(std::time_t moment)
{
    std::tm fields {};
    if (!localtime_r(&moment, &fields))
        return {};
    return LocalDateTime {
        .Year = static_cast<int16_t>(fields.tm_year + 1900),
        .Month = static_cast<int16_t>(fields.tm_mon + 1),
        .Day = static_cast<int16_t>(fields.tm_mday),
        .Weekday = static_cast<int16_t>(fields.tm_wday),
        .Hour = static_cast<int16_t>(fields.tm_hour),
        .Minute = static_cast<int16_t>(fields.tm_min),
        .Second = static_cast<int16_t>(std::min(fields.tm_sec, 59)),
    };
}

ClockSample SystemClockReader::Read() const
{
    // mktime re-reads the zone rules on every call; localtime_r need not, so ask for them
    // here too and the reading and the setting of the clock agree on the zone.
    tzset();
    const auto moment = std::chrono::system_clock::now();
    const std::time_t second = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
    return {LocalDateTimeAt(second), moment};
}

std::chrono::milliseconds UntilNextMinuteTurn(std::chrono::system_clock::time_point now)
{
    using std::chrono::milliseconds;
    constexpr milliseconds minute = std::chrono::minutes(1);
    const milliseconds sinceEpoch = std::chrono::floor<milliseconds>(now.time_since_epoch());
    // Floored, so that a moment before 1970 has its place in its minute too.
    const milliseconds intoMinute = sinceEpoch - std::chrono::floor<std::chrono::minutes>(sinceEpoch);
    return minute - intoMinute + MinuteTurnMargin;
}

std::chrono::milliseconds UntilNextClockWake(std::chrono::system_clock::time_point now)
{
    const std::chrono::milliseconds untilTurn = UntilNextMinuteTurn(now);
    return untilTurn > 2 * MinuteTurnApproach ? untilTurn - MinuteTurnApproach : untilTurn;
}
