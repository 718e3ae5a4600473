#include "platform/core/clock_setter_time_service.h"

#include "platform/core/clock_setter_reasons.h"
#include "platform/core/clock_setter_target.h"

TimeServiceClockSetter::TimeServiceClockSetter(TimeServiceSetTime setTime, std::function<std::time_t()> now)
    : SetTime(std::move(setTime))
    , Now(std::move(now))
{
}

ClockSetOutcome TimeServiceClockSetter::SetLocalTime(int16_t hour, int16_t minute)
{
    const std::optional<std::time_t> target = TodayAt(Now(), hour, minute);
    if (!target)
        return ClockSetRefused(ClockRefusal::InvalidTime);
    const TimeServiceReply reply = SetTime(MicrosecondsSinceEpoch(*target));
    if (!reply.Succeeded)
        return RefusalForTimeServiceError(reply.ErrorName, reply.ErrorMessage);
    return ClockSetAccepted();
}
