#pragma once
// The one list of places a row can show: the 180 built-in places (and the empty entry) at their
// own indexes, then, in alphabetical order, the world's cities (city_table.h) and every zone
// of the time-zone database named "City, Country" from the zone's own city and its country
// (country_names.h, else iso3166.tab). A city or zone that the computer's database lacks is
// left out. The same place is one entry: a zone merges into the city of its name in its
// country, on the city's zone, and is found by both names ("Europe/Saratov" into Saratov,
// "Asia/Ho_Chi_Minh" into Ho Chi Minh City); a city into the built-in place of its name or
// other name and zone (Guangzhou into "Canton, China", Kyiv and the zone Europe/Kyiv into
// "Kiev, Ukraine"), which keeps its index and its text, so that choosing it stores what the
// settings file has always stored. Where two places share "City, Country", each says its state
// or region ("Springfield, Illinois, United States"); a text too long for 40 characters is
// shortened at a word's end with "..." ("San Martin Texmelucan de..., Mexico").
//
// The zoneinfo folder's tables are read as table_file.h says (regular files of at most
// MaxTableFileBytes, never waited for); a table refused is said once, in Notices(), and the
// list goes on without it. A zone listed twice is one entry, in time linear in the table.
//
// The built-in places come first so that an entry's position is its LocationIndex; the rest
// follow alphabetically, as one reads a long list. Each place has its position where one is
// known: a city's from the city table, a zone's from the table's coordinates of its own city,
// a built-in place's from built_in_positions.h. A search finds the biggest city of a name
// first (Population), whatever its position.
//
//   const PlaceCatalogue& places = SystemPlaceCatalogue();   // read once, when first asked for
//   places.Entries()[100].Text == "New York, United States"
//   places.Entries()[places.Find("Asia/Kolkata", "Kolkata, India")].Population > 4000000

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/settings_record.h"
#include "engine/sun_times.h"
#include "exact/table_file.h"

struct CatalogueEntry {
    std::string Text;       // as the list shows it and a row stores it, Latin-1, at most 40 characters
    std::string Zone;       // the database's zone ("" for the empty entry)
    int16_t Location = -1;  // the built-in place's LocationIndex; -1 for a database place
    int64_t Population = 0; // of the city; 0 when not known (a zone without a city, a plain zone)
    std::string OtherNames; // what else finds it: other names of the city and its country, one a line
    int32_t CityLine = -1;  // the city table's line it stands for; -1 for a plain zone or built-in place alone
    std::optional<GeoPosition> Position; // where it lies: a city's, a zone's own city's; none for a region or plain zone
    std::string Country; // ISO 3166 code of the city's or the zone's first country, "IN"; empty when not known
};

class PlaceCatalogue {
public:
    const std::vector<CatalogueEntry>& Entries() const { return List; }

    // The entry of the database place with that zone and text; -1 when there is none. A zone's
    // older name finds the entry under today's name, by tzdata.zi's links
    // (Find("Europe/Kiev", "Odesa, Ukraine") == Find("Europe/Kyiv", "Odesa, Ukraine")).
    int Find(std::string_view zone, std::string_view text) const;

    // The zoneinfo folder's tables that were refused, each with its path and why
    // (Explanation(): "/usr/share/zoneinfo/zone1970.tab is a device or a pipe, not a file"),
    // and the zone tables when both are missing; empty when every table was read or is
    // simply absent.
    const std::vector<TableFile>& Notices() const { return Refused; }

    // The entry the row shows: its built-in place (or the empty entry), or its database place;
    // -1 when its place is in no entry (a Zone outside the list, a place this list lacks).
    int EntryOf(const SettingsRecord& settings, int field) const;

    // The row's place after choosing entry `entry`: a built-in index in Zone with no database
    // place, or Zone 0 with the entry's place.
    void Choose(int entry, SettingsRecord& settings, int field) const;

private:
    friend class CatalogueAssembly;
    std::vector<CatalogueEntry> List;
    std::unordered_map<std::string, int> DatabaseEntries; // zone, '\n', text -> entry
    std::unordered_map<std::string, std::string> Links;   // older zone name -> today's
    std::vector<TableFile> Refused;
};

// The list from the table's lines, the text of zone1970.tab (or zone.tab), of iso3166.tab and
// of tzdata.zi (for its links), keeping the cities and zones for which zoneKnown is true.
// Linear in the tables' size.
PlaceCatalogue BuildPlaceCatalogue(std::span<const std::string_view> cityLines, std::string_view zoneTab,
    std::string_view iso3166Tab, const std::function<bool(std::string_view)>& zoneKnown,
    std::string_view tzdataZi = {});

// The list from a zoneinfo folder: its zone1970.tab (zone.tab when that is missing),
// iso3166.tab and tzdata.zi, and a zone known when the folder has its file.
PlaceCatalogue LoadPlaceCatalogue(const std::string& zoneInfoDirectory);

// LoadPlaceCatalogue of the system's folder (ZoneInfoDirectory()), read on the first call and
// again on the first call after ReadSystemPlaceCatalogueAgain. A reference holds until then.
const PlaceCatalogue& SystemPlaceCatalogue();

// The zoneinfo folder changed: the next SystemPlaceCatalogue reads it again. Nothing is read
// now, so a list a dialog shows stays as it is until the dialog has ended.
void ReadSystemPlaceCatalogueAgain();

// FoldedText without its blanks and line breaks, for matching names: "São Paulo" -> "saopaulo".
std::string FoldedKey(std::string_view latin1);
