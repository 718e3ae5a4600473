#include "app/window_forms.h"

#include "engine/row_details.h"
#include "engine/text_language.h"
#include "engine/time_texts.h"

namespace {

CalendarDay DayOf(const ClockReading& reading) { return {reading.Year, reading.Month, reading.Day, reading.Weekday}; }

WindowForms ProgramForms(const DisplayTexts& texts)
{
    WindowForms forms;
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        if (!texts.RowWeekday[field].Empty())
            forms.RowWeekday[field] = {std::string(texts.RowWeekday[field].View())};
        forms.RowClock[field] = texts.RowClock[field].View();
    }
    forms.LocalLine = texts.LocalLine.View();
    forms.CaptionText = texts.CaptionText.View();
    forms.LocalDate = {std::string(texts.LocalDate.View())};
    return forms;
}

}

HourCycle HourCycleOf(int16_t timeFormat) { return timeFormat == TwelveHourFormat ? HourCycle::Twelve : HourCycle::TwentyFour; }

WindowForms FormsOfTexts(const DisplayTexts& texts, const ClockReading& local, int16_t timeFormat, const LocaleForms* forms)
{
    if (!forms)
        return ProgramForms(texts);
    const HourCycle cycle = HourCycleOf(timeFormat);
    WindowForms shown;
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        const std::optional<ShownTime>& time = texts.RowTime[field];
        if (!time)
            continue;
        shown.RowWeekday[field] = {forms->WeekdayText(time->Weekday, WeekdayWidth::Abbreviated),
                                   forms->WeekdayText(time->Weekday, WeekdayWidth::Narrow)};
        shown.RowClock[field] = forms->TimeText(time->Hour, time->Minute, cycle);
    }
    shown.CaptionText = forms->TimeText(local.Hour, local.Minute, cycle);
    // TRANSLATORS: the window's bottom line and the planner's: {0} the local time (or date and time); keep it short.
    shown.LocalLine = FormatInLanguage("Local: {0}", {shown.CaptionText});
    for (DateWidth width : {DateWidth::Abbreviated, DateWidth::NarrowWeekday, DateWidth::Numeric})
        shown.LocalDate.push_back(forms->DateText(DayOf(local), width));
    return shown;
}

std::string ShownTimeText(const LocaleForms* forms, int16_t timeFormat, int hour, int minute)
{
    if (forms)
        return forms->TimeText(hour, minute, HourCycleOf(timeFormat));
    return DetailTimeText(timeFormat, hour, minute);
}

std::string ShownDateText(const LocaleForms* forms, const ClockReading& day)
{
    if (forms)
        return forms->DateText(DayOf(day), DateWidth::Abbreviated);
    DateText text;
    FormatDateText(day.Weekday, day.Month, day.Day, day.Year, text);
    return std::string(text.View());
}

std::string_view FittingForm(const std::vector<std::string>& forms, int room, const std::function<int(std::string_view)>& width)
{
    for (const std::string& form : forms)
        if (width(form) <= room)
            return form;
    return forms.empty() ? std::string_view() : std::string_view(forms.back());
}
