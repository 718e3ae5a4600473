#pragma once
// The computer's own time zone (the TZ rules in force, else /etc/localtime, as the C library
// reads them, like the clock reader) told in the built-in mode's terms: the zone, the half hour
// and the summer-time flag that give its offset now, or the nearest to it. A first start takes
// its local zone from here, and the configuration dialog shows it while the exact mode stands
// in for the setting.
//
//   with TZ "Europe/Berlin":  LocalZoneAt(2026-01-15 12:00 UTC) == {23, 0, 0}   // GMT+1
//                             LocalZoneAt(2026-07-15 12:00 UTC) == {23, 0, 1}   // and summer time
//   with TZ "Asia/Kolkata":   LocalZoneAt(any moment) == {19, 1, 0}            // GMT+5 and a half hour

#include <chrono>

#include "engine/settings_record.h"
#include "exact/exact_moment.h"

struct SystemZone {
    std::chrono::seconds UtcOffset;      // east of GMT at the moment, summer time included
    std::chrono::seconds StandardOffset; // the offset the zone keeps outside summer time
    bool SummerTime = false;             // UtcOffset is ahead of StandardOffset
};

// The zone at the moment. Its standard offset is the smaller of its offset now and the one
// across its nearest change of summer time within a year either side, so a zone file that
// marks its winter as (negative) summer time, as Dublin's does, still has its summer in summer.
// A zone with no such change keeps its offset now as the standard one.
SystemZone SystemZoneAt(ExactMoment moment);

// The built-in settings whose offset (ZoneOffset, 30 minutes more with the half hour and an
// hour more with summer time) lies nearest to the zone's offset now, so that a first start
// shows every row at its true time wherever the 24 zones allow it. Between equally near ones,
// first the one whose summer time agrees with the zone's when the zone keeps an hour's summer
// time (a shorter or longer one, as Lord Howe's or Troll's, counts as none), then the one with
// the half hour (an offset between whole hours, as +5:45, is told by the half hour). Offsets
// beyond the list's reach (-12 to +12:30) take its nearest end.
//   NearestLocalZone({+12 h, +12 h, false}) == {13, 0, 1}   // Auckland's winter: GMT+11 and summer time
//   NearestLocalZone({+11 h, +10:30, true}) == {13, 0, 0}   // Lord Howe's summer: GMT+11
//   NearestLocalZone({+2 h, 0 h, true})     == {22, 0, 0}   // Troll's summer: GMT+02
//   NearestLocalZone({+5:45, +5:45, false}) == {19, 1, 0}   // Kathmandu: GMT+5 and the half hour
LocalZoneFields NearestLocalZone(const SystemZone& zone);

// NearestLocalZone of SystemZoneAt(moment).
LocalZoneFields LocalZoneAt(ExactMoment moment);
