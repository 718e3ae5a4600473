// The clock doubles that window tests rely on: a fake clock that moves like a real one and
// a fake setter that moves it to the chosen time.
#include <gtest/gtest.h>

#include "tests/doubles/fake_clock.h"
#include "tests/doubles/fake_clock_setter.h"

namespace {

TEST(FakeClock, AdvanceCarriesIntoDaysMonthsYearsAndWeekdays)
{
    struct Case {
        LocalDateTime Start;
        int64_t Minutes;
        LocalDateTime Expected;
    };
    // Fields run year, month, day, weekday (0 is Sunday), hour, minute, second. In the last row
    // 366 days pass from Friday 1 January 1993; that year has 365, so the date is 2 January 1994,
    // and 5 + 366 = 371 is a multiple of 7, hence weekday 0.
    const Case cases[] = {
        { { 1993, 1, 4, 1, 5, 40, 9 }, 30, { 1993, 1, 4, 1, 6, 10, 9 } },
        { { 1993, 12, 31, 5, 23, 59, 0 }, 1, { 1994, 1, 1, 6, 0, 0, 0 } },
        { { 1992, 2, 28, 5, 23, 30, 0 }, 30, { 1992, 2, 29, 6, 0, 0, 0 } },
        { { 1993, 2, 28, 0, 23, 30, 0 }, 30, { 1993, 3, 1, 1, 0, 0, 0 } },
        // Saturday wraps to Sunday.
        { { 1993, 1, 2, 6, 23, 45, 0 }, 30, { 1993, 1, 3, 0, 0, 15, 0 } },
        { { 1993, 1, 1, 5, 0, 0, 0 }, -1, { 1992, 12, 31, 4, 23, 59, 0 } },
        { { 1993, 1, 1, 5, 12, 0, 0 }, 366 * 24 * 60, { 1994, 1, 2, 0, 12, 0, 0 } },
    };
    for (const Case& row : cases) {
        // Each row gets a fresh clock, so a wrong result cannot carry over into the next row.
        FakeClock clock(row.Start);
        clock.Advance(row.Minutes);
        EXPECT_EQ(clock.Now(), row.Expected) << row.Start.Year << "-" << row.Start.Month << "-" << row.Start.Day
                                             << " + " << row.Minutes;
    }
}

TEST(FakeClockSetter, AcceptingMovesTheClockToTheTimeWithSecondsZero)
{
    FakeClock clock({ 1993, 1, 1, 5, 10, 20, 33 });
    FakeClockSetter setter(&clock);
    const ClockSetOutcome outcome = AnsweredAtOnce(setter, 7, 45);
    EXPECT_TRUE(outcome.Succeeded);
    // 10:20:33 becomes 7:45:00: the date and weekday stay, and the 33 seconds are dropped.
    EXPECT_EQ(clock.Now(), (LocalDateTime { 1993, 1, 1, 5, 7, 45, 0 }));
    EXPECT_EQ(setter.Calls, (std::vector<FakeClockSetter::Call> { { 7, 45 } }));
}

TEST(FakeClockSetter, RefusingLeavesTheClockAndGivesTheReason)
{
    FakeClock clock({ 1993, 1, 1, 5, 10, 20, 33 });
    FakeClockSetter setter(&clock);
    // The refusal has to be set before the request, since the answer is taken within the next
    // call.
    setter.RefuseWith("You are not allowed to set the clock.");
    const ClockSetOutcome outcome = AnsweredAtOnce(setter, 7, 45);
    EXPECT_FALSE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, "You are not allowed to set the clock.");
    EXPECT_EQ(clock.Now(), (LocalDateTime { 1993, 1, 1, 5, 10, 20, 33 }));
    // A refused request is still recorded as a call.
    EXPECT_EQ(setter.Calls.size(), 1u);
}

}
