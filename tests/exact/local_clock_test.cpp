/*
 * Converts between instants and local clock readings in both directions, with the zone set by a
 * guard at the start of each test so that the results do not hang on the computer's own zone. The
 * cases gather around the changes to and from summer time, where a reading can be skipped or come
 * twice.
 */
#include <gtest/gtest.h>

#include "tests/doubles/time_zone_guard.h"
#include "exact/local_clock.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::hours;
using std::chrono::minutes;

TEST(LocalClock, ReadsTheSystemZoneWithItsSummerTime)
{
    TimeZoneGuard sydney("Australia/Sydney");
    // 2026-04-04 15:59 UTC is 02:59 summer time on Sunday April 5; a minute later 02:00 standard.
    LocalClock summer = LocalClockAt(std::chrono::sys_days {2026y / 4 / 4} + hours(15) + minutes(59));
    // The fourth field is the weekday, counted from Sunday as 0.
    EXPECT_EQ(summer.Reading, (ClockReading {2026, 4, 5, 0, 2, 59}));
    EXPECT_TRUE(summer.SummerTime);
    EXPECT_EQ(summer.UtcOffset, hours(11));
    // One minute after 02:59 the reading is 02:00, as 16:00 UTC plus 10 hours; only the flag and
    // the offset tell this hour from the one before.
    LocalClock standard = LocalClockAt(std::chrono::sys_days {2026y / 4 / 4} + hours(16));
    EXPECT_EQ(standard.Reading, (ClockReading {2026, 4, 5, 0, 2, 0}));
    EXPECT_FALSE(standard.SummerTime);
    EXPECT_EQ(standard.UtcOffset, hours(10));
}

TEST(LocalClock, LocalInstantFindsTheMomentOfAReading)
{
    TimeZoneGuard newYork("America/New_York");
    struct Case {
        ClockReading Reading;
        std::optional<std::chrono::sys_seconds> Moment;
    };
    // Each moment is the reading plus the offset then in force: 01:59 on March 8 is still 5 hours
    // behind UTC, so 06:59, while 03:00 is 4 behind, so 07:00, a minute later.
    const Case cases[] = {
        {{2026, 7, 1, 3, 12, 0}, std::chrono::sys_days {2026y / 7 / 1} + hours(16)},
        {{2026, 3, 8, 0, 1, 59}, std::chrono::sys_days {2026y / 3 / 8} + hours(6) + minutes(59)},
        {{2026, 3, 8, 0, 2, 30}, std::nullopt},                           // skipped
        {{2026, 3, 8, 0, 3, 0}, std::chrono::sys_days {2026y / 3 / 8} + hours(7)},
        {{2026, 11, 1, 0, 1, 30}, std::chrono::sys_days {2026y / 11 / 1} + hours(5) + minutes(30)}, // twice: the first
        // Beyond what a time point of nanoseconds holds, the zone's closing rule still applies.
        {{2262, 4, 12, 6, 0, 0}, std::chrono::sys_days {2262y / 4 / 12} + hours(4)},
        {{1, 1, 1, 1, 0, 0}, std::chrono::sys_days {1y / 1 / 1} + hours(4) + minutes(56) + std::chrono::seconds(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Reading.Month << "/" << c.Reading.Day << " " << c.Reading.Hour << ":"
                                        << c.Reading.Minute);
        auto moment = LocalInstant(c.Reading);
        // Both must be present or both absent, so the check of one below covers the other.
        ASSERT_EQ(moment.has_value(), c.Moment.has_value());
        if (moment) {
            EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(*moment), *c.Moment);
        }
    }
}

}
