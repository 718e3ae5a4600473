/*
 * Reads the text form of a zone's closing rule, such as "EST5EDT,M3.2.0,M11.1.0", and works out
 * which clock it gives at a moment. The parser walks the text once from the front and gives either
 * a complete rule or nothing. For a clock, the moment's UTC year is found first, the two rule
 * dates are placed in that year as UTC moments, and the moment is compared with them. Dates are
 * handled as day counts from 1970-01-01, which may be negative.
 */
#include "exact/posix_zone_rule.h"

#include <algorithm>
#include <cctype>

namespace {

using std::chrono::seconds;

constexpr std::int64_t SecondsPerDay = 86400;
constexpr int ShortestName = 3;
constexpr int LongestOffsetHours = 24;
constexpr int LongestRuleTimeHours = 167;
// Far enough that no question of this program comes near, near enough that a year's moments
// stay far inside 64-bit seconds.
constexpr std::int64_t FarthestYear = 1'000'000'000;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, for any year.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day)
{
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last, where it shifts no later month.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is lowered by 399 first: year -1 gives
    // era -1, not 0, and yearOfEra stays in [0:399].
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(2000, 3, 1) == 11017);
static_assert(DaysFromCivil(1, 1, 1) == -719162);

constexpr std::int64_t YearOfDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that 365 divides evenly. The last term matters only on the era's
    // final day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153; // 0 == March
    // Shifted months 10 and 11 are January and February, which belong to the next calendar year.
    return yearOfEra + era * 400 + (shiftedMonth >= 10 ? 1 : 0);
}
static_assert(YearOfDays(0) == 1970);
static_assert(YearOfDays(-1) == 1969);
static_assert(YearOfDays(DaysFromCivil(2100, 12, 31)) == 2100);

// 0 == Sunday; 1970-01-01 was a Thursday.
constexpr int WeekdayOfDays(std::int64_t days)
{
    // The second branch keeps the result in [0:6] before 1969-12-28, where % gives zero or less:
    // day -5 gives 0 + 6, a Saturday.
    return static_cast<int>(days >= -4 ? (days + 4) % 7 : (days + 5) % 7 + 6);
}
static_assert(WeekdayOfDays(0) == 4);
static_assert(WeekdayOfDays(DaysFromCivil(2027, 1, 4)) == 1);

