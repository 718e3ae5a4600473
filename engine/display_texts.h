#pragma once
// The time-dependent texts of the main window, recomputed on every refresh from one reading
// of the clock and the settings. The row names are not among them: they change only with
// the settings (see RowName in row_names.h).
//
// LocalZone 0, row 2 on "New York, United States", 12-hour, Friday January 1, 1993, 00:05:
//   texts.RowClock[2] == " 7:05 p.m.", texts.RowWeekday[2] == "Thu",
//   texts.LocalLine == "Local: 12:05 a.m.", texts.CaptionText == "12:05 a.m.",
//   texts.LocalDate == "Fri / Jan 1, 1993"

#include <cstdint>
#include <optional>

#include "engine/display_field.h"
#include "engine/settings_record.h"
#include "engine/summer_rules.h"
#include "engine/time_texts.h"

// One reading of the local clock, as the engine needs it (seconds are not used).
struct ClockReading {
    int16_t Year = 0;    // four digits
    int16_t Month = 1;   // [1:12]
    int16_t Day = 1;     // [1:31]
    int16_t Weekday = 0; // [0:6], 0 == Sunday
    int16_t Hour = 0;    // [0:23]
    int16_t Minute = 0;  // [0:59]
    bool operator==(const ClockReading&) const = default;
};

// The weekday, hour and minute a row shows, as numbers: what its texts are written from.
struct ShownTime {
    int16_t Weekday = 0; // [0:6], 0 == Sunday
    int16_t Hour = 0;    // [0:23]
    int16_t Minute = 0;  // [0:59]
    bool operator==(const ShownTime&) const = default;
};

struct DisplayTexts {
    DisplayFieldArray<TimeText> RowClock;      // time at the row's place; "" for an empty row
    DisplayFieldArray<WeekdayText> RowWeekday; // "Sun" .. "Sat" at the row's place; "" for an empty row
    TimeText LocalLine;                        // "Local: " and the local time
    TimeText CaptionText;                      // the local time alone, for the minimised window's caption
    DateText LocalDate;                        // "Fri / Jan 1, 1993"

    // The numbers RowClock and RowWeekday were written from, made by the same computation:
    // empty exactly when the row's texts are. A view that needs a row's time as a number
    // reads it here rather than reading the text back.
    DisplayFieldArray<std::optional<ShownTime>> RowTime;

    // Not a text: the summer state of the last date these texts were computed for, so that
    // a refresh on the same day builds and flags nothing again. Equality leaves it out.
    SummerStateOfDate Summer;

    bool operator==(const DisplayTexts& other) const
    {
        return RowClock == other.RowClock && RowWeekday == other.RowWeekday && LocalLine == other.LocalLine
            && CaptionText == other.CaptionText && LocalDate == other.LocalDate;
    }
};

// True when the row counts as 30 minutes ahead of its location: only a row with its custom
// name on has the half-hour option.
bool RowOnHalfHour(const SettingsRecord& settings, int field);

// True when the row shows a place: Zone[field] is a location other than the empty entry.
// A Zone outside [1:180], as only a hand-edited file can bring, is an empty row too.
bool RowShowsPlace(const SettingsRecord& settings, int field);

// True when the row shows a place of the time-zone database: Zone[field] is 0 and
// Place[field] names a zone. Such a row follows the database in both modes (exact/); the
// built-in computation leaves it empty.
bool RowShowsDatabasePlace(const SettingsRecord& settings, int field);

// What ComputeDisplayTexts writes as the row's time, for a summer state of the reading's
// date. Meaningful for a row that shows a place (RowShowsPlace).
ShownTime RowShownTime(const SummerState& summer, const ClockReading& clock, const SettingsRecord& settings, int field);

// Rewrites every buffer of texts from the clock reading and the settings. The summer-time
// rules are those of the reading's date on every call: texts keeps the state of the last
// date it was computed for and builds it again when the date differs.
void ComputeDisplayTexts(const ClockReading& clock, const SettingsRecord& settings, DisplayTexts& texts);
