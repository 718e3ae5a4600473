#include "exact/working_days.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// One case per country: its working days, Sunday first, as a line of seven marks.
struct WeekCase {
    std::string_view Country;
    std::string_view Days; // "SMTWTFS": a letter where the day is a working day, '.' where not
};

constexpr WeekCase WeekCases[] = {
    {"SA", "SMTWT.."}, // Saudi Arabia: Friday and Saturday off
    {"IL", "SMTWT.."},
    {"EG", "SMTWT.."},
    {"AE", ".MTWTF."}, // the Emirates moved to a Saturday-Sunday weekend, as the data has it
    {"IR", "SMTWT.S"}, // Iran: Friday alone off
    {"AF", "SMTW..S"}, // Afghanistan: Thursday and Friday off
    {"IN", ".MTWTFS"}, // India: Sunday alone off
    {"US", ".MTWTF."},
    {"DE", ".MTWTF."},
    {"XX", ".MTWTF."}, // a code the data does not name
    {"", ".MTWTF."},   // a place of unknown country
    {"sa", ".MTWTF."}, // codes are upper case: a lower-case one is no code of the data
};

}

TEST(WorkingDays, EachCountryWorksOnTheDaysOutsideItsWeekend)
{
    for (const WeekCase& test : WeekCases) {
        const WorkingWeek week = WorkingWeekOf(test.Country);
        std::string days;
        for (int weekday = 0; weekday < 7; ++weekday)
            days += week.Works(weekday) ? "SMTWTFS"[weekday] : '.';
        EXPECT_EQ(days, test.Days) << "country \"" << test.Country << "\"";
    }
}

TEST(WorkingDays, WorkingHoursAreEightToSixOnWorkingDaysOnly)
{
    const WorkingWeek riyadh = WorkingWeekOf("SA");
    const struct {
        WorkingWeek Week;
        int Weekday;
        int Hour;
        bool Working;
    } cases[] = {
        {MondayToFriday, 1, 7, false}, // Monday, the hour before
        {MondayToFriday, 1, 8, true},  // the first hour
        {MondayToFriday, 3, 12, true},
        {MondayToFriday, 5, 17, true}, // Friday, the last hour
        {MondayToFriday, 5, 18, false},
        {MondayToFriday, 6, 10, false}, // Saturday
        {riyadh, 0, 10, true},          // Sunday in Riyadh
        {riyadh, 5, 10, false},         // Friday in Riyadh
        {MondayToFriday, 7, 10, false}, // no weekday
        {MondayToFriday, -1, 10, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(IsWorkingHour(test.Week, test.Weekday, test.Hour), test.Working)
            << "weekday " << test.Weekday << " hour " << test.Hour;
}
