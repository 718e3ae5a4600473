#pragma once
// The time-zone database name of each location, for the exact mode: the zone whose rules
// the place keeps today. Entry 0 (the empty row) has none. Named places use the zone of
// their region ("Bonn, Germany" keeps Berlin's time); the "STD Time Zone" entries use the
// database's fixed zones, whose names count hours west of GMT as POSIX does, so the sign
// is the other way round from the list text.
//
//   ZoneIdentifier(69) == "Asia/Tokyo"      // "Kyoto, Japan"
//   ZoneIdentifier(161) == "Etc/GMT-5"      // "STD Time Zone - GMT+5", five hours east
//   ZoneIdentifier(0) == ""                 // the empty row

#include <string_view>

// "" for 0 and for anything outside [0:180].
std::string_view ZoneIdentifier(int location);
