#include "dialogs/place_list_search.h"

#include <vector>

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

PlaceListSearch::PlaceListSearch(const PlaceCatalogue& places) : Search(SearchEntries(places)) {}

int PlaceListSearch::Find(std::string_view typed) const { return Search.Find(typed); }
