/*
 * Computes today's moment for the requested time, gives it to the injected clock call and answers
 * before SetLocalTime returns.
 */
#include "platform/core/clock_setter_posix.h"

#include <cerrno>

#include "platform/core/clock_setter_reasons.h"
#include "platform/core/clock_setter_target.h"

PosixClockSetter::PosixClockSetter(SetRealtimeClock setClock, ReadEpochTime now)
    : SetClock(std::move(setClock))
    , Now(std::move(now))
{
}

void PosixClockSetter::SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer)
{
    answer(Set(hour, minute));
}

ClockSetOutcome PosixClockSetter::Set(int16_t hour, int16_t minute)
{
    const std::optional<std::time_t> target = TodayAt(Now(), hour, minute);
    // A time such as 24:00 ends here, before the clock is touched.
    if (!target)
        return ClockSetRefused(ClockRefusal::InvalidTime);
    const timespec moment { .tv_sec = *target, .tv_nsec = 0 };
    // Cleared first, so that a SetClock failing without setting errno does not report an older
    // error.
    errno = 0;
    if (SetClock(CLOCK_REALTIME, &moment) != 0)
        return RefusalForErrno(errno);
    return ClockSetAccepted();
}
