#pragma once
// The time-zone database's links from a zone's older names to the zone it names today, as
// tzdata.zi lists them ("L Europe/Kyiv Europe/Kiev"): a place saved under an older name is
// the same place under today's, even on a computer that no longer has the older name's file.
//
//   ParseZoneLinks("L Europe/Kyiv Europe/Kiev\n").at("Europe/Kiev") == "Europe/Kyiv"
//   TodaysZoneName("Asia/Calcutta") == "Asia/Kolkata"
//   TodaysZoneName("Asia/Kolkata") == "Asia/Kolkata"      // no older name: itself

#include <string>
#include <string_view>
#include <unordered_map>

// Older name -> today's, from the text of tzdata.zi. Lines that are no link of two zone names
// are passed over; linear in the text.
std::unordered_map<std::string, std::string> ParseZoneLinks(std::string_view tzdataZi);

// Today's name of the zone by the system's tzdata.zi (ZoneInfoDirectory(), read bounded on the
// first call, table_file.h); the name itself when it is no older name or the file is missing.
std::string TodaysZoneName(std::string_view zone);
