#pragma once
// The clock setter the program installs: the system time service, and clock_settime (which
// needs root or CAP_SYS_TIME) only where no time service exists on the system bus. The
// outcome is that of the way used; a refusal comes back with its reason, never as success.
//
//   SystemClockSetterChain setter;
//   ScopedServices guard({.ClockSetter = &setter});   // in the program, never in a test

#include "platform/core/clock_setter_fallback.h"
#include "platform/core/clock_setter_posix.h"
#include "platform/ui/services/internal/clock_setter_timedated.h"

class SystemClockSetterChain final : public SystemClockSetter {
public:
    SystemClockSetterChain();
    SystemClockSetterChain(const SystemClockSetterChain&) = delete;
    SystemClockSetterChain& operator=(const SystemClockSetterChain&) = delete;

    void SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer) override;

private:
    TimedatedClockSetter TimeService;
    PosixClockSetter Posix;
    FallbackClockSetter Chain;
};
