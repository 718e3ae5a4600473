// The closing rules of zone files: which texts are rules, and the clock a rule gives around its
// changes, for each form of date and time the rules are written in.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "exact/posix_zone_rule.h"
#include "tests/doubles/utc_moment.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;

TEST(PosixZoneRule, TextsThatAreRulesAndTextsThatAreNot)
{
    const struct {
        const char* Text;
        bool Rule;
    } cases[] = {
        {"UTC0", true},
        {"<+0545>-5:45", true},
        {"EST5EDT,M3.2.0,M11.1.0", true},
        {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", true},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", true},
        {"EST5EDT,0/0,J365/25", true},
        {"XXX3EDT4,J60/167,300/-167", true},
        {"EST5EDT", true},                     // the United States' dates
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", true},
        {"", false},
        {"EST", false},                        // no offset
        {"ES5", false},                        // a name of two letters
        {"<AB>5", false},
        {"<EST5", false},                      // an open bracket
        {"<E$T>5", false},
        {"EST25", false},                      // more than 24 hours
        {"EST5:60", false},
        {"EST5EDT,M3.2.0", false},             // a start without an end
        {"EST5EDT,M13.2.0,M11.1.0", false},
        {"EST5EDT,M3.6.0,M11.1.0", false},
        {"EST5EDT,M3.2.7,M11.1.0", false},
        {"EST5EDT,M3.2.0/168,M11.1.0", false}, // a time past 167 hours
        {"EST5EDT,J0,J365", false},
        {"EST5EDT,0,366", false},
        {"EST5EDT,M3.2.0,M11.1.0 ", false},    // anything after the end
        {"EST5EDT;M3.2.0,M11.1.0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePosixZoneRule(c.Text).has_value(), c.Rule) << '"' << c.Text << '"';
}

TEST(PosixZoneRule, TheFieldsOfARule)
{
    const std::optional<PosixZoneRule> rule = ParsePosixZoneRule("<+1030>-10:30<+11>-11,M10.1.0,J60/-1:30:15");
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->StandardName, "+1030");
    EXPECT_EQ(rule->StandardOffset, hours(10) + minutes(30));
    EXPECT_TRUE(rule->HasSummerTime);
    EXPECT_EQ(rule->SummerName, "+11");
    EXPECT_EQ(rule->SummerOffset, hours(11));
    EXPECT_EQ(rule->Start.Kind, RuleDate::Form::MonthWeekDay);
    EXPECT_EQ(rule->Start.Time, hours(2));
    EXPECT_EQ(rule->End.Kind, RuleDate::Form::JulianDay);
    EXPECT_EQ(rule->End.Day, 60);
    EXPECT_EQ(rule->End.Time, -(hours(1) + minutes(30) + seconds(15)));
    const std::optional<PosixZoneRule> shortForm = ParsePosixZoneRule("CET-1CEST");
    ASSERT_TRUE(shortForm.has_value());
    EXPECT_EQ(shortForm->SummerOffset, hours(2)) << "an hour ahead when not given";
}

// The clock a second before and at each change, and the changes of the year, in UTC.
TEST(PosixZoneRule, TheClockChangesAtEachFormOfDate)
{
    const struct {
        const char* Rule;
        int Year;
        sys_seconds Start, End; // the moments of the year's start and end of summer time
        seconds StandardOffset, SummerOffset;
    } cases[] = {
        // The second Sunday of March and the first of November, at 2:00 local.
        {"EST5EDT,M3.2.0,M11.1.0", 2050, UtcInstant(2050, 3, 13, 7, 0), UtcInstant(2050, 11, 6, 6, 0), hours(-5), hours(-4)},
        // The last Sunday (week 5) in a month of four Sundays and one of five.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2026, UtcInstant(2026, 3, 29, 1, 0), UtcInstant(2026, 10, 25, 1, 0), hours(1), hours(2)},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2043, UtcInstant(2043, 3, 29, 1, 0), UtcInstant(2043, 10, 25, 1, 0), hours(1), hours(2)},
        // The southern hemisphere: the end comes first in the year.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2050, UtcInstant(2050, 10, 1, 16, 0), UtcInstant(2050, 4, 2, 16, 0), hours(10), hours(11)},
        // Negative times: the hours before the day begins, local.
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 2040, UtcInstant(2040, 3, 25, 1, 0), UtcInstant(2040, 10, 28, 1, 0), hours(-2), hours(-1)},
        // Julian days never count 29 February, zero-based days do.
        {"XXX0YYY-1,J60/0,J300/0", 2048, UtcInstant(2048, 3, 1, 0, 0), UtcInstant(2048, 10, 26, 23, 0), hours(0), hours(1)},
        {"XXX0YYY-1,J60/0,J300/0", 2049, UtcInstant(2049, 3, 1, 0, 0), UtcInstant(2049, 10, 26, 23, 0), hours(0), hours(1)},
        {"XXX0YYY-1,59/0,299/0", 2048, UtcInstant(2048, 2, 29, 0, 0), UtcInstant(2048, 10, 25, 23, 0), hours(0), hours(1)},
        {"XXX0YYY-1,59/0,299/0", 2049, UtcInstant(2049, 3, 1, 0, 0), UtcInstant(2049, 10, 26, 23, 0), hours(0), hours(1)},
        // Times past a day: 167 hours is a week less an hour later.
        {"XXX0YYY-1,M3.1.0/167,M10.1.0/-167", 2050, UtcInstant(2050, 3, 12, 23, 0), UtcInstant(2050, 9, 25, 0, 0), hours(0), hours(1)},
        // Year 9999.
        {"EST5EDT,M3.2.0,M11.1.0", 9999, UtcInstant(9999, 3, 14, 7, 0), UtcInstant(9999, 11, 7, 6, 0), hours(-5), hours(-4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Rule) + " in " + std::to_string(c.Year));
        const std::optional<PosixZoneRule> rule = ParsePosixZoneRule(c.Rule);
        ASSERT_TRUE(rule.has_value());
        const auto [start, end] = RuleChangesOfYear(*rule, c.Year);
        EXPECT_EQ(UtcText(start), UtcText(c.Start));
        EXPECT_EQ(UtcText(end), UtcText(c.End));
        EXPECT_EQ(ClockAt(*rule, c.Start - seconds(1)).Offset, c.StandardOffset);
        EXPECT_EQ(ClockAt(*rule, c.Start).Offset, c.SummerOffset);
        EXPECT_TRUE(ClockAt(*rule, c.Start).SummerTime);
        EXPECT_EQ(ClockAt(*rule, c.Start).Abbreviation, rule->SummerName);
        EXPECT_EQ(ClockAt(*rule, c.End - seconds(1)).Offset, c.SummerOffset);
        EXPECT_EQ(ClockAt(*rule, c.End).Offset, c.StandardOffset);
        EXPECT_FALSE(ClockAt(*rule, c.End).SummerTime);
        EXPECT_EQ(ClockAt(*rule, c.End).Abbreviation, rule->StandardName);
    }
}

