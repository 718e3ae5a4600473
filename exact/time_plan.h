#pragma once
// A planned moment and what the six rows show at it, for the Plan a Time dialog. The rows'
// times, as numbers and as texts, come from the window's own computation (ComputeShownTexts)
// at the planned moment, which yields both together, so the planner and the window never
// disagree: PlannedTexts is the one place that asks for them.
//
// The moment is kept as the window's mode needs it: in the built-in mode a local reading (the
// local zone is the settings' fixed one, so every reading occurs once), with the moment moved
// alongside it for the rows on places of the time-zone database; in exact mode the moment
// itself, with the local reading the computer's zone gives it.
//
// In the built-in mode a local reading stands for the moment at which the computer's clock
// shows it (as meridex-texts --at takes it), so the database places' rows are those the window
// will show when that local time comes.
//
//   settings: built-in mode, LocalZone 0, row 3 on "Tokyo, Japan", 12-hour
//   PlannedMoment opening = OpeningMoment(settings, {{2026, 12, 18, 5, 23, 20}, 0, moment});  // 0:00 Sat 19th
//   MovedByHours(opening, 9): local 9:00 a.m.; MakePlan(...).Rows[3].TimeText == "6:00 p.m."

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/display_field.h"
#include "engine/display_texts.h"
#include "engine/settings_record.h"
#include "engine/sun_times.h"

enum class PlanMode : uint8_t {
    BuiltIn, // the rows follow the built-in summer-time rules
    Exact,   // the rows follow the time-zone database, the local zone is the computer's
};
PlanMode PlanModeOf(const SettingsRecord& settings);

struct PlannedMoment {
    PlanMode Mode = PlanMode::BuiltIn;
    ClockReading Local;                  // the local date and time of the moment, weekday included
    std::chrono::sys_seconds Instant {}; // the moment itself (built-in mode: when the computer shows Local)
    // A reading that was asked for (by a move of days) at the reference (SkippedAt: 0 the local
    // time, else the row) and that its clock skips: the moment shown is as long after the
    // skipped hour's start as it asked for. A further move of days asks for it again.
    std::optional<ClockReading> SkippedReading;
    int SkippedAt = 0;
};

// One reading of the clock: its local fields and the moment they belong to, of the same second.
struct PresentReading {
    ClockReading Local;
    int16_t Second = 0; // [0:59]
    std::chrono::system_clock::time_point Moment;
};

// The present moment rounded up to the next whole local hour (a reading on the hour stays).
//   now Fri 18 Dec 2026 23:20:00 -> Sat 19 Dec 2026 00:00;   now 14:00:00 -> 14:00
PlannedMoment OpeningMoment(const SettingsRecord& settings, const PresentReading& now);

// Later (positive) or earlier by whole hours of elapsed time: in exact mode an hour of a night
// the clocks go back is passed twice, and the skipped hour not at all.
PlannedMoment MovedByHours(const PlannedMoment& moment, int hours);
// The same by minutes.
PlannedMoment MovedByMinutes(const PlannedMoment& moment, int minutes);

// The same time of day, `days` days later or earlier, at the reference: 0 the local time, 1..6
// the place of that row. A reading the reference's clock repeats is its first occurrence
// (as meridex-texts --at reads it), one it skips is its other side (SkippedReading says so),
// and the time of day asked for is kept for the next move, not the one shown instead.
PlannedMoment MovedByDays(const PlannedMoment& moment, int days, int reference, const SettingsRecord& settings);

// The moment at which the reference's clock (0 the local time, 1..6 the row's place) shows the
// reading (its weekday is not used), found as a move of days finds it: a repeated reading is
// its first occurrence, a skipped one its other side (SkippedReading says so).
//   MovedToReading(moment, {2027, 3, 28, 0, 9, 45}, 3, settings): 9:45 a.m. on 28 March at row 3's place
PlannedMoment MovedToReading(
    const PlannedMoment& moment, const ClockReading& wanted, int reference, const SettingsRecord& settings);

// The reading the reference's clock shows at the moment; none for a row without a place.
std::optional<ClockReading> ReadingAt(const PlannedMoment& moment, int reference, const SettingsRecord& settings);

// The window's texts at the moment, in the window's mode (as meridex-texts --at prints them).
DisplayTexts PlannedTexts(const PlannedMoment& moment, const SettingsRecord& settings);

