#pragma once
// The planner's dates, times and weekdays in the forms of the user's locale (platform/core's
// LocaleForms), for the texts of time_plan.h and hour_strip.h: each written from the numbers of
// a PlannedTime or a StripHour, never read back from a text. Without forms (C, POSIX, US
// English) the forms are empty and the planner's texts are the program's English byte for byte.
//
// German forms, 24-hour, a row on Monday January 4, 2027, 17:05:
//   LongDateTimeText(row, WithYear::Yes, PlanFormsOf(german, 24)) == "Mo., 4. Jan. 2027, 17:05"
//   RowLineText(row, PlanFormsOf(german, 24)) == "Mo., 4. Jan., 17:05, Tag"

#include <cstdint>

#include "exact/time_plan.h"
#include "platform/core/locale_forms.h"

// The forms for the clock's TimeFormat setting (12 the 12-hour clock, else the 24-hour one);
// empty for a null `forms`. The forms object must outlive what is returned.
PlanForms PlanFormsOf(const LocaleForms* forms, int16_t timeFormat);
