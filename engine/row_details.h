#pragma once
// The details of a row, for its tooltip and its accessible description: how far the place is
// from local time, the day there when it differs, and when its clocks change next. The
// window has no room for them; they are computed on demand, never for a paint.
//
// LocalZone 0, row 1 on "Tokyo, Japan", 12-hour, Friday January 1, 1993, 18:05:
//   BuiltInRowDetails(clock, settings, 1) ==
//     {"Tokyo, Japan", "9 hours ahead of local time, Saturday there", "no summer time, by the built-in rule", ""}
//   DetailsTooltip(details) == "Tokyo, Japan\n9 hours ahead of local time, Saturday there\n"
//                              "No summer time, by the built-in rule"
//   DetailsLine(details)    == "Tokyo, Japan: 9 hours ahead of local time, Saturday there; "
//                              "no summer time, by the built-in rule"

#include <optional>
#include <string>
#include <string_view>

#include "engine/display_texts.h"
#include "engine/settings_record.h"
#include "engine/text_language.h"

struct RowDetails {
    std::string Name;       // the row's name as it shows it; "" for an empty row
    std::string Difference; // "9 hours ahead of local time, Saturday there"
    std::string Summer;     // "no summer time, by the built-in rule"
    std::string Database;   // in the built-in mode, today's time where the row shows another; else ""
    std::string Daylight {}; // "Sunrise 6:42 a.m., sunset 7:10 p.m." where the place's position is known; else ""
    bool operator==(const RowDetails&) const = default;
};

// One text per line, for a tooltip, each line but the name starting with a capital, the
// daylight before the database's; "" for an empty row (no tooltip).
std::string DetailsTooltip(const RowDetails& details);

// The line with its first letter a capital: a to z, and in UTF-8 the accented Latin letters
// (U+00E0 to U+00FE but the division sign) and the Cyrillic ones, which the translated sentences
// begin with. Any other first character stays as it is (the English sentences are plain ASCII,
// so a code page 1252 line changes only at a to z).
std::string CapitalisedFirstLetter(std::string line);

// The same on one line, for the accessible description and meridex-texts; "" for an empty row.
//   "Tokyo, Japan: 9 hours ahead of local time; no summer time, by the built-in rule. Sunrise
//    6:51 a.m., sunset 4:40 p.m."
std::string DetailsLine(const RowDetails& details);

// "9 hours ahead of local time", "3½ hours ahead of local time", "1 hour behind local time",
// "½ hour ahead of local time", "same time as local time". The ½ is Latin-1 (0xBD), as the
// window's texts are. Minutes that are no multiple of 30 are written out: "5 hours 45 minutes ahead ...".
std::string DifferenceText(int minutesAhead);

// The difference and, when the place's weekday is not the local one, "Saturday there".
std::string PlaceDifferenceText(int minutesAhead, int placeWeekday, int localWeekday);

// "Sunday" .. "Saturday" for 0..6; "" otherwise.
std::string_view FullWeekdayName(int weekday);

// "3:00 a.m." (12-hour), "03:00 hrs" (24-hour), "03:00" (any other format): the window's time
// text without its leading blank.
std::string DetailTimeText(int timeFormat, int hour, int minute);

// "Sunday, October 25, 2026, 3:00 a.m.": the reading's date and time, its weekday as given.
std::string DetailMomentText(const ClockReading& at, int timeFormat);

// The last year the program shows; the details name no moment after it.
constexpr int16_t LastShownYear = 9999;

// The next change of a place's clocks, as its own wall clock shows the moment before it.
struct ClockChange {
    bool SummerTimeNow = false;       // the place is on summer time now
    std::optional<ClockReading> Next; // empty when its clocks do not change
    bool AfterLastShownYear = false;  // they change, but only after 9999-12-31 (Next is empty)
};

// The change at `next` as the details tell it: a moment after LastShownYear is not named.
//   ChangeAt(true, {10000, 3, 6, 1, 3, 0}) == {true, std::nullopt, true}
ClockChange ChangeAt(bool summerTimeNow, const ClockReading& next);

// "no summer time", "on summer time until Sunday, October 25, 2026, 3:00 a.m. (local time
// there)" or "summer time begins Sunday, March 8, 2026, 2:00 a.m. (local time there)"; for a
// change after 9999, "on summer time past the end of 9999" or "summer time begins after 9999".
std::string SummerText(const ClockChange& change, int timeFormat, std::string_view whose = MarkedText("local time there"));

// The reading moved by a number of minutes, carried into the date and the weekday (the
// engine's calendar, 1901..2099).
ClockReading AddMinutes(const ClockReading& reading, int minutes);

// The local clock's offset east of GMT in minutes in the built-in mode: the zone, its half
// hour and the summer-time setting.
int BuiltInLocalOffsetMinutes(const SettingsRecord& settings);

// How many minutes the row's clock is ahead of the local clock in the built-in mode, as it
// shows them now (the difference BuiltInRowDetails tells).
int BuiltInMinutesAhead(const ClockReading& clock, const SettingsRecord& settings, int field);

// The row's details in the built-in mode: the difference as the row shows it now and the next
// change by the place's built-in rule over this year and the next. A rule changes a row when
// the local date enters or leaves its period, at local midnight; the moment is given as the
// row's own clock shows it just before. Database and Daylight stay empty (see exact/exact_row_details.h).
RowDetails BuiltInRowDetails(const ClockReading& clock, const SettingsRecord& settings, int field);

// "By today's time-zone database it is 8:25 p.m. there (Europe/Istanbul); Options > Exact Time
// Zones follows it." With a weekday (0..6), "it is 12:25 a.m. on Saturday there".
std::string DatabaseDisagreementText(int timeFormat, int hour, int minute, std::optional<int> weekday,
    std::string_view zoneName);

// The same for a plain zone entry (GMT, "STD Time Zone - GMT+5"), whose time only the local
// settings can put wrong: "By the computer's clock it is 9:51 p.m. there; the local zone and
// summer time set in Configuration differ from the computer's."
std::string ComputerClockDisagreementText(int timeFormat, int hour, int minute, std::optional<int> weekday);

// The summer-time indicator's tooltip in the built-in mode: "Local summer time: on, set in Configuration".
std::string BuiltInLocalSummerText(const SettingsRecord& settings);

// An offset east of GMT in minutes as the window's zone names write it: "GMT", "GMT+1",
// "GMT-3:30", "GMT+5:45", "GMT-12".
std::string GmtOffsetText(int minutesEast);

// What the computer's own zone keeps now, for the indicator's tooltip in the built-in mode when
// it differs from what the local settings give, in short lines. A row is fast when the
// settings lie west of the computer's offset, slow when they lie east of it.
// TZ "Europe/London" in December, GMT with summer time set:
//   LocalSettingsMismatchText(settings, 0, false, "Europe/London") ==
//     "The computer's clock keeps GMT now (Europe/London, no summer time).\n"
//     "The local settings give GMT+1: every row is 1 hour slow.\n"
//     "Change them in Options > Configuration,\n"
//     "or follow the computer with Options > Exact Time Zones."
std::string LocalSettingsMismatchText(const SettingsRecord& settings, int computerOffsetMinutes,
    bool computerOnSummerTime, std::string_view computerZoneName);

// A text of several lines as one, for an accessible description: a line break becomes ". "
// where a line ends in a letter or digit and the next begins with a capital (a sentence ends
// there without its stop), and a space elsewhere.
//   OneLine("Local summer time: on\nThe clock keeps GMT.\nChange them,\nor not.")
//       == "Local summer time: on. The clock keeps GMT. Change them, or not."
std::string OneLine(std::string_view text);
