#pragma once
// The one line of the set-time dialog: "Set Time: ", the chosen time and its ending.
//
//   FormatSetTimeLine(12, 9, 30)  == "Set Time:  9:30 a.m."   (a space stands before a one-digit hour)
//   FormatSetTimeLine(12, 0, 5)   == "Set Time: 12:05 a.m."
//   FormatSetTimeLine(12, 23, 59) == "Set Time: 11:59 p.m."
//   FormatSetTimeLine(24, 7, 45)  == "Set Time: 07:45 Hours"
// Any time format but 24 gives the 12-hour line. The longest line has 21 characters.

#include <cstdint>

#include "engine/fixed_text.h"

// 26 characters and the NUL.
using SetTimeLine = FixedText<27>;

// hour [0:23], minute [0:59]; timeFormat 24 for the 24-hour line, anything else 12-hour.
SetTimeLine FormatSetTimeLine(int16_t timeFormat, int16_t hour, int16_t minute);
