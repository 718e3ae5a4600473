#pragma once
// The texts of times, weekdays and dates, as the window shows them.
//
//   12-hour (TimeFormat 12): ' 9:05 a.m.', '12:00 p.m.'; the local line 'Local:  9:05 a.m.'
//   24-hour (TimeFormat 24): '09:05 hrs', 'Local: 00:10 hrs'
//   any other TimeFormat:    '09:07'
//   date:                    'Fri / Jan 1, 1993'

#include <cstdint>
#include <string_view>

#include "engine/fixed_text.h"

constexpr int TimeTextCapacity = 29;    // 28 characters and the NUL
constexpr int WeekdayTextCapacity = 4;  // "Sun" .. "Sat"
constexpr int DateTextCapacity = 51;    // 50 characters and the NUL

using TimeText = FixedText<TimeTextCapacity>;
using WeekdayText = FixedText<WeekdayTextCapacity>;
using DateText = FixedText<DateTextCapacity>;

constexpr int16_t TwelveHourFormat = 12;
constexpr int16_t TwentyFourHourFormat = 24;

enum class TimeTextKind {
    LocalLine, // "Local: " and the time
    Caption,   // the time alone, as the caption and the rows show it
};

// Writes the time hour [0:23], minute [0:59] into destination, as given: a row's hour and
// minute are settled before (see RowTimeAt).
//   FormatTimeText(TimeTextKind::Caption, 12, 19, 5, text)    // text == ' 7:05 p.m.'
//   FormatTimeText(TimeTextKind::LocalLine, 24, 0, 10, text)  // text == 'Local: 00:10 hrs'
void FormatTimeText(TimeTextKind kind, int timeFormat, int hour, int minute, TimeText& destination);

// "Fri / Jan 1, 1993": the weekday, the month's abbreviation, the day and the year. Day and
// year are written in decimal of at most five characters; a weekday or month outside its
// range leaves its piece out.
void FormatDateText(int weekday, int month, int day, int year, DateText& destination);

// "Sun" .. "Sat" for 0..6; "" for anything else.
void WeekdayName(int weekday, WeekdayText& destination);

// "00" .. "09" for 0..9, the zero-padded form of one-digit hours and minutes; "" otherwise.
std::string_view TwoDigitText(int n);
