#pragma once
// The planner's strip of hours: for each of the six rows, the hours around the planned moment,
// each with what it is at that place (night, daylight, working hours), the hours at which every
// shown place is at work, and the next such hour. Pure code over time_plan.h, so the strip
// the dialog draws and what a screen reader hears come out of one computation.
//
// Column c of the strip is the hour of elapsed time that begins (c - StripMomentColumn) hours
// after the planned moment: the moment begins column StripMomentColumn, so the strip moves
// along under a moment that stays put. An hour is
//   working hours  where the whole hour lies within 8:00 a.m. to 6:00 p.m. of the place's clock
//                  on one of its working days (working_days.h, by the place's country);
//   daylight       where the sun is up there at the hour's middle (PlaceDaytime; 6:00 to 17:59
//                  where the place's position is not known), and it is no working hour;
//   night          otherwise.
// A meeting hour is one that is working hours at every row that shows a place (none when no
// row does).
//
//   rows: 1 London, 2 New York (built-in places), moment Tue 2027-03-09 15:00 London
//   MakeHourStrip(moment, settings).Rows[1].Hours[StripMomentColumn].Kind == HourKind::Working
//   MakeHourStrip(...).Meeting[StripMomentColumn] == true      // 10:00 a.m. in New York
//   NextMeetingHour(moment at 18:00 London, settings) -> Wed 13:00 London (8:00 a.m. in New York)

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_field.h"
#include "engine/settings_record.h"
#include "exact/time_plan.h"

constexpr int StripHourCount = 24;    // columns of the strip
constexpr int StripMomentColumn = 8;  // the column that begins at the planned moment

enum class HourKind : uint8_t { Night, Daylight, Working };

struct StripHour {
    int16_t Weekday = 0; // [0:6], 0 == Sunday, the place's at the hour's start
    int16_t Hour = 0;    // [0:23]
    int16_t Minute = 0;  // [0:59]
    std::string TimeText; // the start as the window shows a time, without a leading blank: "10:00 a.m."
    HourKind Kind = HourKind::Night;
    bool operator==(const StripHour&) const = default;
};

struct StripRow {
    bool Shown = false; // false for a row without a place: its hours are empty
    std::string Name;
    std::array<StripHour, StripHourCount> Hours;
    bool operator==(const StripRow&) const = default;
};

struct HourStrip {
    DisplayFieldArray<StripRow> Rows;
    std::array<bool, StripHourCount> Meeting {}; // every shown place is at work the whole hour
    bool operator==(const HourStrip&) const = default;
};

HourStrip MakeHourStrip(const PlannedMoment& moment, const SettingsRecord& settings);

// Whether the hour that begins at the moment is working hours at every shown row's place.
bool IsMeetingHour(const PlannedMoment& moment, const SettingsRecord& settings);

// How far the next meeting hour searches.
constexpr int MeetingSearchDays = 14;

// The next meeting hour after the moment, within MeetingSearchDays days: a whole number of
// hours later while the hours after the moment stay meeting hours (as the strip marks them),
// else the first quarter hour at which such hours begin again. None when there is none.
std::optional<PlannedMoment> NextMeetingHour(const PlannedMoment& moment, const SettingsRecord& settings);

// What a screen reader hears for an hour: its weekday and time and what it is, and whether
// every place is at work then (a meeting hour).
//   "Tue 10:00 a.m., working hours"   "Tue 11:00 p.m., night"   "Sat 2:00 p.m., daylight"
//   "Tue 10:00 a.m., working hours, every place at work"         // MeetingHour::Yes
enum class MeetingHour : uint8_t { No, Yes };
// In the locale's forms where they are given (the weekday and the time written from the numbers).
std::string StripHourText(const StripHour& hour, MeetingHour meeting = MeetingHour::No, const PlanForms& forms = {});
