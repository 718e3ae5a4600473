#pragma once
// The row details' sentence on daylight: the day's sunrise and sunset at the place, as the
// place's own clock shows them, for the date its clock shows now.
//
// Mumbai (19.08 N, 72.88 E) at 2027-01-04 06:00 UTC, its clock at GMT+5:30, 12-hour:
//   DaylightText({19.08, 72.88}, now, [](auto) { return 330min; }, 12) == "Sunrise 7:13 a.m., sunset 6:14 p.m."
// 24-hour: "Sunrise 07:13 hrs, sunset 18:14 hrs." Tromsø on December 21: "The sun does not
// rise that day."; on June 21: "The sun does not set that day." A sunset past the place's
// midnight (Reykjavik in June) says so: "Sunrise 2:55 a.m., sunset 12:04 a.m. the next day."

#include <chrono>
#include <functional>
#include <string>

#include "engine/sun_times.h"

// The offset east of GMT that the place's clock keeps at a moment (its zone's, or for a row
// on built-in rules the one it shows now).
using ClockOffsetAt = std::function<std::chrono::seconds(std::chrono::sys_seconds)>;

// The sentence for the date the place's clock shows at `now`, each moment to the nearest
// minute, in the time format's form (DetailTimeText).
std::string DaylightText(
    GeoPosition position, std::chrono::sys_seconds now, const ClockOffsetAt& offsetAt, int timeFormat);
