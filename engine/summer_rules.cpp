/*
 * Turns a table of date rules into dated periods for one year and tests dates against them.
 * BuildSummerPeriods resolves the ends of each rule to days, UpdateSummerFlags marks the periods
 * that hold a date, and RuleActive reads only those marks, so flagging must come before it.
 * SummerStateOfDate keeps one such state and rebuilds or flags it again only when the year or the
 * date changes.
 */
#include "engine/summer_rules.h"

#include <tuple>

#include "engine/calendar.h"

namespace {

// A period end given as a date rule: a fixed day, or the n-th (7 = last) Sunday of a month.
struct DateInYear {
    int16_t Month = 0;
    int16_t SundayNumber = 0; // 1..4 or LastOfMonth; 0 when the day is fixed
    int16_t FixedDay = 0;
};

struct PeriodRule {
    DateInYear Start;
    DateInYear End;
    constexpr bool Used() const { return Start.Month != 0; }
};

struct RuleRow {
    PeriodRule First;
    PeriodRule Second;
};

constexpr DateInYear On(int16_t month, int16_t day) { return {month, 0, day}; }
constexpr DateInYear NthSunday(int16_t n, int16_t month) { return {month, n, 0}; }
constexpr DateInYear LastSunday(int16_t month) { return {month, LastOfMonth, 0}; }
constexpr PeriodRule Unused {};

// Row order matters: rule r sits at index r - 1. In rules 4 to 7 the first period ends on December
// 31 and the second starts on January 1, so a season runs over the new year without a gap.
constexpr std::array<RuleRow, SummerRuleCount> RuleTable {{
    /* 1 */ {{NthSunday(1, 4), LastSunday(10)}, Unused},
    /* 2 */ {{LastSunday(3), LastSunday(10)}, Unused},
    /* 3 */ {{LastSunday(3), LastSunday(9)}, Unused},
    /* 4 */ {{LastSunday(10), On(12, 31)}, {On(1, 1), NthSunday(1, 3)}},
    /* 5 */ {{NthSunday(1, 10), On(12, 31)}, {On(1, 1), NthSunday(2, 3)}},
    /* 6 */ {{NthSunday(4, 10), On(12, 31)}, {On(1, 1), LastSunday(1)}},
    /* 7 */ {{NthSunday(3, 10), On(12, 31)}, {On(1, 1), NthSunday(1, 3)}},
    /* 8 */ {{On(5, 1), On(9, 30)}, Unused},
    /* 9 */ {{On(3, 29), On(9, 5)}, Unused},
}};

int16_t DayIn(const DateInYear& date, int16_t year)
{
    // A zero SundayNumber marks a fixed day; otherwise the day is looked up anew for each year,
    // with weekday 0 as Sunday.
    if (date.SundayNumber == 0)
        return date.FixedDay;
    return NthWeekdayOfMonth(date.SundayNumber, 0, date.Month, year);
}

SummerPeriod BuildPeriod(const PeriodRule& rule, int16_t year)
{
    if (!rule.Used())
        return {};
    return {rule.Start.Month, DayIn(rule.Start, year), year, rule.End.Month, DayIn(rule.End, year), year, false};
}

// Dates compare year first, then month, then day.
constexpr std::tuple<int, int, int> DateKey(int year, int month, int day) { return {year, month, day}; }

}

SummerState BuildSummerPeriods(int16_t year)
{
    SummerState summer;
    for (std::size_t rule = 0; rule < RuleTable.size(); ++rule) {
        summer.First[rule] = BuildPeriod(RuleTable[rule].First, year);
        summer.Second[rule] = BuildPeriod(RuleTable[rule].Second, year);
    }
    return summer;
}

const SummerState& SummerStateOfDate::For(int month, int day, int16_t year)
{
    if (!Built || BuiltYear != year) {
        State = BuildSummerPeriods(year);
        BuiltYear = year;
        Built = true;
        // New periods carry no flags, so the same month and day in another year must be flagged
        // again.
        Flagged = false;
    }
    if (!Flagged || FlaggedMonth != month || FlaggedDay != day) {
        UpdateSummerFlags(State, month, day, year);
        FlaggedMonth = month;
        FlaggedDay = day;
        Flagged = true;
    }
    // Refers to the member itself: a later call for another date changes what the caller sees
    // through it.
    return State;
}

bool InPeriod(const SummerPeriod& period, int month, int day, int year)
{
    if (period.StartMonth == 0)
        return false; // an unused period
    auto date = DateKey(year, month, day);
    return date >= DateKey(period.StartYear, period.StartMonth, period.StartDay)
        && date <= DateKey(period.EndYear, period.EndMonth, period.EndDay);
}

void UpdateSummerFlags(SummerState& summer, int month, int day, int year)
{
    for (std::size_t rule = 0; rule < RuleTable.size(); ++rule) {
        summer.First[rule].InForce = InPeriod(summer.First[rule], month, day, year);
        summer.Second[rule].InForce = InPeriod(summer.Second[rule], month, day, year);
    }
}

bool RuleActive(const SummerState& summer, int rule)
{
    // Stops rule 0 and numbers out of range before rule - 1 becomes an index.
    if (rule < 1 || rule > SummerRuleCount)
        return false;
    auto index = static_cast<std::size_t>(rule - 1);
    return summer.First[index].InForce || summer.Second[index].InForce;
}
