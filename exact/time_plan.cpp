#include "exact/time_plan.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/hour_arithmetic.h"
#include "engine/row_names.h"
#include "engine/text_language.h"
#include "engine/time_texts.h"
#include "exact/exact_display_texts.h"
#include "exact/local_clock.h"
#include "exact/row_position.h"

namespace {

using namespace std::chrono;

constexpr std::string_view WeekdayNames[] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view MonthNames[] = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
constexpr int DaysPerWeek = 7;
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
    return {PlanMode::Exact, LocalClockAt(instant).Reading, instant, std::nullopt, 0};
}

// The built-in mode's moment of a local reading: when the computer's clock shows it, or
// `elapsed` where the computer's zone skips it.
PlannedMoment BuiltInAt(const ClockReading& local, sys_seconds elapsed)
{
    return {PlanMode::BuiltIn, local, LocalInstant(local).value_or(elapsed), std::nullopt, 0};
}

// The moment moved by elapsed time; any distance within years 1 to 9999 (billions of minutes).
PlannedMoment MovedBy(const PlannedMoment& moment, minutes count)
{
    if (moment.Mode == PlanMode::Exact)
        return ExactAt(moment.Instant + count);
    return BuiltInAt(ReadingOf(MinutesOf(moment.Local) + count), moment.Instant + count);
}



bool SameReading(const std::optional<ClockReading>& a, const ClockReading& b)
{
    return a && MinutesOf(*a) == MinutesOf(b);
}

// The earliest moment within a few hours of `near` at which the reference's clock shows the
// reading; none when it never does there (its clocks skip it).
std::optional<PlannedMoment> MomentShowing(
    const ClockReading& wanted, const PlannedMoment& near, int reference, const SettingsRecord& settings)
{
    constexpr int StepMinutes = 15;
    constexpr int Steps = (LongestClockChangeMinutes + 60) / StepMinutes;
    // Moved from `near` by the difference of the readings first, then round it.
    const std::optional<ClockReading> there = ReadingAt(near, reference, settings);
    if (!there)
        return std::nullopt;
    const PlannedMoment guess = MovedBy(near, MinutesOf(wanted) - MinutesOf(*there));
    for (int step = -Steps; step <= Steps; ++step) {
        const PlannedMoment candidate = MovedBy(guess, minutes {step * StepMinutes});
        if (SameReading(ReadingAt(candidate, reference, settings), wanted))
            return candidate;
    }
    return std::nullopt;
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
    return {PlanMode::BuiltIn, ReadingOf(MinutesOf(hour) + ahead), hourStart + ahead, std::nullopt, 0};
}

PlannedMoment MovedByMinutes(const PlannedMoment& moment, int count) { return MovedBy(moment, minutes {count}); }

PlannedMoment MovedByHours(const PlannedMoment& moment, int hours) { return MovedByMinutes(moment, hours * 60); }

PlannedMoment MovedByDays(const PlannedMoment& moment, int days, int reference, const SettingsRecord& settings)
{
    if (reference < 1 || reference > DisplayFieldCount || !MakePlan(moment, settings).Rows[reference].Shown)
        reference = 0;
    // The time of day asked for last, where the clock skipped it, else the one shown.
    const bool skippedHere = moment.SkippedReading && moment.SkippedAt == reference;
    const std::optional<ClockReading> from = skippedHere ? moment.SkippedReading : ReadingAt(moment, reference, settings);
    return MovedToReading(moment, ReadingOf(MinutesOf(*from) + std::chrono::days {days}), reference, settings);
}

PlannedMoment MovedToReading(
    const PlannedMoment& moment, const ClockReading& wanted, int reference, const SettingsRecord& settings)
{
    if (reference < 1 || reference > DisplayFieldCount || !MakePlan(moment, settings).Rows[reference].Shown)
        reference = 0;
    const ClockReading wantedDay = ReadingOf(MinutesOf(wanted));
    const std::optional<ClockReading> from = ReadingAt(moment, reference, settings);
    const PlannedMoment elapsed = MovedBy(moment, MinutesOf(wantedDay) - MinutesOf(*from));
    if (reference == 0 && moment.Mode == PlanMode::BuiltIn)
        return BuiltInAt(wantedDay, elapsed.Instant);
    if (std::optional<PlannedMoment> shown = MomentShowing(wantedDay, elapsed, reference, settings))
        return *shown;
    // Skipped: the moment as long after an earlier reading that occurs as the wanted one is.
    for (int back = ClockChangeStepMinutes; back <= LongestClockChangeMinutes; back += ClockChangeStepMinutes) {
        const ClockReading before = ReadingOf(MinutesOf(wantedDay) - minutes {back});
        if (std::optional<PlannedMoment> earlier = MomentShowing(before, elapsed, reference, settings)) {
            PlannedMoment moved = MovedByMinutes(*earlier, back);
            moved.SkippedReading = wantedDay;
            moved.SkippedAt = reference;
            return moved;
        }
    }
    return elapsed;
}

