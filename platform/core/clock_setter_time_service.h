#pragma once
// Sets the computer's clock through the system's time service (SetTime on the D-Bus
// service org.freedesktop.timedate1), which asks the user for authorisation. This part knows
// no D-Bus: it computes the moment and turns the service's answer into an outcome; the
// call itself is given to it (the Qt side passes the real bus call, tests a recording one).

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "platform/core/clock_setter_target.h"
#include "platform/core/system_services.h"

// What the service answered: nothing (success) or a D-Bus error.
struct TimeServiceReply {
    bool Succeeded = false;
    std::string ErrorName;    // e.g. "org.freedesktop.DBus.Error.AccessDenied"; empty on success
    std::string ErrorMessage; // the service's own text
};

// Calls SetTime(usecUtc, relative = false, interactive = true) and hands the service's answer
// to `reply` once: at once or later, from the event loop.
using TimeServiceReplyTo = std::function<void(const TimeServiceReply&)>;
using TimeServiceSetTime = std::function<void(int64_t usecUtc, TimeServiceReplyTo reply)>;

class TimeServiceClockSetter : public SystemClockSetter {
public:
    explicit TimeServiceClockSetter(TimeServiceSetTime setTime, std::function<std::time_t()> now = CurrentEpochTime);

    // Asks the service for today at hour:minute:00.000 local time and answers when the service
    // does; a refusal carries a reason such as "You are not allowed to set the clock."
    void SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer) override;

private:
    TimeServiceSetTime SetTime;
    std::function<std::time_t()> Now;
};
