#pragma once
// The one list of places a row can show: the 180 built-in places (and the empty entry) at their
// own indexes, then, in alphabetical order, the world's cities (city_table.h) and every zone
// of the time-zone database named "City, Country" from the zone's own city and its country in
// iso3166.tab. A city or zone that the computer's database lacks is left out. The same city
// is one entry: a zone merges into the city of its name and zone ("Asia/Kolkata" into
// Kolkata), a city into the built-in place of its name or other name and zone (Guangzhou
// into "Canton, China", Kiev and the zone Europe/Kyiv into "Kiev, Ukraine"), which keeps its
// index, so that choosing it stores what the settings file has always stored.
//
// The built-in places come first so that an entry's position is its LocationIndex; the rest
// follow alphabetically, as one reads a long list. A search finds the biggest city of a name
// first (Population), whatever its position.
//
//   const PlaceCatalogue& places = SystemPlaceCatalogue();   // read once, when first asked for
//   places.Entries()[100].Text == "New York, United States"
//   places.Entries()[places.Find("Asia/Kolkata", "Kolkata, India")].Population > 4000000

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/settings_record.h"

struct CatalogueEntry {
    std::string Text;       // as the list shows it and a row stores it, Latin-1, at most 40 characters
    std::string Zone;       // the database's zone ("" for the empty entry)
    int16_t Location = -1;  // the built-in place's LocationIndex; -1 for a database place
    int64_t Population = 0; // of the city; 0 when not known (a zone without a city, a plain zone)
    std::string OtherNames; // what else finds it: other names of the city and its country, one a line
};

class PlaceCatalogue {
public:
    const std::vector<CatalogueEntry>& Entries() const { return List; }

    // The entry of the database place with that zone and text; -1 when there is none.
    int Find(std::string_view zone, std::string_view text) const;

    // The entry the row shows: its built-in place (or the empty entry), or its database place;
    // -1 when its place is in no entry (a Zone outside the list, a place this list lacks).
    int EntryOf(const SettingsRecord& settings, int field) const;

    // The row's place after choosing entry `entry`: a built-in index in Zone with no database
    // place, or Zone 0 with the entry's place.
    void Choose(int entry, SettingsRecord& settings, int field) const;

private:
    friend PlaceCatalogue BuildPlaceCatalogue(std::span<const std::string_view>, std::string_view, std::string_view,
        const std::function<bool(std::string_view)>&);
    std::vector<CatalogueEntry> List;
    std::unordered_map<std::string, int> DatabaseEntries; // zone, '\n', text -> entry
};

// The list from the table's lines, the text of zone1970.tab (or zone.tab) and of iso3166.tab,
// keeping the cities and zones for which zoneKnown is true.
PlaceCatalogue BuildPlaceCatalogue(std::span<const std::string_view> cityLines, std::string_view zoneTab,
    std::string_view iso3166Tab, const std::function<bool(std::string_view)>& zoneKnown);

// The list from a zoneinfo folder: its zone1970.tab (zone.tab when that is missing) and
// iso3166.tab, and a zone known when the folder has its file.
PlaceCatalogue LoadPlaceCatalogue(const std::string& zoneInfoDirectory);

// LoadPlaceCatalogue of the system's folder (ZoneInfoDirectory()), read on the first call and
// again on the first call after ReadSystemPlaceCatalogueAgain. A reference holds until then.
const PlaceCatalogue& SystemPlaceCatalogue();

// The zoneinfo folder changed: the next SystemPlaceCatalogue reads it again. Nothing is read
// now, so a list a dialog shows stays as it is until the dialog has ended.
void ReadSystemPlaceCatalogueAgain();

// FoldedText without its blanks and line breaks, for matching names: "São Paulo" -> "saopaulo".
std::string FoldedKey(std::string_view latin1);
