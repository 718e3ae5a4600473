#include "exact/time_plan.h"

#include <string_view>

#include "engine/hour_arithmetic.h"
#include "engine/row_names.h"
#include "engine/time_texts.h"
#include "exact/exact_display_texts.h"
#include "exact/local_clock.h"

namespace {

using namespace std::chrono;

constexpr std::string_view WeekdayNames[] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view MonthNames[] = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
constexpr int DaysPerWeek = 7;
constexpr int MinutesPerDay = 24 * 60;
// The longest step by which a zone puts its clocks forward or back (some move by 30 minutes,
// none by more than two hours).
constexpr int LongestClockChangeMinutes = 120;
constexpr int ClockChangeStepMinutes = 30;

// A local reading as a count of minutes, for calendar arithmetic only (no zone is meant).
using CivilMinutes = sys_time<minutes>;

CivilMinutes MinutesOf(const ClockReading& reading)
{
    const sys_days date {year {reading.Year} / reading.Month / reading.Day};
    return date + hours {reading.Hour} + minutes {reading.Minute};
}

ClockReading ReadingOf(CivilMinutes moment)
{
    const sys_days date = floor<days>(moment);
    const year_month_day calendar {date};
    const hh_mm_ss<minutes> time {moment - date};
    return {static_cast<int16_t>(static_cast<int>(calendar.year())),
        static_cast<int16_t>(static_cast<unsigned>(calendar.month())),
        static_cast<int16_t>(static_cast<unsigned>(calendar.day())), static_cast<int16_t>(weekday {date}.c_encoding()),
        static_cast<int16_t>(time.hours().count()), static_cast<int16_t>(time.minutes().count())};
}

PlannedMoment ExactAt(sys_seconds instant)
{
    return {PlanMode::Exact, LocalClockAt(instant).Reading, instant, std::nullopt};
}

PlannedMoment MovedByMinutes(const PlannedMoment& moment, int count)
{
    if (moment.Mode == PlanMode::Exact)
        return ExactAt(moment.Instant + minutes {count});
    return {PlanMode::BuiltIn, ReadingOf(MinutesOf(moment.Local) + minutes {count}), moment.Instant + minutes {count},
        std::nullopt};
}

std::string WithoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return std::string(text);
}

// The local date moved by `days` (within a few days), as the place's date.
void SetDate(PlannedTime& time, const ClockReading& local, int days)
{
    const year_month_day calendar {sys_days {year {local.Year} / local.Month / local.Day} + std::chrono::days {days}};
    time.Year = static_cast<int16_t>(static_cast<int>(calendar.year()));
    time.Month = static_cast<int16_t>(static_cast<unsigned>(calendar.month()));
    time.Day = static_cast<int16_t>(static_cast<unsigned>(calendar.day()));
}

// How many days the place is ahead of the local date (-2..2), from the two weekdays: no place
// is more than two days from another.
int DaysAhead(int placeWeekday, int localWeekday)
{
    const int ahead = ((placeWeekday - localWeekday) % DaysPerWeek + DaysPerWeek) % DaysPerWeek;
    return ahead > 2 ? ahead - DaysPerWeek : ahead;
}

std::string TimeOfDayText(int timeFormat, int hour, int minute)
{
    TimeText text;
    FormatTimeText(TimeTextKind::Caption, timeFormat, hour, minute, text);
    return WithoutLeadingBlanks(text.View());
}

}

PlanMode PlanModeOf(const SettingsRecord& settings)
{
    return FlagOn(settings.ExactZones) ? PlanMode::Exact : PlanMode::BuiltIn;
}

PlannedMoment OpeningMoment(const SettingsRecord& settings, const PresentReading& now)
{
    const bool onTheHour = now.Local.Minute == 0 && now.Second == 0;
    const hours ahead = onTheHour ? hours {0} : hours {1};
    const sys_seconds hourStart = floor<seconds>(now.Moment) - minutes {now.Local.Minute} - seconds {now.Second};
    if (PlanModeOf(settings) == PlanMode::Exact)
        return ExactAt(hourStart + ahead);
    const ClockReading hour {now.Local.Year, now.Local.Month, now.Local.Day, now.Local.Weekday, now.Local.Hour, 0};
    return {PlanMode::BuiltIn, ReadingOf(MinutesOf(hour) + ahead), hourStart + ahead, std::nullopt};
}

PlannedMoment MovedByHours(const PlannedMoment& moment, int hours) { return MovedByMinutes(moment, hours * 60); }

