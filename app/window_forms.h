#pragma once
// The texts the main window draws, in the forms of the user's locale (platform/core's
// LocaleForms): weekday and month names, the order of the date, the locale's 24-hour or
// 12-hour clock. Without forms (C, POSIX, US English) they are the engine's texts byte for
// byte. Each is written from the numbers the texts of the engine were written from (a row's
// RowTime, the bottom line's local reading), never read back from a text. A row's weekday and
// time, the local line and the bottom line's date come in their forms from the widest to the
// narrowest (a time's shorter day period: "12:19 da manhã", "12:19 AM"), for the window to
// draw the widest pair that fits its box (FittingPair).
//
// German forms, 24-hour, Monday January 4, 2027, 17:05, row 1 on GMT:
//   forms.RowWeekday[1] == {"Mo", "M"}, forms.RowClock[1] == {"17:05"},
//   forms.LocalLine == {"Local: 17:05"}, forms.CaptionText == "17:05",
//   forms.LocalDate == {"Mo., 4. Jan. 2027", "M, 4. Jan. 2027", "04.01.27"}

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_field.h"
#include "engine/display_texts.h"
#include "platform/core/locale_forms.h"

struct WindowForms {
    DisplayFieldArray<std::vector<std::string>> RowWeekday; // widest first; none for an empty row
    DisplayFieldArray<std::vector<std::string>> RowClock;   // widest first; none for an empty row
    std::vector<std::string> LocalLine;                      // widest first
    std::string CaptionText;
    std::vector<std::string> LocalDate; // widest first
    bool operator==(const WindowForms&) const = default;
};

// The window's texts from the engine's texts and the local reading they were written from
// (ShownLocalReading), in the forms given; a null `forms` keeps the engine's texts.
WindowForms FormsOfTexts(const DisplayTexts& texts, const ClockReading& local, int16_t timeFormat, const LocaleForms* forms);

// The clock of the forms for a TimeFormat setting: 12 the 12-hour one, anything else the 24-hour one.
HourCycle HourCycleOf(int16_t timeFormat);

// A time in the window's forms, for the texts that name one (the rows' details, the planner):
// the locale's form, or without forms the engine's own ("3:00 a.m.", "03:00 hrs").
//   ShownTimeText(nullptr, 12, 3, 0) == "3:00 a.m.", ShownTimeText(german, 24, 3, 0) == "03:00"
std::string ShownTimeText(const LocaleForms* forms, int16_t timeFormat, int hour, int minute);

// A date in the window's forms, with its weekday: the locale's abbreviated form, or without
// forms the bottom line's ("Mon / Jan 4, 2027").
std::string ShownDateText(const LocaleForms* forms, const ClockReading& day);

// The first of `forms` whose width is at most `room` (pixels), else the last; "" for none.
//   FittingForm({"Mo., 4. Jan. 2027", "04.01.27"}, 60, width) == "04.01.27" where the first is wider
std::string_view FittingForm(const std::vector<std::string>& forms, int room, const std::function<int(std::string_view)>& width);

// Two texts of one box, one drawn from its left and one from its right.
struct FittedPair {
    std::string_view Left;
    std::string_view Right;
    bool operator==(const FittedPair&) const = default;
};

// The widest forms of two texts that fit `room` pixels side by side with `gap` between them:
// each form of the left text in turn, with the widest of the right text's forms that fits
// beside it (the right text shortens first); the narrowest of both where none fits. Texts of
// one form each (the program's own) are taken as they are, unmeasured.
//   FittingPair({"mar", "M"}, {"12:19 a. m.", "12:19 AM"}, room, gap, width) == {"mar", "12:19 AM"}
//     where "mar" + gap + "12:19 a. m." is wider than room and "mar" + gap + "12:19 AM" is not
FittedPair FittingPair(const std::vector<std::string>& left, const std::vector<std::string>& right, int room, int gap,
                       const std::function<int(std::string_view)>& width);

// What two texts of one box (a weekday and a time, the local line and the date) keep between
// them: a word space of the window's font, as the English texts keep at least; a pair of forms
// that would come closer gives way to narrower ones.
int WindowTextGap(const std::function<int(std::string_view)>& width);
