#pragma once
// The system time service on the D-Bus system bus (org.freedesktop.timedate1) and its
// SetTime call, which asks the user for authorisation through polkit. The call is
// asynchronous: the window goes on ticking and painting while the user reads the
// authorisation prompt, and the answer arrives through the event loop.

#include <QObject>

#include <cstdint>

#include "platform/core/clock_setter_time_service.h"

// SetTime(usecUtc, relative = false, interactive = true) on the system bus; `reply` gets the
// service's answer later, from the event loop. The user may first have to authorise the
// change, so the wait is long (two minutes); past it the reply is
// org.freedesktop.DBus.Error.NoReply. A missing bus comes back at once as
// org.freedesktop.DBus.Error.Disconnected. A call still waiting when `calls` is destroyed
// never replies.
void CallTimedatedSetTime(QObject& calls, int64_t usecUtc, TimeServiceReplyTo reply);

class TimedatedClockSetter final : public TimeServiceClockSetter {
public:
    TimedatedClockSetter()
        : TimeServiceClockSetter(
              [this](int64_t usecUtc, TimeServiceReplyTo reply) { CallTimedatedSetTime(Calls, usecUtc, std::move(reply)); })
    {
    }

private:
    QObject Calls; // owns the calls still waiting for their answer
};
