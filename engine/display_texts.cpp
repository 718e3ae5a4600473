#include "engine/display_texts.h"

#include "engine/hour_arithmetic.h"
#include "engine/zone_tables.h"

namespace {

constexpr int HalfHour = 30;
constexpr int MinutesPerHour = 60;
constexpr int HoursPerDay = 24;
constexpr int DaysPerWeek = 7;

// One reading of the clock and the GMT hour and weekday that go with it.
struct Reading {
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t GmtHour = 0;
    int16_t GmtWeekday = 0;
};

// The second reading that half-hour rows use: the clock 30 minutes later, carried into the
// hour and past midnight into the weekday.
ClockReading PlusHalfHour(const ClockReading& clock)
{
    ClockReading later = clock;
    later.Minute = static_cast<int16_t>(clock.Minute + HalfHour);
    if (later.Minute >= MinutesPerHour) {
        later.Minute = static_cast<int16_t>(later.Minute - MinutesPerHour);
        later.Hour = static_cast<int16_t>(later.Hour + 1);
    }
    if (later.Hour >= HoursPerDay) {
        later.Hour = static_cast<int16_t>(later.Hour - HoursPerDay);
        later.Weekday = WrapInto(later.Weekday + 1, DaysPerWeek);
    }
    return later;
}

// The GMT weekday is taken in whole hours, as the GMT hour is: a half-hour local zone
// reaches a row's weekday only through the row's own minute borrow (RowTimeAt), so the
// weekday always belongs to the time the row shows.
Reading ReadingOf(const ClockReading& clock, const SettingsRecord& settings)
{
    constexpr int wholeHours = 0;
    return {clock.Hour, clock.Minute, GmtHour(clock.Hour, settings.LocalZone, settings.LocalDST),
        GmtWeekday(clock.Weekday, clock.Hour, clock.Minute, settings.LocalZone, wholeHours, settings.LocalDST)};
}

// The row's time from the reading that suits it (now, or 30 minutes later for a half-hour row).
ShownTime RowShownAt(const SummerState& summer, const Reading& reading, const SettingsRecord& settings, int field)
{
    RowTime rowTime = RowTimeAt(summer, settings.Zone[field], reading.GmtHour, reading.Minute, settings.LocalHalf);
    return {WrapInto(reading.GmtWeekday + rowTime.DayShift, DaysPerWeek), rowTime.Hour, rowTime.Minute};
}

}

bool RowOnHalfHour(const SettingsRecord& settings, int field)
{
    return FlagOn(settings.EnableCustom[field]) && FlagOn(settings.EnableCustomHalf[field]);
}

bool RowShowsPlace(const SettingsRecord& settings, int field)
{
    int location = settings.Zone[field];
    return location != 0 && IsLocationIndex(location);
}

bool RowShowsDatabasePlace(const SettingsRecord& settings, int field)
{
    return settings.Zone[field] == 0 && !settings.Place[field].Empty();
}

void ComputeDisplayTexts(const ClockReading& clock, const SettingsRecord& settings, DisplayTexts& texts)
{
    const SummerState& summer = texts.Summer.For(clock.Month, clock.Day, clock.Year);

    const Reading now = ReadingOf(clock, settings);
    const Reading halfHourLater = ReadingOf(PlusHalfHour(clock), settings);

    for (int field = 1; field <= DisplayFieldCount; ++field) {
        if (!RowShowsPlace(settings, field)) {
            texts.RowClock[field].Clear();
            texts.RowWeekday[field].Clear();
            texts.RowTime[field].reset();
            continue;
        }
        const Reading& reading = RowOnHalfHour(settings, field) ? halfHourLater : now;
        const ShownTime shown = RowShownAt(summer, reading, settings, field);
        texts.RowTime[field] = shown;
        WeekdayName(shown.Weekday, texts.RowWeekday[field]);
        // The row's hour and minute are settled above; a row's text is that time written as
        // the caption writes a time, so they are handed over rather than worked out again.
        FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, shown.Hour, shown.Minute, texts.RowClock[field]);
    }

    FormatTimeText(TimeTextKind::LocalLine, settings.TimeFormat, clock.Hour, clock.Minute, texts.LocalLine);
    FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, clock.Hour, clock.Minute, texts.CaptionText);
    FormatDateText(clock.Weekday, clock.Month, clock.Day, clock.Year, texts.LocalDate);
}

ShownTime RowShownTime(const SummerState& summer, const ClockReading& clock, const SettingsRecord& settings, int field)
{
    const ClockReading reading = RowOnHalfHour(settings, field) ? PlusHalfHour(clock) : clock;
    return RowShownAt(summer, ReadingOf(reading, settings), settings, field);
}
