#pragma once
// A clock that reads what the test says. Advance() moves it like a real clock, carrying
// minutes into hours, days, months and years and keeping the weekday in step.
//
//   FakeClock clock({1993, 12, 31, 5, 23, 59, 0});   // Fri 31 Dec 1993, 23:59
//   clock.Advance(1);                                // Sat 1 Jan 1994, 00:00

#include <cstdint>

#include "platform/core/system_services.h"

class FakeClock final : public ClockReader {
public:
    explicit FakeClock(LocalDateTime time = { 1993, 1, 1, 5, 0, 0, 0 })
        : Time(time)
    {
    }

    ClockSample Read() const override
    {
        ++Reads;
        return {Time, MomentOfLocalTime(Time)};
    }

    // The local fields alone, for a test's own checks (not counted as a reading).
    LocalDateTime Now() const { return Time; }

    void Set(LocalDateTime time) { Time = time; }

    // Moves the clock by `minutes` (negative goes back); seconds stay, and the weekday is
    // recomputed from the new date.
    void Advance(int64_t minutes)
    {
        const int64_t total = DaysFromCivil(Time.Year, Time.Month, Time.Day) * MinutesPerDay
            + Time.Hour * 60 + Time.Minute + minutes;
        const int64_t days = FloorDivide(total, MinutesPerDay);
        const int64_t minuteOfDay = total - days * MinutesPerDay;
        CivilFromDays(days);
        Time.Hour = static_cast<int16_t>(minuteOfDay / 60);
        Time.Minute = static_cast<int16_t>(minuteOfDay % 60);
        // Day 0 of the count (1 Jan 1970) was a Thursday, weekday 4.
        const int64_t fromSunday = days + 4;
        Time.Weekday = static_cast<int16_t>(fromSunday - FloorDivide(fromSunday, 7) * 7);
    }

    LocalDateTime Time;
    mutable int Reads = 0; // how often the clock was read

private:
    static constexpr int64_t MinutesPerDay = 24 * 60;

    static constexpr int64_t FloorDivide(int64_t value, int64_t divisor)
    {
        return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
    }

    // Days since 1 Jan 1970 of a proleptic Gregorian date (Howard Hinnant's algorithm).
    static constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
    {
        year -= month <= 2;
        const int64_t era = FloorDivide(year, 400);
        const int64_t yearOfEra = year - era * 400;
        const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
        const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        return era * 146097 + dayOfEra - 719468;
    }

    void CivilFromDays(int64_t days)
    {
        days += 719468;
        const int64_t era = FloorDivide(days, 146097);
        const int64_t dayOfEra = days - era * 146097;
        const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
        const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
        Time.Year = static_cast<int16_t>(yearOfEra + era * 400 + (month <= 2));
        Time.Month = static_cast<int16_t>(month);
        Time.Day = static_cast<int16_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    }
};
