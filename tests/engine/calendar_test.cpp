/*
 * Checks month lengths, weekdays and n-th weekdays in two ways. Over 1901 through 2099 the results
 * are held against std::chrono; for odd arguments NthWeekdayOfMonth is held against a plain walk
 * over the month. That walk calls DaysInMonth and DayOfWeek itself, so its answers are only as
 * good as theirs, and the comparison with std::chrono is what backs them.
 */
#include "engine/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

// The standard library's proleptic Gregorian calendar is the reference, over the years in
// which a four-year leap rule is right.
TEST(Calendar, AgreesWithTheGregorianCalendarFrom1901Through2099)
{
    for (int yearNumber = 1901; yearNumber <= 2099; ++yearNumber) {
        for (unsigned monthNumber = 1; monthNumber <= 12; ++monthNumber) {
            year_month ym = year {yearNumber} / month {monthNumber};
            unsigned days = static_cast<unsigned>((ym / last).day());
            ASSERT_EQ(DaysInMonth(static_cast<int>(monthNumber), yearNumber), static_cast<int>(days))
                << yearNumber << "-" << monthNumber;
            for (unsigned dayNumber = 1; dayNumber <= days; ++dayNumber) {
                // Going through sys_days turns the date into a weekday; c_encoding() numbers it
                // from 0 for Sunday to 6 for Saturday, which DayOfWeek has to match.
                weekday expected {sys_days {ym / day {dayNumber}}};
                ASSERT_EQ(DayOfWeek(static_cast<int>(monthNumber), static_cast<int>(dayNumber), yearNumber),
                    static_cast<int>(expected.c_encoding()))
                    << yearNumber << "-" << monthNumber << "-" << dayNumber;
            }
        }
    }
}

TEST(Calendar, NthAndLastWeekdayOfEveryMonth)
{
    for (int yearNumber = 1901; yearNumber <= 2099; ++yearNumber) {
        for (unsigned monthNumber = 1; monthNumber <= 12; ++monthNumber) {
            year_month ym = year {yearNumber} / month {monthNumber};
            for (unsigned wanted = 0; wanted < 7; ++wanted) {
                // Stops at 4: a month has at least 28 days and so holds each weekday four times,
                // while a fifth may be missing, and sys_days would then carry the date into the
                // next month.
                for (unsigned n = 1; n <= 4; ++n) {
                    year_month_day expected {sys_days {ym / weekday {wanted}[n]}};
                    ASSERT_EQ(NthWeekdayOfMonth(static_cast<int>(n), static_cast<int>(wanted),
                                  static_cast<int>(monthNumber), yearNumber),
                        static_cast<int>(static_cast<unsigned>(expected.day())));
                }
                year_month_day lastOne {sys_days {ym / weekday {wanted}[std::chrono::last]}};
                ASSERT_EQ(NthWeekdayOfMonth(LastOfMonth, static_cast<int>(wanted), static_cast<int>(monthNumber),
                              yearNumber),
                    static_cast<int>(static_cast<unsigned>(lastOne.day())));
            }
        }
    }
}

TEST(Calendar, LeapYearsHaveNoCenturyRule)
{
    // 2100 and 1900 divide by 4, so February gets 29 days here, where the Gregorian calendar has
    // 28.
    EXPECT_EQ(DaysInMonth(2, 2100), 29);
    EXPECT_EQ(DaysInMonth(2, 1900), 29);
    EXPECT_EQ(DaysInMonth(2, 1993), 28);
}

TEST(Calendar, AFifthWeekdayThatDoesNotExistGivesZero)
{
    EXPECT_EQ(NthWeekdayOfMonth(5, 0, 2, 1993), 0);  // February 1993 has four Sundays
    EXPECT_EQ(NthWeekdayOfMonth(5, 0, 10, 1993), 31); // October 1993 has five
}


// The n-th weekday found by walking the month day by day, the plain reading of its contract.
int WalkToNthWeekday(int n, int weekday, int month, int year)
{
    int found = 0;
    int last = 0;
    for (int day = 1; day <= DaysInMonth(month, year); ++day) {
        if (DayOfWeek(month, day, year) != weekday)
            continue;
        last = day;
        // Counted before the comparison, so n = 1 returns the first match. For the fifth Sunday of
        // October 1993 the matches are 3, 10, 17, 24 and 31, and 31 is returned.
        if (++found == n)
            return day;
    }
    // No count reached n. If no day matched either, last is still 0, so LastOfMonth gives 0 as
    // well.
    return n == LastOfMonth ? last : 0;
}

// Also the arguments the contract answers with 0, and months and years outside the usual ones.
TEST(Calendar, NthWeekdayAgreesWithAWalkOverTheMonthForAnyArguments)
{
    for (int yearNumber : {-401, 0, 1, 1900, 1993, 1996, 2000, 2099, 2100, 32767}) {
        for (int monthNumber = -1; monthNumber <= 14; ++monthNumber) {
            for (int wanted = -1; wanted <= 7; ++wanted) {
                for (int n = -1; n <= 9; ++n) {
                    ASSERT_EQ(NthWeekdayOfMonth(n, wanted, monthNumber, yearNumber),
                        WalkToNthWeekday(n, wanted, monthNumber, yearNumber))
                        << "n " << n << ", weekday " << wanted << ", " << yearNumber << "-" << monthNumber;
                }
            }
        }
    }
}

}
