#pragma once
// Two clock setters tried in order: the preferred one when it answers, else the fallback.
// The outcome is that of the one used, so a refusal is never reported as success and a
// refusal of the preferred one is not hidden by trying the other.

#include <functional>

#include "platform/core/system_services.h"

class FallbackClockSetter final : public SystemClockSetter {
public:
    // `preferredAnswers` is asked on every call (a time service may start or stop while the
    // program runs). Both setters must outlive this one.
    FallbackClockSetter(std::function<bool()> preferredAnswers, SystemClockSetter& preferred, SystemClockSetter& fallback);

    ClockSetOutcome SetLocalTime(int16_t hour, int16_t minute) override;

private:
    std::function<bool()> PreferredAnswers;
    SystemClockSetter& Preferred;
    SystemClockSetter& Fallback;
};
