#pragma once
// Hours and weekdays at GMT and at the locations, in whole hours and whole days. The
// minutes, and the 30 minutes of a half-hour zone, are settled by RowTimeAt.
//
// Settings flags (LocalDST, LocalHalf) count as on when greater than 0. A zone outside
// [0:23] counts as GMT and a location outside [0:180] as the empty entry.
//
// July 13, 1993, 18:05 at LocalZone 5 (GMT-5) with LocalDST on:
//   GmtHour(18, 5, 1) == 22
//   LocationHour(summer, 74, 22, HourWrap::Wrapped) == 23      // London, summer time
//   LocationWeekday(summer, 139, 2, 22) == 3                   // Tokyo is a day ahead

#include <cstdint>

#include "engine/summer_rules.h"

constexpr bool FlagOn(int flag) { return flag > 0; }

// The GMT hour [0:23] for the clock's hour [0:23], in whole hours: a half-hour zone
// is left out here. GmtHour(0, 23, 0) == 23 (midnight at GMT+1 is 23:00 GMT).
int16_t GmtHour(int hour, int localZone, int localDST);

// The GMT weekday [0:6] for the clock's weekday, hour and minute. With localHalf on the
// local zone is 30 minutes ahead of its offset and the weekday takes that into account.
// GmtWeekday(1, 0, 30, 23, 0, 0) == 0 (Monday 00:30 at GMT+1 is Sunday at GMT).
int16_t GmtWeekday(int weekday, int hour, int minute, int localZone, int localHalf, int localDST);

enum class HourWrap {
    Wrapped, // the hour of the day [0:23]
    Raw,     // without wrapping [-12:36]: below 0 the day before, above 23 the day after
};

// The location's hour from the GMT hour [0:23]: its standard offset, and one hour more
// while its summer rule is in force. Location 0 gives the GMT hour itself.
int16_t LocationHour(const SummerState& summer, int location, int gmtHour, HourWrap wrap);

// The location's weekday [0:6] at the GMT weekday and whole GMT hour.
int16_t LocationWeekday(const SummerState& summer, int location, int gmtWeekday, int gmtHour);

// What a row shows: the location's hour [0:23] and minute [0:59], and the day it falls on
// relative to the GMT day of gmtHour (-1, 0 or +1). With localHalf on the clock runs 30
// minutes ahead of the whole-hour arithmetic, so the minute borrows 30 and that borrow can
// carry back over midnight.
struct RowTime {
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t DayShift = 0;
    bool operator==(const RowTime&) const = default;
};

// At LocalZone 19 (GMT+5) with LocalHalf on, Monday 05:10 gives gmtHour 0 on Monday:
//   RowTimeAt(summer, 139, 0, 10, 1) == {8, 40, 0}   // Tokyo: 08:40 on Monday
//   RowTimeAt(summer, 1, 0, 10, 1) == {23, 40, -1}    // GMT: 23:40 on Sunday
RowTime RowTimeAt(const SummerState& summer, int location, int gmtHour, int minute, int localHalf);

// value modulo count, always in [0:count-1].
constexpr int16_t WrapInto(int value, int count)
{
    int rest = value % count;
    return static_cast<int16_t>(rest < 0 ? rest + count : rest);
}
