#pragma once
// The computer's own local time at a moment, under the system's time zone (the TZ rules in
// force, else /etc/localtime), as the C library knows it: the same zone the clock reader
// and the clock setter use, so the local line always agrees with the computer's clock.
//
// Any moment of years 1 to 9999 (64-bit time_t).
//
// With TZ "America/New_York":
//   LocalClockAt(2026-03-08 06:59 UTC) == {{2026, 3, 8, 0, 1, 59}, false, -5 h}
//   LocalClockAt(2026-03-08 07:00 UTC) == {{2026, 3, 8, 0, 3, 0}, true, -4 h}

#include <chrono>
#include <optional>

#include "engine/display_texts.h"
#include "exact/exact_moment.h"

struct LocalClock {
    ClockReading Reading;           // local date and time, weekday 0 == Sunday
    bool SummerTime = false;        // the zone file marks the moment as summer time (tm_isdst)
    std::chrono::seconds UtcOffset; // local time minus GMT, summer time included
};

LocalClock LocalClockAt(ExactMoment moment);

// For the summer-time indicator in exact mode: the local zone is ahead of its standard time
// (LocalZoneAt in system_zone.h; a zone file's "negative summer time" counts as standard).
bool LocalZoneIsOnSummerTime(ExactMoment moment);

// The moment at which the local clock shows the reading (its weekday is not used). When the
// local zone puts its clocks back and the reading occurs twice, the earlier moment; empty
// when the reading never occurs (the hour skipped when the clocks go forward).
//   with TZ "America/New_York": LocalInstant({2026, 3, 8, 0, 2, 30}) is empty
std::optional<std::chrono::sys_seconds> LocalInstant(const ClockReading& reading);
