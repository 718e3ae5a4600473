/*
 * Takes the window's texts from one of two sources: without locale forms the engine's finished
 * texts are copied, one form each; with them the texts are written anew from numeric readings. The
 * lists must run from widest to narrowest, because FittingForm and FittingPair take the first form
 * that fits and fall back to the last. Widths come from the caller's measuring function, so the
 * fitting itself knows no font.
 */
#include "app/window_forms.h"

#include "engine/row_details.h"
#include "engine/text_language.h"
#include "engine/time_texts.h"

namespace {

CalendarDay DayOf(const ClockReading& reading) { return {reading.Year, reading.Month, reading.Day, reading.Weekday}; }

// A time in its forms, widest first: the locale's own, then with its shorter day period if it
// has one.
std::vector<std::string> TimeForms(const LocaleForms& forms, int hour, int minute, HourCycle cycle)
{
    std::vector<std::string> shown {forms.TimeText(hour, minute, cycle)};
    // A shorter form equal to the first is left out, so the same text is not measured twice.
    if (std::string shorter = forms.ShortPeriodTimeText(hour, minute, cycle); shorter != shown.front())
        shown.push_back(std::move(shorter));
    return shown;
}

WindowForms ProgramForms(const DisplayTexts& texts)
{
    WindowForms forms;
    // Fields count from 1. A row whose engine text is empty keeps an empty list, not a list
    // holding one blank form.
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        if (!texts.RowWeekday[field].Empty())
            forms.RowWeekday[field] = {std::string(texts.RowWeekday[field].View())};
        if (!texts.RowClock[field].Empty())
            forms.RowClock[field] = {std::string(texts.RowClock[field].View())};
    }
    forms.LocalLine = {std::string(texts.LocalLine.View())};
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
        // Both lists of a row without a time stay empty, as in ProgramForms.
        if (!time)
            continue;
        shown.RowWeekday[field] = {forms->WeekdayText(time->Weekday, WeekdayWidth::Abbreviated),
                                   forms->WeekdayText(time->Weekday, WeekdayWidth::Narrow)};
        shown.RowClock[field] = TimeForms(*forms, time->Hour, time->Minute, cycle);
    }
    // The caption gets the widest form alone; it has no narrower one to fall back to.
    shown.CaptionText = forms->TimeText(local.Hour, local.Minute, cycle);
    for (const std::string& time : TimeForms(*forms, local.Hour, local.Minute, cycle))
        // TRANSLATORS: the window's bottom line and the planner's: {0} the local time (or date and time); keep it short.
        shown.LocalLine.push_back(FormatInLanguage("Local: {0}", {time}));
    // The order of these widths becomes the order of the list, so it must stay widest first.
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

// The result views a string inside the caller's list, which must outlive it.
std::string_view FittingForm(const std::vector<std::string>& forms, int room, const std::function<int(std::string_view)>& width)
{
    for (const std::string& form : forms)
        if (width(form) <= room)
            return form;
    // The last form is returned even when it is wider than the room.
    return forms.empty() ? std::string_view() : std::string_view(forms.back());
}

FittedPair FittingPair(const std::vector<std::string>& left, const std::vector<std::string>& right, int room, int gap,
                       const std::function<int(std::string_view)>& width)
{
    auto last = [](const std::vector<std::string>& forms) { return forms.empty() ? std::string_view() : std::string_view(forms.back()); };
    // Single forms leave nothing to choose, so they come back unmeasured even if they are too wide
    // together.
    if (left.size() <= 1 && right.size() <= 1)
        return {last(left), last(right)};
    const std::vector<std::string> none {std::string()};
    for (const std::string& leftForm : left.empty() ? none : left) {
        const int leftWidth = width(leftForm);
        // With left widths 30 and 10, right widths 80 and 60, gap 5 and room 100, 30+5+80 is too
        // wide and 30+5+60 fits: the left text stays whole. With room 90 only 10+5+60 fits.
        for (const std::string& rightForm : right.empty() ? none : right)
            if (leftWidth + gap + width(rightForm) <= room)
                return {leftForm, rightForm};
    }
    return {last(left), last(right)};
}

// Measured by the same function as the texts, so the gap is in their unit.
int WindowTextGap(const std::function<int(std::string_view)>& width) { return width(" "); }
