#pragma once
// Where the row's place lies, for its sunrise and sunset: a built-in place that is a city by
// built_in_positions.h, a database place by its entry in the system's place list
// (place_catalogue.h, read once when first asked for). Empty for an empty row, a region, a
// plain zone and a place the list does not hold.
//   row 1 on "Kyoto, Japan":                      RowPosition(settings, 1) == GeoPosition {35.01, 135.77}
//   row 2 on {"Asia/Kolkata", "Mumbai, India"}:   RowPosition(settings, 2) == GeoPosition {19.08, 72.88}

#include <optional>

#include "engine/settings_record.h"
#include "engine/sun_times.h"

std::optional<GeoPosition> RowPosition(const SettingsRecord& settings, int field);
