/*
 * Carries a local clock reading to GMT and from there to a location, keeping hour and weekday in
 * step. GmtHour and GmtWeekday do the first half; LocationHour adds the location's offset and
 * summer hour. Its raw result still shows a crossed midnight, which LocationWeekday and RowTimeAt
 * read through DayOfHour before the hour is wrapped.
 */
#include "engine/hour_arithmetic.h"

#include "engine/zone_tables.h"

namespace {

constexpr int HoursPerDay = 24;
constexpr int DaysPerWeek = 7;
constexpr int HalfHour = 30;
constexpr int MinutesPerHour = 60;

// -1 for an hour before the day, +1 for an hour after it, 0 within it.
constexpr int DayOfHour(int hour)
{
    // Plain division truncates toward zero and would put hour -1 on day 0; counting from -1 gives
    // -1 for -1 and -24, and -2 for -25.
    return hour < 0 ? -1 - (-1 - hour) / HoursPerDay : hour / HoursPerDay;
}

// Takes 30 minutes off a time of day, borrowing from the hour and, past midnight, from the day.
//   hour 0, minute 10, day 1  ->  hour 23, minute 40, day 0
void BorrowHalfHour(int& hour, int& minute, int& day)
{
    minute -= HalfHour;
    if (minute < 0) {
        minute += MinutesPerHour;
        hour -= 1;
    }
    if (hour < 0) {
        hour += HoursPerDay;
        day -= 1;
    }
}

}

int16_t GmtHour(int hour, int localZone, int localDST)
{
    return WrapInto(hour - ZoneOffset(localZone) - (FlagOn(localDST) ? 1 : 0), HoursPerDay);
}

int16_t GmtWeekday(int weekday, int hour, int minute, int localZone, int localHalf, int localDST)
{
    // The weekday may drop to -1 or -2 here and below; only the final WrapInto brings it back into
    // range.
    if (FlagOn(localDST)) {
        hour -= 1;
        if (hour < 0) {
            hour += HoursPerDay;
            weekday -= 1;
        }
    }
    if (FlagOn(localHalf))
        BorrowHalfHour(hour, minute, weekday);
    return WrapInto(weekday + DayOfHour(hour - ZoneOffset(localZone)), DaysPerWeek);
}

int16_t LocationHour(const SummerState& summer, int location, int gmtHour, HourWrap wrap)
{
    int rule = LocationRule(location);
    int hour = gmtHour + LocationOffset(location) + (RuleActive(summer, rule) ? 1 : 0);
    return wrap == HourWrap::Wrapped ? WrapInto(hour, HoursPerDay) : static_cast<int16_t>(hour);
}

int16_t LocationWeekday(const SummerState& summer, int location, int gmtWeekday, int gmtHour)
{
    int hour = LocationHour(summer, location, gmtHour, HourWrap::Raw);
    return WrapInto(gmtWeekday + DayOfHour(hour), DaysPerWeek);
}

RowTime RowTimeAt(const SummerState& summer, int location, int gmtHour, int minute, int localHalf)
{
    int hour = LocationHour(summer, location, gmtHour, HourWrap::Raw);
    // The shift must be read before wrapping loses it. Raw hour 24 at minute 10 gives shift 1 and
    // hour 0; the half-hour borrow then makes it 23:40 with shift 0.
    int dayShift = DayOfHour(hour);
    hour = WrapInto(hour, HoursPerDay);
    if (FlagOn(localHalf))
        BorrowHalfHour(hour, minute, dayShift);
    return {static_cast<int16_t>(hour), static_cast<int16_t>(minute), static_cast<int16_t>(dayShift)};
}
