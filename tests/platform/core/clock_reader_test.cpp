#include "platform/core/clock_reader.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/doubles/utc_moment.h"
#include "tests/doubles/time_zone_guard.h"

namespace {


TEST(LocalDateTimeAt, ReadsTheLocalCalendarOfTheZoneInForce)
{
    struct Case {
        const char* Zone;
        std::time_t Moment;
        LocalDateTime Expected;
    };
    const Case cases[] = {
        { "UTC0", UtcMoment(1993, 1, 1, 0, 0, 0), { 1993, 1, 1, 5, 0, 0, 0 } },
        { "UTC0", UtcMoment(1993, 12, 31, 23, 59, 59), { 1993, 12, 31, 5, 23, 59, 59 } },
        // East of Greenwich the local date is already the next day ...
        { "JST-9", UtcMoment(1993, 1, 1, 20, 0, 0), { 1993, 1, 2, 6, 5, 0, 0 } },
        // ... west of it still the previous day and year.
        { "HST10", UtcMoment(1993, 1, 1, 5, 0, 0), { 1992, 12, 31, 4, 19, 0, 0 } },
        // Summer time counts: 16:30 UTC is 12:30 EDT on Sunday 4 July 1993.
        { "EST5EDT,M4.1.0,M10.5.0", UtcMoment(1993, 7, 4, 16, 30, 15), { 1993, 7, 4, 0, 12, 30, 15 } },
        { "EST5EDT,M4.1.0,M10.5.0", UtcMoment(1993, 1, 4, 16, 30, 15), { 1993, 1, 4, 1, 11, 30, 15 } },
    };
    for (const Case& row : cases) {
        TimeZoneGuard zone(row.Zone);
        EXPECT_EQ(LocalDateTimeAt(row.Moment), row.Expected) << row.Zone << " at " << row.Moment;
    }
}

// The machine's clock to the second, as the reader reads it. (time() reads the kernel's coarse
// clock, which may still show the last second a few milliseconds after the precise one turned.)
namespace {
std::time_t PreciseSecondsNow()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}
}

TEST(SystemClockReader, ReadsTheMachinesClockNow)
{
    TimeZoneGuard zone("JST-9");
    const std::time_t before = PreciseSecondsNow();
    const ClockSample now = SystemClockReader().Read();
    const std::time_t after = PreciseSecondsNow();
    // A second may turn between the readings; the reading's moment lies between them, and its
    // local fields are those of its own moment's second, never of the next.
    const std::time_t second = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(now.Moment));
    EXPECT_GE(second, before);
    EXPECT_LE(second, after);
    EXPECT_EQ(now.Local, LocalDateTimeAt(second));
    EXPECT_GE(now.Local.Year, 2020);
}

TEST(UntilNextMinuteTurn, IsTheRestOfTheMinuteAndAFewMilliseconds)
{
    using std::chrono::milliseconds;
    const auto at = [](int year, int hour, int minute, int millisecond) {
        return std::chrono::system_clock::time_point(UtcInstant(year, 1, 1, hour, minute)) + milliseconds(millisecond);
    };
    struct Case {
        std::chrono::system_clock::time_point Now;
        milliseconds Expected;
        const char* Sentence;
    };
    const Case cases[] = {
        {at(2026, 12, 0, 59900), milliseconds(105), "at 59.9 seconds: the turn and the margin"},
        {at(2026, 12, 1, 0), milliseconds(60005), "at the turn itself: the next one"},
        {at(2026, 12, 1, 3), milliseconds(60002), "just past the turn: the next one"},
        {at(2026, 12, 1, 4), milliseconds(60001), "a tick that came early by a millisecond"},
        {at(2026, 12, 0, 59999), milliseconds(6), "the shortest wait"},
        {at(2026, 12, 0, 17250), milliseconds(42755), "within the minute"},
        {at(1969, 23, 59, 30000), milliseconds(30005), "before 1970 too"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UntilNextMinuteTurn(c.Now), c.Expected) << c.Sentence;
    static_assert(MinuteTurnMargin > milliseconds(0) && MinuteTurnMargin < milliseconds(100));
}

// A long wait ends a second before the turn and a short one then meets it, so no wait that
// ends at a turn is longer than two seconds (its timer slack two milliseconds), and no minute
// takes more than two wakes.
TEST(UntilNextClockWake, WakesASecondBeforeTheTurnAndThenAtIt)
{
    using std::chrono::milliseconds;
    const auto at = [](int minute, int millisecond) {
        return std::chrono::system_clock::time_point(UtcInstant(2026, 1, 1, 12, minute)) + milliseconds(millisecond);
    };
    struct Case {
        std::chrono::system_clock::time_point Now;
        milliseconds Expected;
        const char* Sentence;
    };
    const Case cases[] = {
        {at(0, 17250), milliseconds(41755), "within the minute: a second before the turn"},
        {at(1, 5), milliseconds(59000), "at the tick of the turn: a second before the next"},
        {at(0, 59005), milliseconds(1000), "the first wake on time: the turn itself"},
        {at(0, 59064), milliseconds(941), "the first wake 59 ms late: still the turn"},
        {at(0, 58005), milliseconds(2000), "two seconds off: the turn"},
        {at(0, 58004), milliseconds(1001), "just over two seconds: first a second before"},
        {at(0, 59999), milliseconds(6), "the shortest wait"},
        {at(1, 0), milliseconds(59005), "at the turn itself: the longest wait"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UntilNextClockWake(c.Now), c.Expected) << c.Sentence;

    // Followed wake by wake from any moment, the wakes meet each turn and come twice a minute.
    for (int start = 0; start < 60000; start += 997) {
        auto now = at(0, start);
        int wakes = 0;
        while (now < at(3, 5)) {
            now += UntilNextClockWake(now);
            ++wakes;
        }
        EXPECT_EQ(now, at(3, 5)) << "from " << start << " ms into the minute";
        EXPECT_LE(wakes, 6) << "from " << start << " ms into the minute";
    }
}

}
