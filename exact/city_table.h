#pragma once
// The world's cities of at least 100,000 people, compiled into the program from
// exact/data/world_cities.tsv, made by tools/cities/make_city_table.py from SimpleMaps' world
// cities (April 2023, CC BY 4.0: positions, populations, regions), the zone each lies in by
// timezone-boundary-builder's polygons (ODbL 1.0) and GeoNames' other names (CC BY 3.0). One
// city a line, biggest first, fields separated by one TAB:
//
//   line = name TAB country-code TAB region TAB population TAB zone TAB other-names [TAB latitude TAB longitude]
//   other-names = [name *("," name)]
//   latitude = degrees north [-90:90], longitude = degrees east [-180:180], as decimals: "19.08", "-46.63"
//
// The table gives every city its position, to 0.01 degree; a line without one reads as a city
// of unknown position. Names are UTF-8 in the table and Latin-1 in the program, as the
// window's texts are.
//   ParseCityLine("Mumbai\tIN\tMaharashtra\t12691836\tAsia/Kolkata\tBombay,Bombai\t19.08\t72.88")
//       == City {"Mumbai", "IN", "Maharashtra", 12691836, "Asia/Kolkata", {"Bombay", "Bombai"}, {{19.08, 72.88}}}

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sun_times.h"

struct City {
    std::string Name;     // Latin-1
    std::string Country;  // ISO 3166 code, "IN"
    std::string Region;   // the state or region, Latin-1; may be empty
    int64_t Population = 0;
    std::string Zone;     // the database's name of its zone
    std::vector<std::string> OtherNames; // Latin-1
    std::optional<GeoPosition> Position;
    bool operator==(const City&) const = default;
};

// The compiled-in table, one line per city (without its line break), split on the first call.
std::span<const std::string_view> CityTableLines();

// The compiled-in table as the build holds it: a few texts of whole lines, each line ending in '\n'.
std::span<const std::string_view> CityTableChunks();

// A line of the table; empty for a line that does not follow the grammar, whose zone is no
// zone name, whose name is no Latin-1 text, or whose position is no number or out of range.
std::optional<City> ParseCityLine(std::string_view line);

// Latin-1 bytes of UTF-8 text; empty when it is no valid UTF-8 or holds a character past U+00FF.
//   Latin1FromUtf8("S\xC3\xA3o Paulo") == "S\xE3o Paulo"
std::optional<std::string> Latin1FromUtf8(std::string_view text);
