/*
 * Builds the search from the catalogue's entries once, at construction, and words the note beside
 * an entry. The catalogue is held by reference, so it must outlive this object.
 */
#include "dialogs/place_list_search.h"

#include <vector>

#include "exact/database_zones.h"
#include "exact/local_clock.h"

namespace {

std::vector<SearchEntry> SearchEntries(const PlaceCatalogue& places)
{
    std::vector<SearchEntry> entries;
    entries.reserve(places.Entries().size());
    for (const CatalogueEntry& entry : places.Entries())
        entries.push_back({entry.Text, entry.OtherNames, entry.Population});
    return entries;
}

}

PlaceListSearch::PlaceListSearch(const PlaceCatalogue& places, std::chrono::system_clock::time_point now)
    : Places(places), Now(now), Search(SearchEntries(places))
{
}

int PlaceListSearch::Find(std::string_view typed) const { return Search.Find(typed); }

std::string PlaceListSearch::EntryNote(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(Places.Entries().size()))
        return {};
    const std::string& zone = Places.Entries()[static_cast<std::size_t>(entry)].Zone;
    const ZoneRules* rules = zone.empty() ? nullptr : DatabaseZone(zone);
    if (!rules)
        return {};
    const ExactMoment moment(Now);
    // Both offsets are taken at the same moment, so summer time counts on each side: a zone at
    // UTC+9 seen from UTC+1 gives +8 hours.
    return ZoneOffsetNote(zone, rules->UtcOffset(moment) - LocalClockAt(moment).UtcOffset);
}
