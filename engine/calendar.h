#pragma once
// Calendar arithmetic on the clock's own values: month [1:12], day [1:31], four-digit year,
// weekday [0:6] with 0 == Sunday.
//
//   DayOfWeek(1, 1, 1993) == 5                 // a Friday
//   NthWeekdayOfMonth(7, 0, 10, 1993) == 31    // the last Sunday of October 1993

#include <cstdint>

// 28..31. Every fourth year is a leap year, with no century rule: this agrees with the
// Gregorian calendar from 1901 through 2099 (2100 counts as a leap year).
constexpr int16_t DaysInMonth(int month, int year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return year % 4 == 0 ? 29 : 28;
    default:
        return 30;
    }
}

// 0..6, 0 == Sunday: the Gregorian weekday congruence in Zeller's form. The year is counted
// from March, so January and February belong to the year before; every division truncates.
constexpr int16_t DayOfWeek(int month, int day, int year)
{
    if (month < 3) {
        month += 10;
        year -= 1;
    } else {
        month -= 2;
    }
    int century = year / 100;
    int yearOfCentury = year % 100;
    int weekday = (day + (26 * month - 2) / 10 + yearOfCentury + yearOfCentury / 4 + century / 4 - 2 * century) % 7;
    if (weekday < 0)
        weekday += 7;
    return static_cast<int16_t>(weekday);
}

constexpr int LastOfMonth = 7; // the n of NthWeekdayOfMonth that asks for the last one

// The day of the month of the n-th given weekday: n 1..4 picks that one, n == 7 the last.
// Every month has at least four of each weekday, so n 1..4 and 7 always find a day; any
// other n that finds none (n 5 in a month with four, n <= 0, n 6, n above 7, or a weekday
// outside [0:6]) gives 0.
constexpr int16_t NthWeekdayOfMonth(int n, int weekday, int month, int year)
{
    constexpr int DaysPerWeek = 7;
    constexpr int MostInAMonth = 5; // no month holds a weekday six times
    if (weekday < 0 || weekday >= DaysPerWeek)
        return 0;
    if (n != LastOfMonth && (n < 1 || n > MostInAMonth))
        return 0;
    // Consecutive days have consecutive weekdays, so the weekday of the 1st places them all.
    int first = 1 + (weekday - DayOfWeek(month, 1, year) + DaysPerWeek) % DaysPerWeek;
    int days = DaysInMonth(month, year);
    if (n == LastOfMonth)
        return static_cast<int16_t>(first + (days - first) / DaysPerWeek * DaysPerWeek);
    int day = first + (n - 1) * DaysPerWeek;
    return day <= days ? static_cast<int16_t>(day) : int16_t {0};
}

static_assert(DayOfWeek(1, 1, 1993) == 5);
static_assert(DayOfWeek(2, 29, 2000) == 2);
static_assert(DaysInMonth(2, 1993) == 28 && DaysInMonth(2, 1996) == 29 && DaysInMonth(2, 2000) == 29);
static_assert(NthWeekdayOfMonth(1, 0, 4, 1993) == 4);
static_assert(NthWeekdayOfMonth(7, 0, 10, 1993) == 31);
static_assert(NthWeekdayOfMonth(4, 0, 10, 1993) == 24);
