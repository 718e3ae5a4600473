/*
 * Checks the short texts the window shows: clock times, dates, weekday names and two-digit
 * numbers. The format functions write into a text object handed in by the caller, so several tests
 * start with an old text in it to show that it is replaced. Row times take one step more:
 * RowTimeAt turns the GMT hour into the place's time, and that result goes through the same
 * formatter as the caption.
 */
#include "engine/time_texts.h"

#include <gtest/gtest.h>

#include "engine/hour_arithmetic.h"

namespace {

TEST(TimeTexts, ClockTimes)
{
    struct Case {
        TimeTextKind Kind;
        int TimeFormat, Hour, Minute;
        std::string_view Expected;
    };
    // On the 12-hour clock hour 0 reads 12 a.m. and a one-digit hour is padded with a blank, which
    // keeps the width constant. The 24-hour clock pads with a zero and adds "hrs". Format values
    // other than 12 and 24, such as 0 and 11, give the zero-padded digits with no ending.
    const Case cases[] = {
        {TimeTextKind::Caption, 12, 0, 0, "12:00 a.m."},
        {TimeTextKind::Caption, 12, 0, 59, "12:59 a.m."},
        {TimeTextKind::Caption, 12, 9, 5, " 9:05 a.m."},
        {TimeTextKind::Caption, 12, 11, 59, "11:59 a.m."},
        {TimeTextKind::Caption, 12, 12, 0, "12:00 p.m."},
        {TimeTextKind::Caption, 12, 13, 10, " 1:10 p.m."},
        {TimeTextKind::Caption, 12, 23, 59, "11:59 p.m."},
        {TimeTextKind::Caption, 24, 0, 10, "00:10 hrs"},
        {TimeTextKind::Caption, 24, 9, 5, "09:05 hrs"},
        {TimeTextKind::Caption, 24, 23, 45, "23:45 hrs"},
        {TimeTextKind::Caption, 0, 9, 7, "09:07"},
        {TimeTextKind::Caption, 11, 12, 30, "12:30"},
        {TimeTextKind::LocalLine, 12, 9, 5, "Local:  9:05 a.m."},
        {TimeTextKind::LocalLine, 24, 0, 10, "Local: 00:10 hrs"},
        {TimeTextKind::LocalLine, 0, 9, 7, "Local: 09:07"},
    };
    for (const Case& c : cases) {
        TimeText text("stale");
        FormatTimeText(c.Kind, c.TimeFormat, c.Hour, c.Minute, text);
        EXPECT_EQ(text.View(), c.Expected) << c.TimeFormat << " " << c.Hour << ":" << c.Minute;
    }
}

// A row's text is its place's time (from the GMT hour, see RowTimeAt) written as the caption
// writes a time.
TEST(TimeTexts, RowTimes)
{
    // The flags must be set for the date before RowTimeAt uses them. On July 13, 1993 London's
    // rule is in force, so GMT 22:05 becomes 23:05.
    SummerState summer = BuildSummerPeriods(1993);
    UpdateSummerFlags(summer, 7, 13, 1993);
    struct Case {
        int TimeFormat, Location, GmtHour, Minute, LocalHalf;
        std::string_view Expected;
    };
    // Tokyo wraps past midnight: 22 + 9 = 31, less 24 is 7. With the local half hour on, the GMT
    // row goes back 30 minutes from 0:10 to 23:40.
    const Case cases[] = {
        {12, 139, 22, 5, 0, " 7:05 a.m."},
        {24, 74, 22, 5, 0, "23:05 hrs"},
        {24, 1, 0, 10, 1, "23:40 hrs"},
    };
    for (const Case& c : cases) {
        const RowTime row = RowTimeAt(summer, c.Location, c.GmtHour, c.Minute, c.LocalHalf);
        TimeText text;
        FormatTimeText(TimeTextKind::Caption, c.TimeFormat, row.Hour, row.Minute, text);
        EXPECT_EQ(text.View(), c.Expected) << c.Location;
    }
}

TEST(TimeTexts, Dates)
{
    struct Case {
        int Weekday, Month, Day, Year;
        std::string_view Expected;
    };
    // The weekday is taken as given and not checked against the date: September 5, 2000 was a
    // Tuesday, yet weekday 0 prints "Sun". The day is cut to five characters, so -32768 becomes
    // -3276, and a weekday or month out of range prints no name.
    const Case cases[] = {
        {5, 1, 1, 1993, "Fri / Jan 1, 1993"},
        {5, 12, 31, 1993, "Fri / Dec 31, 1993"},
        {0, 9, 5, 2000, "Sun / Sep 5, 2000"},
        {6, 2, 29, 2032, "Sat / Feb 29, 2032"},
        // No clock reports these; they still make a text of bounded size.
        {3, 6, -32768, 32767, "Wed / Jun -3276, 32767"},
        {7, 13, 1, -1, "  1, -1"},
    };
    for (const Case& c : cases) {
        DateText text("stale");
        FormatDateText(c.Weekday, c.Month, c.Day, c.Year, text);
        EXPECT_EQ(text.View(), c.Expected);
    }
}

TEST(TimeTexts, WeekdayNamesAndTwoDigitTexts)
{
    constexpr std::string_view names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    WeekdayText text;
    for (int weekday = 0; weekday < 7; ++weekday) {
        WeekdayName(weekday, text);
        EXPECT_EQ(text.View(), names[weekday]);
    }
    // The text still holds a name from the loop above, so an out-of-range weekday has to clear it.
    for (int weekday : {-1, 7, 32767}) {
        WeekdayName(weekday, text);
        EXPECT_EQ(text.View(), "") << weekday;
    }
    EXPECT_EQ(TwoDigitText(0), "00");
    EXPECT_EQ(TwoDigitText(9), "09");
    // Only 0 to 9 are shown to get a text; 10 is already outside the range and gives an empty one.
    EXPECT_EQ(TwoDigitText(10), "");
    EXPECT_EQ(TwoDigitText(-1), "");
}

}
