#include "platform/core/clock_setter_fallback.h"

FallbackClockSetter::FallbackClockSetter(
    std::function<bool()> preferredAnswers, SystemClockSetter& preferred, SystemClockSetter& fallback)
    : PreferredAnswers(std::move(preferredAnswers))
    , Preferred(preferred)
    , Fallback(fallback)
{
}

ClockSetOutcome FallbackClockSetter::SetLocalTime(int16_t hour, int16_t minute)
{
    SystemClockSetter& used = PreferredAnswers() ? Preferred : Fallback;
    return used.SetLocalTime(hour, minute);
}
