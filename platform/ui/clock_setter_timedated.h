#pragma once
// The system time service on the D-Bus system bus (org.freedesktop.timedate1): whether it
// answers, and its SetTime call, which asks the user for authorisation through polkit.

#include <cstdint>

#include "platform/core/clock_setter_time_service.h"

// True when the time service answers a ping on the system bus within a few seconds. The
// ping starts a bus-activated service, so an installed but idle service counts as there.
bool TimedatedAnswers();

// SetTime(usecUtc, relative = false, interactive = true) on the system bus. Blocks until
// the service answers: the user may first have to authorise the change, so the wait is
// long (two minutes). A missing bus comes back as org.freedesktop.DBus.Error.Disconnected.
TimeServiceReply CallTimedatedSetTime(int64_t usecUtc);

class TimedatedClockSetter final : public TimeServiceClockSetter {
public:
    // Tests may pass their own call; the program takes the system bus.
    explicit TimedatedClockSetter(TimeServiceSetTime setTime = CallTimedatedSetTime)
        : TimeServiceClockSetter(std::move(setTime))
    {
    }
};
