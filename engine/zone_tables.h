#pragma once
// The two fixed lists the clock offers: 24 whole-hour zones for the user's own zone, and
// 181 locations for the six rows. The settings file stores positions in these lists, so
// their order never changes: entries are never sorted, inserted or removed.
//
// Offsets are whole hours east of GMT (negative = west).
//   ZoneOffset(19) == +5          // "GMT+05 (C. Asia / Pakistan / Maldives)"
//   LocationOffset(139) == +9     // "Tokyo, Japan", rule 0 (standard time all year)
//   LocationRule(74) == 2         // "London, United Kingdom"

#include <array>
#include <cstdint>
#include <string_view>

constexpr int ZoneCount = 24;      // ZoneIndex [0:23]
constexpr int LocationCount = 181; // LocationIndex [0:180], 0 == the empty entry

// List texts in list order, for the drop-down lists that offer them.
extern const std::array<std::string_view, ZoneCount> ZoneNames;
extern const std::array<std::string_view, LocationCount> LocationNames;

constexpr bool IsZoneIndex(int zone) { return zone >= 0 && zone < ZoneCount; }
constexpr bool IsLocationIndex(int location) { return location >= 0 && location < LocationCount; }

// Each of these takes any int16 value, as a hand-edited settings file can bring one:
// outside the list a zone counts as GMT (offset 0) and a location as the empty entry
// ("", offset 0, rule 0). No table is ever read out of its bounds.

std::string_view ZoneName(int zone);         // "" outside [0:23]
int16_t ZoneOffset(int zone);                // [-12:+11]; ZoneOffset(z) == -z modulo 24
std::string_view LocationName(int location); // "" for 0 and outside [0:180]
int16_t LocationOffset(int location);        // standard offset [-12:+12]
int16_t LocationRule(int location);          // 0 = no summer time, 1..9 = a summer rule
