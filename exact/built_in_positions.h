#pragma once
// Where the built-in places lie: the position and the country of each that is a city, from the
// table of the world's cities (exact/built_in_positions.cpp, made by
// tools/cities/make_built_in_positions.py). A region, a plain zone and the empty entry have none.
//   BuiltInPosition(69) == GeoPosition {35.01, 135.77}   // "Kyoto, Japan"
//   BuiltInPosition(9)  == std::nullopt                   // "Azores (Portugal)"
//   BuiltInCountry(69)  == "JP";  BuiltInCountry(9) == ""

#include <optional>
#include <string_view>

#include "engine/sun_times.h"

std::optional<GeoPosition> BuiltInPosition(int location);

// The ISO 3166 code of the built-in place's country; empty where BuiltInPosition has none.
std::string_view BuiltInCountry(int location);
