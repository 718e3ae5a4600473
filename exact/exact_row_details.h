#pragma once
// The row details that need the time-zone database: every row's details in Exact Time
// Zones, today's time beside a built-in row whose rule is wrong now, and the summer-time
// indicator's tooltip. The texts themselves come from engine/row_details.h.
//
// 2026-07-01 12:00 UTC under TZ "Europe/London", 12-hour, row 1 on "New York, United States":
//   ExactRowDetails(now, settings, 1).Difference == "5 hours behind local time"
//   ExactRowDetails(now, settings, 1).Summer == "on summer time until Sunday, November 1, 2026,
//       2:00 a.m. (local time there), by the time-zone database (America/New_York)"
// In the built-in mode, 2026-12-18 17:25 UTC, row 1 on "Ankara, Turkey" (rule: GMT+2 with
// European summer time), shown as " 7:25 p.m.":
//   BuiltInDatabaseCheck(now, settings, 1, texts) == "By today's time-zone database it is
//       8:25 p.m. there (Europe/Istanbul); Options > Exact Time Zones follows it."

#include <chrono>
#include <string>

#include "engine/display_texts.h"
#include "engine/row_details.h"
#include "engine/settings_record.h"
#include "exact/exact_moment.h"

// How far ahead of the moment a next change counts: a change further off is no summer time
// that a user would plan for (a zone that has given up summer time may still list one).
constexpr std::chrono::days ChangeHorizon {400};

// The row's details in Exact Time Zones (and a database place's in both modes): the difference
// from the computer's own zone and the place's next change by the database, with the zone's
// name. Row 2 on {"Asia/Kolkata", "Mumbai, India"}: Summer == "no summer time, by the
// time-zone database (Asia/Kolkata)". Empty for an empty row.
RowDetails ExactRowDetails(ExactMoment now, const SettingsRecord& settings, int field);

// For a row of the built-in mode: the sentence that gives today's time there when the row
// (as `shown` holds it) shows another time or weekday; "" when they agree, for an empty row
// and when this computer's database lacks the place's zone. A plain zone entry ("STD Time
// Zone - GMT+5", "Greenwich Mean Time (GMT)") keeps its offset all year: its time goes wrong
// only when the local settings differ from the computer's zone, and its sentence says so.
std::string BuiltInDatabaseCheck(ExactMoment now, const SettingsRecord& settings, int field,
    const DisplayTexts& shown);

// The row's details in the mode the settings choose: the built-in rule (with the check above)
// or the database. `clock` is the local reading at `now`, as the built-in texts use it.
RowDetails CurrentRowDetails(const ClockReading& clock, ExactMoment now,
    const SettingsRecord& settings, int field, const DisplayTexts& shown);

// In the built-in mode, the computer's offset from GMT now less the one the local zone, half
// hour and summer-time settings give, in minutes: 0 when they agree, and always in Exact Time
// Zones, where the computer's zone stands in for them. Every built-in row is off by this much.
//   TZ "Europe/London" in December, LocalZone 0 with LocalDST 1: -60
int LocalSettingsMismatch(ExactMoment now, const SettingsRecord& settings);

// The summer-time indicator's tooltip: the setting in the built-in mode, and when the
// computer's zone keeps another offset now, what it keeps and where to change the setting
// (LocalSettingsMismatchText, on the lines after the first); in Exact Time Zones the computer's
// zone, whether it is on summer time and its next change.
std::string LocalSummerDetails(ExactMoment now, const SettingsRecord& settings);
