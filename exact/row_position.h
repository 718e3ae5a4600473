#pragma once
// Where the row's place lies, for its sunrise and sunset: a built-in place that is a city by
// built_in_positions.h, a database place by its entry in the system's place list
// (place_catalogue.h, read once when first asked for). Empty for an empty row, a region, a
// plain zone and a place the list does not hold.
//   row 1 on "Kyoto, Japan":                      RowPosition(settings, 1) == GeoPosition {35.01, 135.77}
//   row 2 on {"Asia/Kolkata", "Mumbai, India"}:   RowPosition(settings, 2) == GeoPosition {19.08, 72.88}
//
// The country the row's place is in, for its working days, found the same way: a built-in city's
// by built_in_positions.h, a database place's from its entry (a city's own country, a zone's first
// country in zone1970.tab). Empty where RowPosition's rules find no place.
//   row 2 on {"Asia/Riyadh", "Riyadh, Saudi Arabia"}:  RowCountry(settings, 2) == "SA"

#include <optional>
#include <string>

#include "engine/settings_record.h"
#include "engine/sun_times.h"

std::optional<GeoPosition> RowPosition(const SettingsRecord& settings, int field);
std::string RowCountry(const SettingsRecord& settings, int field);