std::optional<ClockReading> ReadingAt(const PlannedMoment& moment, int reference, const SettingsRecord& settings)
{
    if (reference == 0)
        return moment.Local;
    const PlannedTime time = MakePlan(moment, settings).Rows[reference];
    if (!time.Shown)
        return std::nullopt;
    return ClockReading {time.Year, time.Month, time.Day, time.Weekday, time.Hour, time.Minute};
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
    // TRANSLATORS: the planner's name of the local time, before a time ("Local 9:45 a.m. occurs twice that night").
    plan.Local = {true, local.Year, local.Month, local.Day, local.Weekday, local.Hour, local.Minute, std::string(TextInLanguage("Local")),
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
        time.Daytime = IsDaytime(time.Hour);
        if (const std::optional<GeoPosition> position = RowPosition(settings, row)) {
            // The row's clock against the moment: the offset it keeps then, to the minute.
            const std::chrono::sys_seconds wall = std::chrono::sys_days {year {time.Year} / time.Month / time.Day}
                + std::chrono::hours {time.Hour} + std::chrono::minutes {time.Minute};
            const auto offset = std::chrono::round<std::chrono::minutes>(wall - moment.Instant);
            time.Daytime = PlaceDaytime(*position, moment.Instant, static_cast<int>(offset.count()));
        }
    }
    return plan;
}

LocalOccurrence OccurrenceOf(const PlannedMoment& moment, int reference, const SettingsRecord& settings)
{
    if (moment.SkippedReading && moment.SkippedAt == reference)
        return LocalOccurrence::Skipped;
    // The built-in mode's local time follows the settings' fixed zone: every reading once.
    if (reference == 0 && moment.Mode != PlanMode::Exact)
        return LocalOccurrence::Once;
    const std::optional<ClockReading> shown = ReadingAt(moment, reference, settings);
    if (!shown)
        return LocalOccurrence::Once;
    for (int apart = ClockChangeStepMinutes; apart <= LongestClockChangeMinutes; apart += ClockChangeStepMinutes) {
        if (SameReading(ReadingAt(MovedByMinutes(moment, -apart), reference, settings), *shown))
            return LocalOccurrence::SecondOfTwo;
        if (SameReading(ReadingAt(MovedByMinutes(moment, apart), reference, settings), *shown))
            return LocalOccurrence::FirstOfTwo;
    }
    return LocalOccurrence::Once;
}

std::string LongDateTimeText(const PlannedTime& time, WithYear year, const PlanForms& forms)
{
    if (!forms.Empty())
        // TRANSLATORS: the planner's moment in the locale's forms: {0} the date with its weekday, {1} the time of day.
        return FormatInLanguage("{0}, {1}", {forms.Date(time, year), forms.Time(time.Hour, time.Minute)});
    std::string text = std::string(WeekdayNames[time.Weekday]) + ", " + std::string(MonthNames[time.Month - 1]) + ' '
                       + std::to_string(time.Day);
    if (year == WithYear::Yes)
        text += ", " + std::to_string(time.Year);
    return text + ", " + time.TimeText;
}

bool PlaceDaytime(GeoPosition position, std::chrono::sys_seconds instant, int utcOffsetMinutes)
{
    const sys_days date = std::chrono::floor<std::chrono::days>(instant + std::chrono::minutes {utcOffsetMinutes});
    const SunTimes sun = SunTimesOnDate(position, year_month_day {date}, utcOffsetMinutes);
    if (sun.Kind != Daylight::RisesAndSets)
        return sun.Kind == Daylight::PolarDay;
    if (instant >= sun.Sunrise && instant < sun.Sunset)
        return true;
    // A day's sunset may fall after the clock's midnight (Reykjavik in June), a sunrise before it.
    for (const int apart : {-1, 1}) {
        const SunTimes next = SunTimesOnDate(position, year_month_day {date + days {apart}}, utcOffsetMinutes);
        if (next.Kind == Daylight::RisesAndSets && instant >= next.Sunrise && instant < next.Sunset)
            return true;
    }
    return false;
}

