#pragma once
// The English names of countries as people write them, by ISO 3166 code: the place list's
// "City, Country" texts use them rather than iso3166.tab's short forms ("Britain (UK)",
// "Korea (South)", "Congo (Dem. Rep.)", "Myanmar (Burma)").
//
//   CommonCountryName("GB") == "United Kingdom"
//   CommonCountryName("CD") == "Democratic Republic of the Congo"
//   CommonCountryName("XX") == ""        // a code the table lacks: iso3166.tab's name is used

#include <string_view>

// UTF-8 text whose letters are all within Latin-1; empty for a code the table lacks.
std::string_view CommonCountryName(std::string_view code);

// The short form people write for a country whose name is long, for a place text that would
// not fit otherwise: ShortCountryName("US") == "USA", ShortCountryName("CD") == "DR Congo";
// empty for a country without one.
std::string_view ShortCountryName(std::string_view code);
