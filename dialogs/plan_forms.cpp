/*
 * Wraps the locale's date, time and weekday writers in functions the planner's texts can call.
 */
#include "dialogs/plan_forms.h"

#include "engine/time_texts.h"

PlanForms PlanFormsOf(const LocaleForms* forms, int16_t timeFormat)
{
    if (!forms)
        return {};
    const HourCycle cycle = timeFormat == TwelveHourFormat ? HourCycle::Twelve : HourCycle::TwentyFour;
    PlanForms shown;
    shown.Date = [forms](const PlannedTime& time, WithYear year) {
        return forms->DateText({time.Year, time.Month, time.Day, time.Weekday},
            year == WithYear::Yes ? DateWidth::Abbreviated : DateWidth::WithoutYear);
    };
    // The hour cycle is captured by value, so a changed TimeFormat takes effect only in a newly
    // made PlanForms.
    shown.Time = [forms, cycle](int hour, int minute) { return forms->TimeText(hour, minute, cycle); };
    shown.Weekday = [forms](int weekday) { return forms->WeekdayText(weekday, WeekdayWidth::Abbreviated); };
    return shown;
}
