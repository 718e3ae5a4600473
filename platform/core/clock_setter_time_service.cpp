/*
 * Turns a local hour and minute into UTC microseconds for the injected call, and its reply into an
 * outcome for the caller.
 */
#include "platform/core/clock_setter_time_service.h"

#include "platform/core/clock_setter_reasons.h"
#include "platform/core/clock_setter_target.h"

TimeServiceClockSetter::TimeServiceClockSetter(TimeServiceSetTime setTime, std::function<std::time_t()> now)
    : SetTime(std::move(setTime))
    , Now(std::move(now))
{
}

void TimeServiceClockSetter::SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer)
{
    const std::optional<std::time_t> target = TodayAt(Now(), hour, minute);
    if (!target) {
        answer(ClockSetRefused(ClockRefusal::InvalidTime));
        return;
    }
    // The callback owns the answer and captures nothing of this object, so it can still deliver a
    // reply that comes after the setter is gone.
    SetTime(MicrosecondsSinceEpoch(*target), [answer = std::move(answer)](const TimeServiceReply& reply) {
        answer(reply.Succeeded ? ClockSetAccepted() : RefusalForTimeServiceError(reply.ErrorName, reply.ErrorMessage));
    });
}
