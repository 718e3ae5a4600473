#pragma once
// The offset from GMT that a location keeps at a given moment, from the system's time-zone
// database (/usr/share/zoneinfo): the zone named by ZoneIdentifier, with its summer time
// and any change of its standard offset, changing at the place's own moment.
//
// The database is consulted once per location for the whole run; each later call only
// looks the moment up in that zone's transitions.
//
//   PlaceUtcOffset(100, 2026-03-08 06:59 UTC) == -5 h   // New York, still standard time
//   PlaceUtcOffset(100, 2026-03-08 07:00 UTC) == -4 h   // summer time from 2:00 local
//   PlaceUtcOffset(161, any moment) == +5 h             // "STD Time Zone - GMT+5"

#include <chrono>

// True when the database on this machine has the location's zone. False for 0, for
// anything outside [0:180], and when the database lacks the zone or cannot be read.
bool PlaceZoneKnown(int location);

// The location's offset east of GMT at the moment. A location whose zone the database
// lacks keeps its standard offset of the location list all year; 0 and anything outside
// [0:180] give 0.
std::chrono::seconds PlaceUtcOffset(int location, std::chrono::system_clock::time_point moment);
