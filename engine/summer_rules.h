#pragma once
// The nine summer-time rules. Each rule is one or two periods of whole days in the current
// year, both ends included; a location under a rule runs one hour ahead while today's
// local date lies in one of them. No period crosses the end of a year, so a southern
// season is two periods: one from October to December 31 and one from January 1.
//
// The state is a value, built for a year and flagged for a date on every refresh:
//   SummerState summer = BuildSummerPeriods(1993);
//   UpdateSummerFlags(summer, 7, 13, 1993);
//   RuleActive(summer, 2) == true    // last Sunday of March .. last Sunday of October
//   RuleActive(summer, 4) == false   // Australia's summer is over

#include <array>
#include <cstdint>

constexpr int SummerRuleCount = 9; // rules 1..9; rule 0 means standard time all year

struct SummerPeriod {
    int16_t StartMonth = 0; // [1:12], 0 in an unused period
    int16_t StartDay = 0;   // [1:31]
    int16_t StartYear = 0;
    int16_t EndMonth = 0;
    int16_t EndDay = 0;
    int16_t EndYear = 0;
    bool InForce = false;   // set by UpdateSummerFlags
    bool operator==(const SummerPeriod&) const = default;
};

// Rule r's periods are First[r - 1] and Second[r - 1]. Rules 1, 2, 3, 8 and 9 have one
// period only; their second stays all zero and is never in force.
struct SummerState {
    std::array<SummerPeriod, SummerRuleCount> First {};
    std::array<SummerPeriod, SummerRuleCount> Second {};
    bool operator==(const SummerState&) const = default;
};

// The periods of all nine rules for the year, none flagged yet.
SummerState BuildSummerPeriods(int16_t year);

// The summer state of the last date asked for, kept for the next call: the periods depend on
// the year alone and the flags on the date alone, so a clock that refreshes every minute
// builds the periods once a year and flags them once a day. For(month, day, year) always
// equals BuildSummerPeriods(year) flagged by UpdateSummerFlags(month, day, year).
//   SummerStateOfDate summer;
//   RuleActive(summer.For(7, 13, 1993), 2) == true   // built and flagged now
//   RuleActive(summer.For(7, 13, 1993), 2) == true   // the same day again: kept as it was
class SummerStateOfDate {
public:
    const SummerState& For(int month, int day, int16_t year);

private:
    bool Built = false;   // State holds the periods of BuiltYear
    int16_t BuiltYear = 0;
    bool Flagged = false; // and is flagged for FlaggedMonth, FlaggedDay of BuiltYear
    int FlaggedMonth = 0;
    int FlaggedDay = 0;
    SummerState State;
};

// True when (year, month, day) lies on or between the period's two ends, compared year
// first, then month, then day. An all-zero period is never in force.
bool InPeriod(const SummerPeriod& period, int month, int day, int year);

// Flags every period that holds the date.
void UpdateSummerFlags(SummerState& summer, int month, int day, int year);

// True when either period of rule 1..9 is flagged; false for any other rule number.
bool RuleActive(const SummerState& summer, int rule);
