// What a user may type to go to a moment in the planner, and the one line a text that cannot
// be read gets instead.

#include <gtest/gtest.h>

#include "exact/typed_moment.h"

namespace {

// Runs ReadTypedMoment over two tables, one of texts it accepts and one of texts it refuses. An
// accepted text leaves Error empty and fills Date, Time or both, with nullopt for the part not
// typed. A refused text gives its exact message and neither part.
TEST(ReadTypedMoment, ReadsADateATimeOrBoth)
{
    // The rows pin the turn of the twelve-hour clock: 9:45 p.m. becomes 21:45, 12 a.m. becomes
    // 0:00 and 12:30 PM stays 12:30. A bare 9 reads as 9:00, and 2028-02-29 passes because 2028 is
    // a leap year.
    const struct {
        const char* Text;
        std::optional<TypedDate> Date;
        std::optional<TypedTime> Time;
    } cases[] = {
        {"2027-03-28 9:45 a.m.", TypedDate {2027, 3, 28}, TypedTime {9, 45}},
        {"2027-03-28 9:45 p.m.", TypedDate {2027, 3, 28}, TypedTime {21, 45}},
        {"2027-3-8 21:45", TypedDate {2027, 3, 8}, TypedTime {21, 45}},
        {"  2027-03-28  ", TypedDate {2027, 3, 28}, std::nullopt},
        {"9:45", std::nullopt, TypedTime {9, 45}},
        {"09:45", std::nullopt, TypedTime {9, 45}},
        {"9", std::nullopt, TypedTime {9, 0}},
        {"12 a.m.", std::nullopt, TypedTime {0, 0}},
        {"12:30 PM", std::nullopt, TypedTime {12, 30}},
        {"7pm", std::nullopt, TypedTime {19, 0}},
        {"7:05a", std::nullopt, TypedTime {7, 5}},
        {"0:00", std::nullopt, TypedTime {0, 0}},
        {"23:59", std::nullopt, TypedTime {23, 59}},
        {"1-01-01 0:00", TypedDate {1, 1, 1}, TypedTime {0, 0}},
        {"9999-12-31 23:59", TypedDate {9999, 12, 31}, TypedTime {23, 59}},
        {"2028-02-29", TypedDate {2028, 2, 29}, std::nullopt},
    };
    for (const auto& c : cases) {
        const TypedMoment typed = ReadTypedMoment(c.Text);
        EXPECT_EQ(typed.Error, "") << c.Text;
        EXPECT_EQ(typed.Date, c.Date) << c.Text;
        EXPECT_EQ(typed.Time, c.Time) << c.Text;
    }
}

TEST(ReadTypedMoment, RefusesWhatCannotBeReadWithOneLine)
{
    // The message depends on how far the text could be read. 9:5 has one minute digit and gets the
    // general hint, while 9:60 has the right shape and is itself named as no time of day.
    const struct {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"", "Type a date as 2027-03-28, a time as 9:45 a.m. or 21:45, or both."},
        {"tomorrow", "Type a date as 2027-03-28, a time as 9:45 a.m. or 21:45, or both."},
        {"9:5", "Type a date as 2027-03-28, a time as 9:45 a.m. or 21:45, or both."},
        {"9:45 o'clock", "Type a date as 2027-03-28, a time as 9:45 a.m. or 21:45, or both."},
        {"2027/03/28", "Type a date as 2027-03-28, a time as 9:45 a.m. or 21:45, or both."},
        {"2027-02-30", "2027-02-30 is not a date."},
        {"2027-13-01 9:00", "2027-13-01 is not a date."},
        {"2027-02-29", "2027-02-29 is not a date."},
        {"0-01-01", "Dates from 0001-01-01 to 9999-12-31 can be planned."},
        {"10000-01-01", "Dates from 0001-01-01 to 9999-12-31 can be planned."},
        {"24:00", "24:00 is not a time of day."},
        {"9:60", "9:60 is not a time of day."},
        {"13:00 p.m.", "13:00 p.m. is not a time: with a.m. and p.m. the hours go from 1 to 12."},
        {"0 a.m.", "0 a.m. is not a time: with a.m. and p.m. the hours go from 1 to 12."},
    };
    for (const auto& c : cases) {
        const TypedMoment typed = ReadTypedMoment(c.Text);
        EXPECT_EQ(typed.Error, c.Error) << c.Text;
        // Neither part is handed over even when one reads well, as the 9:00 in "2027-13-01 9:00"
        // does.
        EXPECT_FALSE(typed.Date) << c.Text;
        EXPECT_FALSE(typed.Time) << c.Text;
    }
}

}
