#pragma once
// A position as zone1970.tab and zone.tab write it (ISO 6709, degrees and minutes, or degrees,
// minutes and seconds, each with its sign):
//
//   position  = latitude longitude
//   latitude  = ("+" / "-") 2DIGIT 2DIGIT [2DIGIT]     ; north positive
//   longitude = ("+" / "-") 3DIGIT 2DIGIT [2DIGIT]     ; east positive, as many digits as the latitude
//
//   ParseIso6709Position("+3114+12128")        == GeoPosition {31.2333.., 121.4666..}  // Shanghai
//   ParseIso6709Position("-3452-05829")        == GeoPosition {-34.8666.., -58.4833..}
//   ParseIso6709Position("+404251-0740023")    == GeoPosition {40.7141.., -74.0063..}  // New York
// Empty for anything else, and for minutes or seconds past 59 or degrees past 90 and 180.

#include <optional>
#include <string_view>

#include "engine/sun_times.h"

std::optional<GeoPosition> ParseIso6709Position(std::string_view text);
