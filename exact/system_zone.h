#pragma once
// The computer's own time zone (the TZ rules in force, else /etc/localtime, as the C library
// reads them, like the clock reader) told in the built-in mode's terms: the nearest of the 24
// zones, the half hour and the summer-time flag. A first start takes its local zone from
// here, and the configuration dialog shows it while the exact mode stands in for the setting.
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

// The built-in settings nearest to a standard offset: the zone and half hour whose offset
// (ZoneOffset plus 30 minutes with the half hour) is closest to it; between two equally
// close, the one with the half hour (an offset between whole hours, as +5:45, is told by the
// half hour). Offsets beyond the list's -12..+11:30 take its nearest end: +12:45 gives GMT+11
// and the half hour. LocalDST is the summer-time flag.
//   NearestLocalZone(-3 h - 30 min, false) == {4, 1, 0}    // GMT-4 and a half hour: -3:30
LocalZoneFields NearestLocalZone(std::chrono::seconds standardOffset, bool summerTime);

// NearestLocalZone of SystemZoneAt(moment).
LocalZoneFields LocalZoneAt(ExactMoment moment);