constexpr bool IsLeapYear(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int DaysInMonth(std::int64_t year, int month)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    // Rounds down for a positive divisor. One second before 1970 must fall on day -1, while plain
    // division would put it on day 0.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The day (since 1970) a rule date falls on in the year.
std::int64_t DayOfRule(const RuleDate& date, std::int64_t year)
{
    const std::int64_t firstOfYear = DaysFromCivil(year, 1, 1);
    switch (date.Kind) {
    case RuleDate::Form::JulianDay:
        // This form never counts February 29, so day 60 is March 1 in every year; a leap year
        // needs one day more from there on.
        return firstOfYear + date.Day - 1 + (date.Day >= 60 && IsLeapYear(year) ? 1 : 0);
    case RuleDate::Form::DayOfYear:
        return firstOfYear + date.Day;
    case RuleDate::Form::MonthWeekDay:
        break;
    }
    const std::int64_t firstOfMonth = DaysFromCivil(year, date.Month, 1);
    // Days from the 1st to the first wanted weekday, 0 when the month begins on it. The 7 keeps
    // the difference from going negative.
    int day = (date.Weekday - WeekdayOfDays(firstOfMonth) + 7) % 7; // from 0
    // Week 5 means the last such weekday, so the steps stop at the month's end. For M10.5.0 in
    // 2026 the first Sunday is at 3, and four steps reach 24, October 25.
    for (int week = 1; week < date.Week && day + 7 < DaysInMonth(year, date.Month); ++week)
        day += 7;
    return firstOfMonth + day;
}

// Reading a TZ string from the front.
class RuleText {
public:
    explicit RuleText(std::string_view text) : Text(text) {}

    bool AtEnd() const { return At == Text.size(); }
    // The NUL at the end matches no letter, digit or mark asked for, so the reading loops stop
    // there without a check of their own.
    char Next() const { return AtEnd() ? '\0' : Text[At]; }
    bool Take(char c)
    {
        if (Next() != c)
            return false;
        ++At;
        return true;
    }

    // A name in angle brackets may hold digits and signs, as in "<+0530>", and is returned without
    // the brackets. A bare name ends at the first character that is not a letter, which is where
    // its offset begins.
    std::optional<std::string> Name()
    {
        std::string name;
        if (Take('<')) {
            while (!AtEnd() && Next() != '>') {
                const char c = Next();
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-')
                    return std::nullopt;
                name += c;
                ++At;
            }
            if (!Take('>'))
                return std::nullopt;
        } else {
            while (std::isalpha(static_cast<unsigned char>(Next())))
                name += Text[At++];
        }
        if (name.size() < static_cast<std::size_t>(ShortestName))
            return std::nullopt;
        return name;
    }

    // [1:digits] digits as a number; empty when none is there.
    std::optional<int> Number(int digits)
    {
        int value = 0, read = 0;
        // Digits beyond the limit stay unread, so the caller's next Take() or end check refuses
        // them: "M3.12.0" fails at the point expected after week 1.
        while (read < digits && std::isdigit(static_cast<unsigned char>(Next()))) {
            value = value * 10 + (Text[At++] - '0');
            ++read;
        }
        if (read == 0)
            return std::nullopt;
        return value;
    }

    // [+|-]hh[:mm[:ss]], hours at most `mostHours`, with its sign.
    std::optional<seconds> SignedTime(int mostHours)
    {
        const bool negative = Take('-');
        if (!negative)
            Take('+');
        const std::optional<int> hours = Number(3);
        // Only the hours are held to the limit; 24:59:59 passes where 24 is the most.
        if (!hours || *hours > mostHours)
            return std::nullopt;
        seconds time = std::chrono::hours(*hours);
        for (const int scale : {60, 1}) {
            if (!Take(':'))
                break;
            const std::optional<int> part = Number(2);
            if (!part || *part > 59)
                return std::nullopt;
            time += seconds(*part * scale);
        }
        // The sign is applied last so that it covers minutes and seconds too: "-5:30" is -(18000 +
        // 1800) = -19800 seconds.
        return negative ? -time : time;
    }

    // Reads Jn (1 to 365), Mm.w.d, or a bare day counted from 0, each with an optional "/time".
    // That time may be negative or beyond 24 hours, which moves the change to another day.
    std::optional<RuleDate> Date()
    {
        RuleDate date;
        if (Take('J')) {
            const std::optional<int> day = Number(3);
            if (!day || *day < 1 || *day > 365)
                return std::nullopt;
            date.Kind = RuleDate::Form::JulianDay;
            date.Day = *day;
        } else if (Take('M')) {
            const std::optional<int> month = Number(2);
            if (!month || *month < 1 || *month > 12 || !Take('.'))
                return std::nullopt;
            const std::optional<int> week = Number(1);
            if (!week || *week < 1 || *week > 5 || !Take('.'))
                return std::nullopt;
            const std::optional<int> weekday = Number(1);
            if (!weekday || *weekday > 6)
                return std::nullopt;
            date.Kind = RuleDate::Form::MonthWeekDay;
            date.Month = *month;
            date.Week = *week;
            date.Weekday = *weekday;
        } else {
            const std::optional<int> day = Number(3);
            if (!day || *day > 365)
                return std::nullopt;
            date.Kind = RuleDate::Form::DayOfYear;
            date.Day = *day;
        }
        if (Take('/')) {
            const std::optional<seconds> time = SignedTime(LongestRuleTimeHours);
            if (!time)
                return std::nullopt;
            date.Time = *time;
        }
        return date;
    }

private:
    std::string_view Text;
    std::size_t At = 0;
};

// The United States' rules, which a summer time without dates follows.
const RuleDate DefaultStart {RuleDate::Form::MonthWeekDay, 0, 3, 2, 0, std::chrono::hours(2)};
// With the start above, "EST5EDT" reads like "EST5EDT,M3.2.0/2,M11.1.0/2": the second Sunday of
// March to the first Sunday of November, at 2:00 local.
const RuleDate DefaultEnd {RuleDate::Form::MonthWeekDay, 0, 11, 1, 0, std::chrono::hours(2)};

}

