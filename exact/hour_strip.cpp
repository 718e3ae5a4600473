#include "exact/hour_strip.h"

#include <string_view>

#include "engine/display_texts.h"
#include "engine/row_names.h"
#include "engine/text_language.h"
#include "exact/row_position.h"
#include "exact/working_days.h"

namespace {

constexpr int MinutesPerHour = 60;
constexpr int QuarterHour = 15;
constexpr int WorkStartMinute = WorkStartHour * MinutesPerHour;
// The last minute of the day at which a whole hour of work can still begin.
constexpr int LastWorkingHourStart = (WorkEndHour - 1) * MinutesPerHour;

using RowWeeks = DisplayFieldArray<WorkingWeek>;

RowWeeks WeeksOf(const SettingsRecord& settings)
{
    RowWeeks weeks;
    for (int row = 1; row <= DisplayFieldCount; ++row)
        weeks[row] = WorkingWeekOf(RowCountry(settings, row));
    return weeks;
}

// The whole hour that begins at `start` (the place's clock) lies within its working hours.
bool WorkingHourFrom(const ShownTime& start, WorkingWeek week)
{
    const int minute = start.Hour * MinutesPerHour + start.Minute;
    return week.Works(start.Weekday) && minute >= WorkStartMinute && minute <= LastWorkingHourStart;
}

bool MeetingHourIn(const DisplayTexts& shown, const RowWeeks& weeks)
{
    bool anyPlace = false;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const std::optional<ShownTime>& there = shown.RowTime[row];
        if (!there)
            continue;
        if (!WorkingHourFrom(*there, weeks[row]))
            return false;
        anyPlace = true;
    }
    return anyPlace;
}

std::string WithoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return std::string(text);
}

constexpr std::string_view WeekdayAbbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}

HourStrip MakeHourStrip(const PlannedMoment& moment, const SettingsRecord& settings)
{
    const RowWeeks weeks = WeeksOf(settings);
    HourStrip strip;
    for (int row = 1; row <= DisplayFieldCount; ++row)
        strip.Rows[row].Name = std::string(RowName(settings, row).View());
    for (int column = 0; column < StripHourCount; ++column) {
        const PlannedMoment start = MovedByHours(moment, column - StripMomentColumn);
        const DisplayTexts shown = PlannedTexts(start, settings);
        // The sun is asked about at the hour's middle, so a sunrise at 6:40 makes 6:00 night.
        const Plan middle = MakePlan(MovedByMinutes(start, MinutesPerHour / 2), settings);
        strip.Meeting[static_cast<std::size_t>(column)] = MeetingHourIn(shown, weeks);
        for (int row = 1; row <= DisplayFieldCount; ++row) {
            const std::optional<ShownTime>& there = shown.RowTime[row];
            if (!there)
                continue;
            StripRow& line = strip.Rows[row];
            line.Shown = true;
            StripHour& hour = line.Hours[static_cast<std::size_t>(column)];
            hour.Weekday = there->Weekday;
            hour.Hour = there->Hour;
            hour.Minute = there->Minute;
            hour.TimeText = WithoutLeadingBlanks(shown.RowClock[row].View());
            hour.Kind = WorkingHourFrom(*there, weeks[row]) ? HourKind::Working
                        : middle.Rows[row].Daytime           ? HourKind::Daylight
                                                             : HourKind::Night;
        }
    }
    return strip;
}

bool IsMeetingHour(const PlannedMoment& moment, const SettingsRecord& settings)
{
    return MeetingHourIn(PlannedTexts(moment, settings), WeeksOf(settings));
}

std::optional<PlannedMoment> NextMeetingHour(const PlannedMoment& moment, const SettingsRecord& settings)
{
    const RowWeeks weeks = WeeksOf(settings);
    const auto meeting = [&](const PlannedMoment& at) { return MeetingHourIn(PlannedTexts(at, settings), weeks); };
    if (meeting(moment)) {
        const PlannedMoment hourLater = MovedByHours(moment, 1);
        if (meeting(hourLater))
            return hourLater;
    }
    // The quarter hours after the moment, on the clock's quarters (every zone's offset is a
    // whole number of quarter hours), for the first at which meeting hours begin.
    const int toQuarter = QuarterHour - moment.Local.Minute % QuarterHour;
    constexpr int Quarters = MeetingSearchDays * 24 * (MinutesPerHour / QuarterHour);
    PlannedMoment candidate = MovedByMinutes(moment, toQuarter - QuarterHour);
    bool before = meeting(candidate);
    for (int quarter = 0; quarter < Quarters; ++quarter) {
        candidate = MovedByMinutes(candidate, QuarterHour);
        const bool now = meeting(candidate);
        if (now && !before)
            return candidate;
        before = now;
    }
    return std::nullopt;
}

std::string StripHourText(const StripHour& hour, MeetingHour meeting, const PlanForms& forms)
{
    // Whole sentences: night, daylight, working hours, and a working hour when every place is at work.
    static constexpr std::string_view Formats[] = {
        // TRANSLATORS: what a screen reader says of an hour of the planner's strip: {0} the weekday, {1} the time there.
        MarkedText("{0} {1}, night"),
        MarkedText("{0} {1}, daylight"),
        MarkedText("{0} {1}, working hours"),
        MarkedText("{0} {1}, working hours, every place at work"),
    };
    const bool everyPlace = meeting == MeetingHour::Yes && hour.Kind == HourKind::Working;
    const std::string_view format = Formats[everyPlace ? 3 : static_cast<std::size_t>(hour.Kind)];
    if (forms.Empty())
        return FormatInLanguage(format, {WeekdayAbbreviations[hour.Weekday], hour.TimeText});
    return FormatInLanguage(format, {forms.Weekday(hour.Weekday), forms.Time(hour.Hour, hour.Minute)});
}
