#include "engine/hour_arithmetic.h"

#include <gtest/gtest.h>

namespace {

constexpr int Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Saturday = 6;
constexpr int Greenwich = 1, Auckland = 8, London = 74, NewYork = 100, Tokyo = 139, Sydney = 134;
constexpr int GmtPlus12 = 168, GmtMinus12 = 180;

SummerState SummerOn(int year, int month, int day)
{
    SummerState summer = BuildSummerPeriods(static_cast<int16_t>(year));
    UpdateSummerFlags(summer, month, day, year);
    return summer;
}

TEST(HourArithmetic, GmtHour)
{
    struct Case {
        int Hour, LocalZone, LocalDST, Expected;
    };
    const Case cases[] = {
        {0, 23, 0, 23},  // midnight at GMT+1
        {23, 12, 0, 11}, // 23:00 at GMT-12
        {0, 0, 1, 23},   // summer time takes the hour back over midnight
        {18, 5, 1, 22},
        {12, 13, 0, 1},  // GMT+11
        {0, 2, 2, 1},    // a flag above 1 is on
        {0, 0, -1, 0},   // a negative flag is off
        {5, 24, 0, 5},   // zones outside the list count as GMT
        {5, -1, 0, 5},
        {5, 32767, 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GmtHour(c.Hour, c.LocalZone, c.LocalDST), c.Expected)
            << c.Hour << " at zone " << c.LocalZone << " dst " << c.LocalDST;
}

TEST(HourArithmetic, GmtWeekday)
{
    struct Case {
        int Weekday, Hour, Minute, LocalZone, LocalHalf, LocalDST, Expected;
    };
    const Case cases[] = {
        {Monday, 0, 30, 23, 0, 0, Sunday},    // GMT+1
        {Saturday, 20, 0, 5, 0, 1, Sunday},   // GMT-5 on summer time
        {Saturday, 23, 0, 12, 0, 0, Sunday},  // GMT-12: Saturday wraps to Sunday
        {Sunday, 0, 30, 0, 0, 0, Sunday},
        {Monday, 5, 10, 19, 1, 0, Sunday},    // GMT+5:30: 23:40 on Sunday at GMT
        {Monday, 5, 40, 19, 1, 0, Monday},    // 00:10 on Monday at GMT
        {Sunday, 0, 10, 0, 1, 0, Saturday},   // the half hour takes the day back
        {Sunday, 0, 10, 0, 1, 1, Saturday},   // summer time and half hour together
        {Monday, 0, 30, 99, 0, 0, Monday},    // zone outside the list counts as GMT
    };
    for (const Case& c : cases)
        EXPECT_EQ(GmtWeekday(c.Weekday, c.Hour, c.Minute, c.LocalZone, c.LocalHalf, c.LocalDST), c.Expected)
            << "day " << c.Weekday << " " << c.Hour << ":" << c.Minute << " zone " << c.LocalZone;
}

TEST(HourArithmetic, LocationHourAndWeekday)
{
    struct Case {
        SummerState Summer;
        int Location, GmtWeekday, GmtHour;
        int Wrapped, Raw, Weekday;
    };
    const SummerState january15 = SummerOn(1993, 1, 15);
    const SummerState july13 = SummerOn(1993, 7, 13);
    const Case cases[] = {
        {january15, Auckland, Wednesday, 12, 1, 25, Thursday}, // 12 + 12 + 1 (summer)
        {january15, London, Wednesday, 12, 12, 12, Wednesday},
        {july13, London, Tuesday, 22, 23, 23, Tuesday},        // summer time
        {july13, Tokyo, Tuesday, 22, 7, 31, Wednesday},
        {july13, Sydney, Tuesday, 22, 8, 32, Wednesday},       // winter in Sydney
        {july13, NewYork, Tuesday, 2, 22, -2, Monday},         // -5 + 1
        {july13, GmtMinus12, Sunday, 5, 17, -7, Saturday},     // Sunday wraps back to Saturday
        {july13, 0, Tuesday, 9, 9, 9, Tuesday},                // the empty entry is GMT
        {july13, 181, Tuesday, 9, 9, 9, Tuesday},              // so is a location outside the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Location);
        EXPECT_EQ(LocationHour(c.Summer, c.Location, c.GmtHour, HourWrap::Wrapped), c.Wrapped);
        EXPECT_EQ(LocationHour(c.Summer, c.Location, c.GmtHour, HourWrap::Raw), c.Raw);
        EXPECT_EQ(LocationWeekday(c.Summer, c.Location, c.GmtWeekday, c.GmtHour), c.Weekday);
    }
}

// The time a row shows and the day it falls on, relative to the GMT day.
TEST(HourArithmetic, RowTimeCarriesTheHalfHourBorrowIntoTheDay)
{
    struct Case {
        int Location, GmtHour, Minute, LocalHalf;
        RowTime Expected;
    };
    // January 4, 1993; at GMT+5:30 05:10 on the clock is 23:40 the day before at GMT, whole
    // hours give GMT hour 0 and the borrow takes 30 minutes off.
    const Case cases[] = {
        {Tokyo, 0, 10, 1, {8, 40, 0}},
        {NewYork, 0, 10, 1, {18, 40, -1}},
        {Greenwich, 0, 10, 1, {23, 40, -1}},
        {Greenwich, 0, 40, 1, {0, 10, 0}},
        {Greenwich, 0, 30, 1, {0, 0, 0}},
        {GmtPlus12, 12, 10, 1, {23, 40, 0}}, // hour 24 is the next day, the borrow takes it back
        {Greenwich, 0, 10, -1, {0, 10, 0}},  // a negative flag is off
        {NewYork, 0, 5, 0, {19, 5, -1}},
        {Auckland, 12, 5, 0, {1, 5, 1}},     // 12 + 12 + 1 (summer) = 25: 01:05 the next day
    };
    const SummerState january4 = SummerOn(1993, 1, 4);
    for (const Case& c : cases) {
        RowTime got = RowTimeAt(january4, c.Location, c.GmtHour, c.Minute, c.LocalHalf);
        EXPECT_EQ(got, c.Expected) << c.Location << " at " << c.GmtHour << ":" << c.Minute << " -> " << got.Hour
                                   << ":" << got.Minute << " shift " << got.DayShift;
    }
}

}
