// Any bytes as a zoneinfo folder's tables and the city table: the list of places they make
// keeps its promises whatever the tables hold.
//
// Input layout: three texts separated by NUL bytes, in this order: zone1970.tab, iso3166.tab,
// then city table lines (one a line, as exact/city_table.h gives their grammar). A missing
// part is empty. A zone counts as known on this computer unless its name's length is a
// multiple of 7, so that some cities and zones are left out as a missing zone file leaves them.
//
// Promises checked, for every entry:
//   its text has at most 40 characters (what a row stores) and its zone is a zone name;
//   the built-in places come first, each at its own index;
//   a database place is found by its zone and text, and only there (Find round trip);
//   choosing it and asking which entry the row shows gives it back (Choose round trip);
//   the database places follow in the order of their folded texts;
//   and its zone is one the computer knows.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database_place.h"
#include "engine/settings_record.h"
#include "engine/zone_tables.h"
#include "exact/place_catalogue.h"

namespace {

constexpr std::size_t LongestText = 40;
constexpr int RowField = 1;

void Check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "zone_tables_fuzzer: %s\n", what);
    std::abort();
}

bool Known(std::string_view zone) { return IsZoneName(zone) && zone.size() % 7 != 0; }

std::vector<std::string_view> Parts(std::string_view bytes)
{
    std::vector<std::string_view> parts;
    for (int part = 0; part < 3; ++part) {
        const std::size_t end = bytes.find('\0');
        parts.push_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return parts;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string_view> cityLines = Lines(parts[2]);
    const PlaceCatalogue catalogue = BuildPlaceCatalogue(cityLines, parts[0], parts[1], Known);
    const std::vector<CatalogueEntry>& entries = catalogue.Entries();
    Check(entries.size() >= static_cast<std::size_t>(LocationCount), "a built-in place is missing");

    std::string previousKey;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const CatalogueEntry& entry = entries[index];
        const int at = static_cast<int>(index);
        Check(entry.Text.size() <= LongestText, "a text is longer than a row stores");
        SettingsRecord settings;
        catalogue.Choose(at, settings, RowField);
        Check(catalogue.EntryOf(settings, RowField) == at, "choosing an entry does not give it back");
        if (index < static_cast<std::size_t>(LocationCount)) {
            Check(entry.Location == at, "a built-in place is not at its own index");
            continue;
        }
        Check(entry.Location == -1, "a database place claims a built-in index");
        Check(!entry.Text.empty(), "a database place has no text");
        Check(IsZoneName(entry.Zone) && Known(entry.Zone), "a database place's zone is not a known zone name");
        Check(catalogue.Find(entry.Zone, entry.Text) == at, "a database place is not found by its zone and text");
        const std::string key = FoldedKey(entry.Text);
        Check(index == static_cast<std::size_t>(LocationCount) || previousKey <= key, "the database places are out of order");
        previousKey = key;
    }
    return 0;
}