std::optional<PosixZoneRule> ParsePosixZoneRule(std::string_view text)
{
    RuleText reading(text);
    PosixZoneRule rule;
    std::optional<std::string> standardName = reading.Name();
    if (!standardName)
        return std::nullopt;
    rule.StandardName = std::move(*standardName);
    const std::optional<seconds> west = reading.SignedTime(LongestOffsetHours);
    if (!west)
        return std::nullopt;
    // The text counts offsets west of Greenwich as positive, the rule counts east: "EST5" becomes
    // -5 h.
    rule.StandardOffset = -*west;
    if (reading.AtEnd())
        return rule;
    std::optional<std::string> summerName = reading.Name();
    if (!summerName)
        return std::nullopt;
    rule.HasSummerTime = true;
    rule.SummerName = std::move(*summerName);
    // Summer time is one hour ahead of standard unless the text gives an offset of its own.
    rule.SummerOffset = rule.StandardOffset + std::chrono::hours(1);
    if (reading.Next() != ',' && !reading.AtEnd()) {
        const std::optional<seconds> summerWest = reading.SignedTime(LongestOffsetHours);
        if (!summerWest)
            return std::nullopt;
        rule.SummerOffset = -*summerWest;
    }
    if (reading.AtEnd()) {
        rule.Start = DefaultStart;
        rule.End = DefaultEnd;
        return rule;
    }
    if (!reading.Take(','))
        return std::nullopt;
    const std::optional<RuleDate> start = reading.Date();
    if (!start || !reading.Take(','))
        return std::nullopt;
    const std::optional<RuleDate> end = reading.Date();
    // Anything left after the second date refuses the whole text.
    if (!end || !reading.AtEnd())
        return std::nullopt;
    rule.Start = *start;
    rule.End = *end;
    return rule;
}

std::int64_t YearOfMoment(std::chrono::sys_seconds moment)
{
    return YearOfDays(FloorDiv(moment.time_since_epoch().count(), SecondsPerDay));
}

std::chrono::sys_seconds YearStart(std::int64_t year)
{
    year = std::clamp(year, -FarthestYear, FarthestYear);
    return std::chrono::sys_seconds(seconds(DaysFromCivil(year, 1, 1) * SecondsPerDay));
}

// Gives start and end in that order, not sorted by time: south of the equator the end comes first
// in the year. Call it only for a rule with summer time, since otherwise the dates were never set
// by the parser.
std::array<std::chrono::sys_seconds, 2> RuleChangesOfYear(const PosixZoneRule& rule, std::int64_t year)
{
    year = std::clamp(year, -FarthestYear, FarthestYear);
    const auto momentOf = [year](const RuleDate& date, seconds offset) {
        const seconds local = seconds(DayOfRule(date, year) * SecondsPerDay) + date.Time;
        return std::chrono::sys_seconds(local - offset);
    };
    // Each date is read on the clock in force just before it, the start on standard time and the
    // end on summer time. New York in 2026 changes at 2:00 + 5 h = 07:00 UTC on March 8 and at
    // 2:00 + 4 h = 06:00 UTC on November 1.
    return {momentOf(rule.Start, rule.StandardOffset), momentOf(rule.End, rule.SummerOffset)};
}

RuleClock ClockAt(const PosixZoneRule& rule, std::chrono::sys_seconds moment)
{
    const RuleClock standard {rule.StandardOffset, false, rule.StandardName};
    if (!rule.HasSummerTime)
        return standard;
    const auto [start, end] = RuleChangesOfYear(rule, YearOfMoment(moment));
    // When the start is later than the end, summer time runs over the new year and covers both
    // ends of it. The start moment itself is already summer, the end moment already standard.
    const bool summer = start > end ? (moment < end || moment >= start) : (moment >= start && moment < end);
    return summer ? RuleClock {rule.SummerOffset, true, rule.SummerName} : standard;
}
