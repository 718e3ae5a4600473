#pragma once
// Where the built-in places lie: the position of each that is a city, from the table of the
// world's cities (exact/built_in_positions.cpp, made by tools/cities/make_built_in_positions.py).
// A region, a plain zone and the empty entry have none.
//   BuiltInPosition(69) == GeoPosition {35.01, 135.77}   // "Kyoto, Japan"
//   BuiltInPosition(9)  == std::nullopt                   // "Azores (Portugal)"

#include <optional>

#include "engine/sun_times.h"

std::optional<GeoPosition> BuiltInPosition(int location);