std::string RowLineText(const PlannedTime& time, const PlanForms& forms)
{
    if (!time.Shown)
        return {};
    const std::string when = !forms.Empty() ? LongDateTimeText(time, WithYear::No, forms) : time.WeekdayText + ", " + std::string(MonthNames[time.Month - 1].substr(0, 3)) + ' '
                             + std::to_string(time.Day) + ", " + time.TimeText;
    // TRANSLATORS: a planner row: {0} the weekday, date and time; "day" or "night" by the sun at the place.
    return FormatInLanguage(time.Daytime ? MarkedText("{0}, day") : MarkedText("{0}, night"), {when});
}

std::string OccurrenceText(const PlannedMoment& moment, int reference, const SettingsRecord& settings, const PlanForms& forms)
{
    const std::optional<ClockReading> shown = ReadingAt(moment, reference, settings);
    if (!shown)
        return {};
    const auto timeText = [&](int hour, int minute) {
        return forms.Empty() ? TimeOfDayText(settings.TimeFormat, hour, minute) : forms.Time(hour, minute);
    };
    const std::string whose = reference == 0 ? std::string(TextInLanguage("Local")) : std::string(RowName(settings, reference).View());
    const std::string shownTime = timeText(shown->Hour, shown->Minute);
    switch (OccurrenceOf(moment, reference, settings)) {
    case LocalOccurrence::Once: return {};
    case LocalOccurrence::FirstOfTwo:
        return FormatInLanguage("{0} {1} occurs twice that night: this is the first.", {whose, shownTime});
    case LocalOccurrence::SecondOfTwo:
        return FormatInLanguage("{0} {1} occurs twice that night: this is the second.", {whose, shownTime});
    case LocalOccurrence::Skipped: {
        const ClockReading& wanted = *moment.SkippedReading;
        return FormatInLanguage("{0} {1} is skipped that night: {2} is shown.",
            {whose, timeText(wanted.Hour, wanted.Minute), shownTime});
    }
    }
    return {};
}

std::string LocalLineText(const Plan& plan, const PlanForms& forms)
{
    return FormatInLanguage("Local: {0}", {LongDateTimeText(plan.Local, WithYear::Yes, forms)});
}

std::string PlanSummary(const Plan& plan, std::string_view note, const PlanForms& forms)
{
    // The pieces are joined by FormatText, which keeps the text in one encoding.
    std::string summary = LocalLineText(plan, forms) + '\n';
    for (int row = 1; row <= DisplayFieldCount; ++row)
        if (plan.Rows[row].Shown)
            summary = FormatText(
                "{0}{1}: {2}\n", {summary, plan.Rows[row].Name, LongDateTimeText(plan.Rows[row], WithYear::No, forms)});
    if (!note.empty())
        summary = FormatText("{0}{1}\n", {summary, note});
    return summary;
}

std::string InvitationLine(const Plan& plan, int reference, const PlanForms& forms)
{
    std::vector<const PlannedTime*> places;
    if (reference >= 1 && reference <= DisplayFieldCount && plan.Rows[reference].Shown)
        places.push_back(&plan.Rows[reference]);
    for (int row = 1; row <= DisplayFieldCount; ++row)
        if (plan.Rows[row].Shown && row != reference)
            places.push_back(&plan.Rows[row]);
    if (places.empty())
        places.push_back(&plan.Local);
    const auto weekday = [&forms](const PlannedTime& place) {
        return forms.Empty() ? place.WeekdayText : forms.Weekday(place.Weekday);
    };
    const auto time = [&forms](const PlannedTime& place) {
        return forms.Empty() ? place.TimeText : forms.Time(place.Hour, place.Minute);
    };
    const PlannedTime& first = *places.front();
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", first.Year, first.Month, first.Day);
    // The pieces are joined by FormatText, which keeps the line in one encoding.
    std::string line = FormatText("{0} {1}", {weekday(first), date});
    for (std::size_t index = 0; index < places.size(); ++index) {
        const PlannedTime& place = *places[index];
        const bool otherDay = place.Year != first.Year || place.Month != first.Month || place.Day != first.Day;
        const std::string name = place.Name.substr(0, place.Name.find(','));
        line = FormatText(index == 0 ? "{0} {1}" : "{0} / {1}", {line, time(place)});
        line = otherDay ? FormatText("{0} {1} {2}", {line, weekday(place), name}) : FormatText("{0} {1}", {line, name});
    }
    // TRANSLATORS: a line for a calendar invitation: {0} the date and each place's time ("Tue 2027-03-09 3:00 p.m. London / 10:00 a.m. New York").
    return FormatInLanguage("Meeting: {0}", {line});
}
