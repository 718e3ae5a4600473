#pragma once
// The offset from GMT that a location keeps at a given moment, from the system's time-zone
// database (/usr/share/zoneinfo): the zone named by ZoneIdentifier, with its summer time
// and any change of its standard offset, changing at the place's own moment, in any year
// from 1 to 9999 (past a zone file's last listed change its closing rule goes on).
//
// Nothing is read until a place is first asked for: a run that never shows the exact mode
// never opens the database, and one that does reads only the zones of the places it shows,
// each once, and again only when its file changes (zone_reload.h). One thread only (the
// window's, or the tool's).
//
//   PlaceUtcOffset(100, 2026-03-08 06:59 UTC) == -5 h   // New York, still standard time
//   PlaceUtcOffset(100, 2026-03-08 07:00 UTC) == -4 h   // summer time from 2:00 local
//   PlaceUtcOffset(100, 2038-07-01 12:00 UTC) == -4 h   // and in every later summer
//   PlaceUtcOffset(161, any moment) == +5 h             // "STD Time Zone - GMT+5"
//   PlaceNextChange(100, 2026-03-01 00:00 UTC)->Moment == 2026-03-08 07:00 UTC
//
// The table of the zones these functions use is exact's own (internal/place_zone_table.h).

#include <chrono>
#include <optional>

#include "engine/zone_tables.h"
#include "exact/exact_moment.h"
#include "exact/loaded_zones.h"
#include "exact/zone_rules.h"

// True when the database on this machine has the location's zone. False for 0, for
// anything outside [0:180], and when the database lacks the zone or cannot be read.
bool PlaceZoneKnown(int location);

// The location's offset east of GMT at the moment. A location whose zone the database
// lacks keeps its standard offset of the location list all year; 0 and anything outside
// [0:180] give 0.
std::chrono::seconds PlaceUtcOffset(int location, ExactMoment moment);

// Whether the place is on summer time at the moment, as its zone file marks it; false for
// a place whose zone the database lacks.
bool PlaceOnSummerTime(int location, ExactMoment moment);

// The place's first change of offset or summer time after the moment; empty for a place
// that never changes again (the fixed zones, Tokyo) and for a place whose zone is missing.
std::optional<ZoneChange> PlaceNextChange(int location, ExactMoment moment);
