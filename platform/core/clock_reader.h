#pragma once
// Reads the computer's local date and time from the C library (the TZ rules in force).

#include <ctime>

#include "platform/core/system_services.h"

// The local calendar fields of `moment` under the process's time zone, weekday 0 == Sunday.
// A leap second (tm_sec 60) reads as second 59, so the fields keep their documented ranges.
//   with TZ "UTC0": LocalDateTimeAt(725846400) == {1993, 1, 1, 5, 0, 0, 0}   // Fri 1 Jan 1993
LocalDateTime LocalDateTimeAt(std::time_t moment);

class SystemClockReader final : public ClockReader {
public:
    LocalDateTime Now() const override;
    std::chrono::system_clock::time_point Moment() const override;
};
