/*
 * Passes each request to the preferred setter, whose callback either hands the outcome to the
 * caller or starts the fallback with the same arguments.
 */
#include "platform/core/clock_setter_fallback.h"

FallbackClockSetter::FallbackClockSetter(SystemClockSetter& preferred, SystemClockSetter& fallback)
    : Preferred(preferred)
    , Fallback(fallback)
{
}

void FallbackClockSetter::SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer)
{
    // The callback keeps `this`, so this object must live until the preferred setter has answered.
    Preferred.SetLocalTime(hour, minute, [this, hour, minute, answer = std::move(answer)](const ClockSetOutcome& outcome) {
        if (!outcome.Succeeded && outcome.Refusal == ClockRefusalKind::NoTimeService)
            Fallback.SetLocalTime(hour, minute, answer);
        else
            answer(outcome);
    });
}