// What a row (or the local time) shows at the moment, as numbers and texts.
struct PlannedTime {
    bool Shown = false; // false for an empty row
    int16_t Year = 0;
    int16_t Month = 1;       // [1:12]
    int16_t Day = 1;         // [1:31]
    int16_t Weekday = 0;     // [0:6], 0 == Sunday
    int16_t Hour = 0;        // [0:23]
    int16_t Minute = 0;      // [0:59]
    std::string Name;        // the row's name as the window shows it; "Local" for the local time
    std::string TimeText;    // the time as the window shows it, without its leading blank: "9:00 a.m."
    std::string WeekdayText; // "Sat", as the window shows it
    bool Daytime = false;    // the sun is up there (PlaceDaytime)
    bool operator==(const PlannedTime&) const = default;
};

// Day there, for a place whose position is not known: from 6:00 to 17:59 of its own time.
constexpr bool IsDaytime(int hour) { return hour >= 6 && hour < 18; }
static_assert(IsDaytime(6) && IsDaytime(17) && !IsDaytime(18) && !IsDaytime(5));

// Day there: at a known position from that date's sunrise until its sunset (all day on a polar
// day, never on a polar night), the place's date as its clock shows it, which keeps
// `utcOffsetMinutes` at `instant`.
//   PlaceDaytime({40.69, -73.92}, <1993-01-01 12:00 UTC>, -300)  == false  // 7:00 a.m. in New York, before its 7:20 sunrise
bool PlaceDaytime(GeoPosition position, std::chrono::sys_seconds instant, int utcOffsetMinutes);

struct Plan {
    PlannedTime Local;
    DisplayFieldArray<PlannedTime> Rows;
};
Plan MakePlan(const PlannedMoment& moment, const SettingsRecord& settings);

// How the reading of the moment occurs at the reference (0 the local time, else the row).
enum class LocalOccurrence : uint8_t {
    Once,
    FirstOfTwo,  // the clocks go back later and show the reading again
    SecondOfTwo, // the clocks went back and show the reading again
    Skipped,     // the reading asked for does not occur: SkippedReading
};
LocalOccurrence OccurrenceOf(const PlannedMoment& moment, int reference, const SettingsRecord& settings);

enum class WithYear : uint8_t { No, Yes };

// How the planner's texts write a date, a time and a weekday: empty, the program's own English
// ("Saturday, December 19, 2026", "9:00 a.m.", "Sat"); filled in, the forms of the user's locale,
// each written from the numbers (the dialog fills them from the locale's forms). The texts
// around them (", day", "Meeting:") are the catalogue's.
struct PlanForms {
    // The date with its weekday: long, as the moment's line shows it ("Mo., 4. Jan. 2027"), and
    // without the year where asked (a row's line, "Mo., 4. Jan.").
    std::function<std::string(const PlannedTime& time, WithYear year)> Date;
    std::function<std::string(int hour, int minute)> Time;  // "17:05"
    std::function<std::string(int weekday)> Weekday;        // "Mo."; 0 == Sunday
    bool Empty() const { return !Date || !Time || !Weekday; }
};

// Texts of the dialog. "Saturday, December 19, 2026, 9:00 a.m." (the year when asked for).
std::string LongDateTimeText(const PlannedTime& time, WithYear year, const PlanForms& forms = {});
// A row's line in the dialog: "Sat, Dec 19, 9:00 a.m., day" (Daytime); "" for an empty row.
std::string RowLineText(const PlannedTime& time, const PlanForms& forms = {});
// What the dialog says under the moment about a repeated or skipped reading at the reference;
// "" when the reading occurs once. The time in the settings' format.
//   "Local 1:30 a.m. occurs twice that night: this is the first."
//   "London, United Kingdom 1:00 a.m. is skipped that night: 2:00 a.m. is shown."
std::string OccurrenceText(
    const PlannedMoment& moment, int reference, const SettingsRecord& settings, const PlanForms& forms = {});
// The local time's line under the moment when the moment is planned at a row's place:
//   "Local: Friday, December 18, 2026, 7:00 p.m."
std::string LocalLineText(const Plan& plan, const PlanForms& forms = {});
// The plain-text summary for the clipboard: the local time first, then one line per row that
// shows a place, then the note on a repeated or skipped hour where the dialog shows one:
//   Local: Friday, December 18, 2026, 7:00 p.m.
//   Tokyo, Japan: Saturday, December 19, 9:00 a.m.
std::string PlanSummary(const Plan& plan, std::string_view note = {}, const PlanForms& forms = {});

// One line for a calendar invitation: the date at the first place and each shown row's time
// and place (its name before the first comma), the row chosen in "Time at" first (reference
// 1..6; 0 keeps the rows' order), a place whose date differs with its weekday; the local time
// stands alone where no row shows a place. The date stays in ISO form in every language.
//   "Meeting: Tue 2027-03-09 3:00 p.m. London / 10:00 a.m. New York / 12:00 a.m. Wed Tokyo"
std::string InvitationLine(const Plan& plan, int reference, const PlanForms& forms = {});
