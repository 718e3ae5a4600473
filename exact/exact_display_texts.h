#pragma once
// The window's texts in exact mode. Each row shows its place's true local time and weekday
// from the time-zone database, summer time changing at the place's own moment; a row on a
// half-hour (custom name and half-hour option on) is 30 minutes ahead of its place. The
// local line, the caption and the date are the computer's own local time: exactly the
// texts the built-in mode gives for that clock reading. LocalZone, LocalDST and LocalHalf
// are not used: the system's zone already knows them. Empty rows stay empty. Any moment of
// years 1 to 9999.
//
// 2026-03-08 07:00 UTC under TZ "Europe/London", 24-hour, row 1 on "New York, United States":
//   texts.RowClock[1] == "03:00 hrs", texts.RowWeekday[1] == "Sun",
//   texts.LocalLine == "Local: 07:00 hrs", texts.LocalDate == "Sun / Mar 8, 2026"

#include <chrono>
#include <optional>

#include "engine/display_texts.h"
#include "engine/settings_record.h"
#include "exact/exact_moment.h"

void ComputeExactDisplayTexts(ExactMoment now, const SettingsRecord& settings, DisplayTexts& texts);

// The moment whose texts are shown: the local clock's reading and, where it is known, the
// moment itself (a reading that the local zone skips has none).
struct ShownMoment {
    ClockReading Reading;
    std::optional<std::chrono::sys_seconds> Moment;
};

// What the window shows at a moment, in the mode the settings choose: the one computation of
// the window, of meridex-texts and of any view of the rows at another moment. Built-in rows
// follow their rules in the built-in mode and the database in Exact Time Zones; a row on a
// database place follows the database in both (without a moment it is empty). Exact Time
// Zones need the moment; without one the built-in mode's texts are given.
//
// Row 1 on {"Asia/Kolkata", "Mumbai, India"}, built-in mode, 2026-01-15 12:00 UTC:
//   texts.RowClock[1] == " 5:30 p.m."
void ComputeShownTexts(const ShownMoment& at, const SettingsRecord& settings, DisplayTexts& texts);

// The local reading that ComputeShownTexts writes the local line, the caption and the date
// from: in Exact Time Zones (with a moment) the computer's zone at the moment, else the
// reading. A view that writes those texts in other forms takes its numbers here.
//   Built-in mode, {{1993, 1, 1, 5, 0, 5}, moment}: ShownLocalReading(...) == {1993, 1, 1, 5, 0, 5}
ClockReading ShownLocalReading(const ShownMoment& at, const SettingsRecord& settings);

// True when the texts need the moment, not only the local reading: in Exact Time Zones and
// while a row shows a database place. The built-in mode's rows alone need the reading only.
bool TextsNeedMoment(const SettingsRecord& settings);
