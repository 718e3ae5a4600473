#pragma once
// Working days and working hours by country. Each country's working days are the days outside
// its weekend in CLDR's week data (exact/working_days_table.cpp, made by
// tools/week/make_working_days.py): Sunday to Thursday in much of the Middle East, Saturday to
// Wednesday in Afghanistan, Monday to Saturday in India; Monday to Friday for every country
// the data names no weekend of, and for a place whose country is not known. Working hours are
// 08:00 to 17:59 of the place's own clock on its working days.
//
//   WorkingWeekOf("SA").Works(0) == true     // Sunday in Riyadh
//   WorkingWeekOf("SA").Works(5) == false    // Friday
//   WorkingWeekOf("XX") == MondayToFriday
//   IsWorkingHour(WorkingWeekOf("DE"), 1, 8) == true;  IsWorkingHour(..., 1, 18) == false

#include <cstdint>
#include <string_view>

struct WorkingWeek {
    uint8_t Days = 0; // bit 0 Sunday ... bit 6 Saturday
    // Whether `weekday` [0:6] (0 == Sunday) is a working day.
    constexpr bool Works(int weekday) const { return weekday >= 0 && weekday < 7 && (Days >> weekday & 1) != 0; }
    bool operator==(const WorkingWeek&) const = default;
};

constexpr WorkingWeek MondayToFriday {0b0111110};

// The working week of a country by its ISO 3166 code ("SA"); MondayToFriday for a code the
// data does not name, the empty code included.
WorkingWeek WorkingWeekOf(std::string_view country);

// The first hour [0:23] of the working day and the hour it ends at.
constexpr int WorkStartHour = 8;
constexpr int WorkEndHour = 18;

// Whether an hour [0:23] of `weekday` [0:6] is a working hour in that week.
constexpr bool IsWorkingHour(WorkingWeek week, int weekday, int hour)
{
    return week.Works(weekday) && hour >= WorkStartHour && hour < WorkEndHour;
}
static_assert(IsWorkingHour(MondayToFriday, 1, 8) && IsWorkingHour(MondayToFriday, 5, 17));
static_assert(!IsWorkingHour(MondayToFriday, 1, 18) && !IsWorkingHour(MondayToFriday, 0, 10));