PlannedMoment MovedByDays(const PlannedMoment& moment, int days, int reference, const SettingsRecord& settings)
{
    if (reference < 1 || reference > DisplayFieldCount || !MakePlan(moment, settings).Rows[reference].Shown) {
        const ClockReading wanted = ReadingOf(MinutesOf(moment.Local) + std::chrono::days {days});
        if (moment.Mode == PlanMode::BuiltIn)
            return {PlanMode::BuiltIn, wanted, moment.Instant + std::chrono::days {days}, std::nullopt};
        if (const std::optional<sys_seconds> instant = LocalInstant(wanted))
            return ExactAt(*instant);
        // Skipped: the moment as long after an earlier reading that occurs as the wanted one is.
        for (int back = ClockChangeStepMinutes; back <= LongestClockChangeMinutes; back += ClockChangeStepMinutes) {
            if (const std::optional<sys_seconds> before = LocalInstant(ReadingOf(MinutesOf(wanted) - minutes {back}))) {
                PlannedMoment moved = ExactAt(*before + minutes {back});
                moved.SkippedReading = wanted;
                return moved;
            }
        }
        return MovedByMinutes(moment, days * MinutesPerDay);
    }
    // At a row's place: a day of elapsed time, then back to the place's time of day when its
    // clocks changed in between.
    const PlannedTime here = MakePlan(moment, settings).Rows[reference];
    const int before = here.Hour * 60 + here.Minute;
    PlannedMoment moved = MovedByMinutes(moment, days * MinutesPerDay);
    const PlannedTime there = MakePlan(moved, settings).Rows[reference];
    int difference = before - (there.Hour * 60 + there.Minute);
    if (difference > MinutesPerDay / 2)
        difference -= MinutesPerDay;
    if (difference < -MinutesPerDay / 2)
        difference += MinutesPerDay;
    return difference == 0 ? moved : MovedByMinutes(moved, difference);
}

DisplayTexts PlannedTexts(const PlannedMoment& moment, const SettingsRecord& settings)
{
    DisplayTexts texts;
    ComputeShownTexts({moment.Local, moment.Instant}, settings, texts);
    return texts;
}

Plan MakePlan(const PlannedMoment& moment, const SettingsRecord& settings)
{
    const DisplayTexts shown = PlannedTexts(moment, settings);

    Plan plan;
    const ClockReading& local = moment.Local;
    plan.Local = {true, local.Year, local.Month, local.Day, local.Weekday, local.Hour, local.Minute, "Local",
        WithoutLeadingBlanks(shown.CaptionText.View()), std::string(WeekdayNames[local.Weekday].substr(0, 3))};
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        PlannedTime& time = plan.Rows[row];
        time.Name = std::string(RowName(settings, row).View());
        // A row shows a place exactly when the window's computation gives it a time.
        const std::optional<ShownTime>& there = shown.RowTime[row];
        if (!there)
            continue;
        time.Shown = true;
        time.Weekday = there->Weekday;
        time.Hour = there->Hour;
        time.Minute = there->Minute;
        SetDate(time, local, DaysAhead(time.Weekday, local.Weekday));
        time.TimeText = WithoutLeadingBlanks(shown.RowClock[row].View());
        time.WeekdayText = std::string(shown.RowWeekday[row].View());
    }
    return plan;
}

LocalOccurrence OccurrenceOf(const PlannedMoment& moment)
{
    if (moment.Mode != PlanMode::Exact)
        return LocalOccurrence::Once;
    if (moment.SkippedReading)
        return LocalOccurrence::Skipped;
    const std::optional<sys_seconds> first = LocalInstant(moment.Local);
    if (first && *first < moment.Instant)
        return LocalOccurrence::SecondOfTwo;
    for (int later = ClockChangeStepMinutes; later <= LongestClockChangeMinutes; later += ClockChangeStepMinutes)
        if (LocalClockAt(moment.Instant + minutes {later}).Reading == moment.Local)
            return LocalOccurrence::FirstOfTwo;
    return LocalOccurrence::Once;
}

std::string LongDateTimeText(const PlannedTime& time, WithYear year)
{
    std::string text = std::string(WeekdayNames[time.Weekday]) + ", " + std::string(MonthNames[time.Month - 1]) + ' '
                       + std::to_string(time.Day);
    if (year == WithYear::Yes)
        text += ", " + std::to_string(time.Year);
    return text + ", " + time.TimeText;
}

std::string RowLineText(const PlannedTime& time)
{
    if (!time.Shown)
        return {};
    return time.WeekdayText + ", " + std::string(MonthNames[time.Month - 1].substr(0, 3)) + ' '
           + std::to_string(time.Day) + ", " + time.TimeText + (IsDaytime(time.Hour) ? ", day" : ", night");
}

std::string OccurrenceText(const PlannedMoment& moment, const SettingsRecord& settings)
{
    const std::string shownTime = TimeOfDayText(settings.TimeFormat, moment.Local.Hour, moment.Local.Minute);
    switch (OccurrenceOf(moment)) {
    case LocalOccurrence::Once: return {};
    case LocalOccurrence::FirstOfTwo: return "Local " + shownTime + " occurs twice that night: this is the first.";
    case LocalOccurrence::SecondOfTwo: return "Local " + shownTime + " occurs twice that night: this is the second.";
    case LocalOccurrence::Skipped: {
        const ClockReading& wanted = *moment.SkippedReading;
        return "Local " + TimeOfDayText(settings.TimeFormat, wanted.Hour, wanted.Minute)
               + " is skipped that night: " + shownTime + " is shown.";
    }
    }
    return {};
}

std::string PlanSummary(const Plan& plan)
{
    std::string summary = "Local: " + LongDateTimeText(plan.Local, WithYear::Yes) + '\n';
    for (int row = 1; row <= DisplayFieldCount; ++row)
        if (plan.Rows[row].Shown)
            summary += plan.Rows[row].Name + ": " + LongDateTimeText(plan.Rows[row], WithYear::No) + '\n';
    return summary;
}
