#pragma once
// The location list's search: the place catalogue's entries found by PlaceSearch (folding
// and ranking by size, exact/place_search.h), handed to the layer's drop-down list.
//
//   FillListEntries(dialog, LocationListId, texts, std::make_shared<PlaceListSearch>(places));

#include <chrono>
#include <string>
#include <string_view>

#include "exact/place_catalogue.h"
#include "exact/place_search.h"
#include "platform/core/list_search.h"

class PlaceListSearch final : public ListSearch {
public:
    // `now`: the moment the entries' notes tell the offsets of.
    PlaceListSearch(const PlaceCatalogue& places, std::chrono::system_clock::time_point now);
    int Find(std::string_view typed) const override;
    // The entry's zone and how far it is from the computer's local time now; "" for the empty
    // entry and a zone this computer lacks.
    std::string EntryNote(int entry) const override;

private:
    const PlaceCatalogue& Places;
    std::chrono::system_clock::time_point Now;
    PlaceSearch Search;
};
