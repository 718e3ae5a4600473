#pragma once
// Reads the computer's local date and time from the C library (the TZ rules in force).

#include <chrono>
#include <ctime>

#include "platform/core/system_services.h"

// The local calendar fields of `moment` under the process's time zone, weekday 0 == Sunday.
// A leap second (tm_sec 60) reads as second 59, so the fields keep their documented ranges.
//   with TZ "UTC0": LocalDateTimeAt(725846400) == {1993, 1, 1, 5, 0, 0, 0}   // Fri 1 Jan 1993
LocalDateTime LocalDateTimeAt(std::time_t moment);

class SystemClockReader final : public ClockReader {
public:
    ClockSample Read() const override;
};

// How far after the minute turn a timer for it is due: late enough that a reading taken when
// it fires is in the new minute, early enough that no one sees the old one.
constexpr std::chrono::milliseconds MinuteTurnMargin {5};

// The time from `now` until MinuteTurnMargin past the clock's next minute turn, [6:60005] ms;
// a timer of that length shows the new minute as it begins, whenever it was started. The
// minutes of every zone in use today begin on the minutes of GMT.
//   UntilNextMinuteTurn(12:00:59.900) == 105 ms
//   UntilNextMinuteTurn(12:01:00.000) == 60005 ms
//   UntilNextMinuteTurn(12:01:00.003) == 60002 ms   // just past the turn: the next one
std::chrono::milliseconds UntilNextMinuteTurn(std::chrono::system_clock::time_point now);

// How long before a minute turn the clock's timer first wakes. The kernel lets a wait end late
// by about a thousandth of its length (60 ms on a minute's wait), so a long wait ends this
// early and a second, short one (a millisecond's slack) is due at the turn itself.
constexpr std::chrono::milliseconds MinuteTurnApproach {1000};

// The wait for the clock's next timer from `now`, [6:59005] ms: to MinuteTurnApproach before
// the next turn while that is more than two approaches away, else to the turn itself
// (UntilNextMinuteTurn). Two wakes a minute; only the second one finds a new minute.
//   UntilNextClockWake(12:00:17.250) == 41755 ms   // wakes at 12:00:59.005
//   UntilNextClockWake(12:00:59.005) == 1000 ms    // the turn, 12:01:00.005
//   UntilNextClockWake(12:00:58.500) == 1505 ms    // near enough: the turn
//   UntilNextClockWake(12:01:00.005) == 59000 ms
std::chrono::milliseconds UntilNextClockWake(std::chrono::system_clock::time_point now);
