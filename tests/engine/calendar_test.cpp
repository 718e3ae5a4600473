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
    EXPECT_EQ(DaysInMonth(2, 2100), 29);
    EXPECT_EQ(DaysInMonth(2, 1900), 29);
    EXPECT_EQ(DaysInMonth(2, 1993), 28);
}

TEST(Calendar, AFifthWeekdayThatDoesNotExistGivesZero)
{
    EXPECT_EQ(NthWeekdayOfMonth(5, 0, 2, 1993), 0);  // February 1993 has four Sundays
    EXPECT_EQ(NthWeekdayOfMonth(5, 0, 10, 1993), 31); // October 1993 has five
}

}
