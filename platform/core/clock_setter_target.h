#pragma once
// The moment a clock setter aims at: today's local date at hour:minute:00.

#include <cstdint>
#include <ctime>
#include <optional>

// The time_t of the local calendar day that holds `now`, at hour [0:23] : minute [0:59] : 00
// under the process's time zone, with summer time decided for that moment (not taken over
// from `now`). Empty for an hour or minute out of range, or when the C library cannot
// represent the moment.
//   with TZ "JST-9": TodayAt(725918400 /* 1993-01-02 05:00 JST */, 23, 30)
//                    == 725985000 /* 1993-01-02 23:30 JST */
std::optional<std::time_t> TodayAt(std::time_t now, int16_t hour, int16_t minute);

// The time_t of this moment, as time(nullptr) reads it.
std::time_t CurrentEpochTime();

// The same moment as microseconds since the epoch (UTC), as the time service takes it.
constexpr int64_t MicrosecondsSinceEpoch(std::time_t moment) { return static_cast<int64_t>(moment) * 1'000'000; }
