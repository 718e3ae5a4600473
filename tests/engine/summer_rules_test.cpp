#include "engine/summer_rules.h"

#include <gtest/gtest.h>

namespace {

bool InForceOn(int rule, int year, int month, int day)
{
    SummerState summer = BuildSummerPeriods(static_cast<int16_t>(year));
    UpdateSummerFlags(summer, month, day, year);
    return RuleActive(summer, rule);
}

struct RuleCase {
    int Rule;
    int Year, Month, Day;
    bool InForce;
};

TEST(SummerRules, DaysInForce)
{
    const RuleCase cases[] = {
        // first Sunday of April .. last Sunday of October (1993: April 4 .. October 31)
        {1, 1993, 4, 3, false}, {1, 1993, 4, 4, true}, {1, 1993, 10, 31, true}, {1, 1993, 11, 1, false},
        // last Sunday of March .. last Sunday of October (1993: March 28 .. October 31)
        {2, 1993, 3, 27, false}, {2, 1993, 3, 28, true}, {2, 1993, 7, 13, true}, {2, 1993, 10, 31, true},
        // last Sunday of March .. last Sunday of September (1993: March 28 .. September 26)
        {3, 1993, 3, 28, true}, {3, 1993, 9, 26, true}, {3, 1993, 9, 27, false},
        // last Sunday of October .. first Sunday of March (1993: October 31, March 7)
        {4, 1993, 1, 1, true}, {4, 1993, 3, 7, true}, {4, 1993, 3, 8, false}, {4, 1993, 7, 13, false},
        {4, 1993, 10, 30, false}, {4, 1993, 10, 31, true}, {4, 1993, 12, 31, true},
        // first Sunday of October .. second Sunday of March (1993: October 3, March 14)
        {5, 1993, 3, 14, true}, {5, 1993, 3, 15, false}, {5, 1993, 10, 2, false}, {5, 1993, 10, 3, true},
        // fourth Sunday of October .. last Sunday of January (1994: October 23, January 30)
        {6, 1994, 1, 30, true}, {6, 1994, 1, 31, false}, {6, 1994, 10, 22, false}, {6, 1994, 10, 23, true},
        // third Sunday of October .. first Sunday of March (1993: October 17, March 7)
        {7, 1993, 10, 16, false}, {7, 1993, 10, 17, true}, {7, 1993, 3, 7, true}, {7, 1993, 3, 8, false},
        // fixed dates, whatever the weekday
        {8, 1993, 4, 30, false}, {8, 1993, 5, 1, true}, {8, 1993, 9, 30, true}, {8, 1993, 10, 1, false},
        {9, 1993, 3, 28, false}, {9, 1993, 3, 29, true}, {9, 2024, 3, 29, true}, {9, 2024, 9, 5, true},
        {9, 2024, 9, 6, false},
        // only 1..9 are rules
        {0, 1993, 7, 13, false}, {10, 1993, 7, 13, false}, {-1, 1993, 7, 13, false},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(InForceOn(c.Rule, c.Year, c.Month, c.Day), c.InForce)
            << "rule " << c.Rule << " on " << c.Year << "-" << c.Month << "-" << c.Day;
}

TEST(SummerRules, PeriodsBuiltForTheYear)
{
    SummerState summer = BuildSummerPeriods(1993);
    EXPECT_EQ(summer.First[0], (SummerPeriod {4, 4, 1993, 10, 31, 1993, false}));
    EXPECT_EQ(summer.First[3], (SummerPeriod {10, 31, 1993, 12, 31, 1993, false}));
    EXPECT_EQ(summer.Second[3], (SummerPeriod {1, 1, 1993, 3, 7, 1993, false}));
    // One-period rules keep an all-zero second period that no date falls in.
    for (int rule : {1, 2, 3, 8, 9}) {
        const SummerPeriod& second = summer.Second[static_cast<std::size_t>(rule - 1)];
        EXPECT_EQ(second, SummerPeriod {}) << rule;
        EXPECT_FALSE(InPeriod(second, 0, 0, 0)) << rule;
    }
}

TEST(SummerRules, FlagsFollowTheDateOfTheLastUpdate)
{
    SummerState summer = BuildSummerPeriods(1993);
    UpdateSummerFlags(summer, 1, 15, 1993);
    for (int rule = 1; rule <= SummerRuleCount; ++rule)
        EXPECT_EQ(RuleActive(summer, rule), rule >= 4 && rule <= 7) << rule;
    UpdateSummerFlags(summer, 7, 13, 1993);
    for (int rule = 1; rule <= SummerRuleCount; ++rule)
        EXPECT_EQ(RuleActive(summer, rule), rule <= 3 || rule >= 8) << rule;
}

// Periods hold their own year: a date of another year is outside all of them.
TEST(SummerRules, PeriodsOfOneYearDoNotHoldAnother)
{
    SummerState summer = BuildSummerPeriods(1993);
    UpdateSummerFlags(summer, 7, 13, 1994);
    for (int rule = 1; rule <= SummerRuleCount; ++rule)
        EXPECT_FALSE(RuleActive(summer, rule)) << rule;
}


// The kept state must be the one built for each date asked for: the same day again, the
// next day, the same day of another month, the same date of another year, and back.
TEST(SummerRules, KeptStateIsAlwaysTheOneOfTheDateAskedFor)
{
    struct Date {
        int Month, Day, Year;
    };
    const Date dates[] = {{7, 13, 1993}, {7, 13, 1993}, {7, 14, 1993}, {3, 27, 1993}, {4, 27, 1993}, {4, 3, 1993},
        {4, 3, 1994}, {4, 3, 1993}, {10, 31, 1993}, {11, 1, 1993}, {1, 1, 2000}, {12, 31, 1999}};
    SummerStateOfDate kept;
    for (const Date& date : dates) {
        SummerState expected = BuildSummerPeriods(static_cast<int16_t>(date.Year));
        UpdateSummerFlags(expected, date.Month, date.Day, date.Year);
        EXPECT_EQ(kept.For(date.Month, date.Day, static_cast<int16_t>(date.Year)), expected)
            << date.Year << "-" << date.Month << "-" << date.Day;
    }
}

}
