#pragma once
// Two clock setters tried in order: the preferred one (the system's time service), and the
// fallback only when the preferred one answers that there is no such service. Every other
// outcome of the preferred one stands, a refusal and a service that did not answer included:
// trying the other way then would set the clock past the service's policy (automatic time
// synchronisation, authorisation), or set it twice.

#include "platform/core/system_services.h"

class FallbackClockSetter final : public SystemClockSetter {
public:
    // Both setters must outlive this one.
    FallbackClockSetter(SystemClockSetter& preferred, SystemClockSetter& fallback);

    void SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer) override;

private:
    SystemClockSetter& Preferred;
    SystemClockSetter& Fallback;
};
