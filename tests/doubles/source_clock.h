#pragma once
// A clock that runs with a manual time source, to the millisecond: its moment is where it
// started plus the time the source has moved on since, and Jump() sets it as someone setting
// the computer's clock would, the source's notice of the change included. The local fields
// are the process's time zone's, so a test puts a TimeZoneGuard around it.
//
//   ScopedManualTime time;
//   SourceClock clock(time, UtcInstant(1993, 1, 1, 0, 5) + std::chrono::seconds(17));
//   time.Advance(std::chrono::seconds(43));   // clock.Now() == {1993, 1, 1, 5, 0, 6, 0} under UTC
//   clock.Jump(std::chrono::minutes(-10));    // 23:56:00 the day before, and WM_TIMECHANGE

#include <chrono>

#include "tests/doubles/manual_time_source.h"
#include "platform/core/clock_reader.h"

class SourceClock final : public ClockReader {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    SourceClock(ManualTimeSource& time, TimePoint start) : Time(time), Start(start - time.Now()) {}

    ClockSample Read() const override
    {
        const TimePoint moment = Moment();
        return {LocalDateTimeAt(std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment))),
            moment};
    }

    // The test's own views of the clock (the program reads it through Read()).
    LocalDateTime Now() const { return Read().Local; }
    TimePoint Moment() const { return Start + Time.Now(); }

    // The clock moves by `by` (negative: back) at once, and the system says so.
    void Jump(std::chrono::milliseconds by)
    {
        Start += by;
        Time.NoteClockSet();
    }

private:
    ManualTimeSource& Time;
    TimePoint Start; // the moment at the source's time 0
};