TEST(PosixZoneRule, ARuleWithoutSummerTimeKeepsOneClock)
{
    const std::optional<PosixZoneRule> rule = ParsePosixZoneRule("<+0545>-5:45");
    ASSERT_TRUE(rule.has_value());
    EXPECT_FALSE(rule->HasSummerTime);
    for (const sys_seconds at : {UtcInstant(1, 1, 1, 0, 0), UtcInstant(2050, 7, 1, 0, 0), UtcInstant(9999, 12, 31, 23, 59)}) {
        EXPECT_EQ(ClockAt(*rule, at).Offset, hours(5) + minutes(45));
        EXPECT_FALSE(ClockAt(*rule, at).SummerTime);
        EXPECT_EQ(ClockAt(*rule, at).Abbreviation, "+0545");
    }
}

TEST(PosixZoneRule, YearsOfMomentsAndTheirFirstSeconds)
{
    const struct {
        sys_seconds Moment;
        int64_t Year;
    } cases[] = {
        {UtcInstant(1970, 1, 1, 0, 0), 1970},
        {UtcInstant(1970, 1, 1, 0, 0) - seconds(1), 1969},
        {UtcInstant(2000, 12, 31, 23, 59) + seconds(59), 2000},
        {UtcInstant(2100, 3, 1, 0, 0), 2100},
        {UtcInstant(1, 1, 1, 0, 0), 1},
        {UtcInstant(1, 1, 1, 0, 0) - seconds(1), 0},
        {UtcInstant(9999, 12, 31, 23, 59), 9999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YearOfMoment(c.Moment), c.Year) << UtcText(c.Moment);
        EXPECT_LE(YearStart(c.Year), c.Moment);
        EXPECT_GT(YearStart(c.Year + 1), c.Moment);
    }
    // Moments far past any calendar a row shows still have a year, without overflow.
    EXPECT_GT(YearOfMoment(sys_seconds(seconds(INT64_MAX))), 200'000'000'000);
    EXPECT_LT(YearOfMoment(sys_seconds(seconds(INT64_MIN))), -200'000'000'000);
}

}
