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

// Calls SetTime(usecUtc, relative = false, interactive = true).
using TimeServiceSetTime = std::function<TimeServiceReply(int64_t usecUtc)>;

class TimeServiceClockSetter : public SystemClockSetter {
public:
    explicit TimeServiceClockSetter(TimeServiceSetTime setTime, std::function<std::time_t()> now = CurrentEpochTime);

    // Asks the service for today at hour:minute:00.000 local time; a refusal carries a
    // reason such as "You are not allowed to set the clock."
    ClockSetOutcome SetLocalTime(int16_t hour, int16_t minute) override;

private:
    TimeServiceSetTime SetTime;
    std::function<std::time_t()> Now;
};
