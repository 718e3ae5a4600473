#pragma once
// What a user types into the planner to go to a moment: a date, a time of day, or both, in
// the 24-hour form or the 12-hour form with a.m. and p.m. A part left out keeps the planned
// moment's own.
//
//   typed = date [blanks time] | time
//   date  = year "-" month "-" day          year [1:9999] (1 to 4 digits), month [1:12], day of the month
//   time  = hour [":" minute] [blanks] [ampm]   hour [0:23] without ampm, [1:12] with it; minute 2 digits
//   ampm  = "a.m." | "p.m." | "am" | "pm" | "a" | "p"   (any case)
//
//   ReadTypedMoment("2027-03-28 9:45 a.m.")  -> date 2027-03-28, time 9:45
//   ReadTypedMoment("21:45")                 -> time 21:45, no date
//   ReadTypedMoment("2027-02-30")            -> Error "2027-02-30 is not a date."

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TypedDate {
    int16_t Year = 1;  // [1:9999]
    int16_t Month = 1; // [1:12]
    int16_t Day = 1;   // [1:31], a day of that month
    bool operator==(const TypedDate&) const = default;
};

struct TypedTime {
    int16_t Hour = 0;   // [0:23]
    int16_t Minute = 0; // [0:59]
    bool operator==(const TypedTime&) const = default;
};

struct TypedMoment {
    std::optional<TypedDate> Date;
    std::optional<TypedTime> Time;
    std::string Error; // one line for the user when the text cannot be read; then neither part is set
};

TypedMoment ReadTypedMoment(std::string_view text);
