#pragma once
// Sets the computer's clock with clock_settime(CLOCK_REALTIME): the way where no time
// service runs, open to root or a process holding CAP_SYS_TIME.

#include <ctime>
#include <functional>

#include "platform/core/clock_setter_target.h"
#include "platform/core/system_services.h"

// clock_settime's shape: returns 0 or -1 with errno set.
using SetRealtimeClock = std::function<int(clockid_t, const timespec*)>;
using ReadEpochTime = std::function<std::time_t()>;

class PosixClockSetter final : public SystemClockSetter {
public:
    // Tests pass their own `setClock` (and `now`), so no test ever sets the machine's clock.
    explicit PosixClockSetter(SetRealtimeClock setClock = ::clock_settime, ReadEpochTime now = CurrentEpochTime);

    // Sets the clock to today at hour:minute:00.000 local time and answers at once. EPERM
    // (no privilege) comes back as "You are not allowed to set the clock."
    void SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer) override;

private:
    ClockSetOutcome Set(int16_t hour, int16_t minute);

    SetRealtimeClock SetClock;
    ReadEpochTime Now;
};
