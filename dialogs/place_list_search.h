#pragma once
// The location list's search: the place catalogue's entries found by PlaceSearch (folding
// and ranking by size, exact/place_search.h), handed to the layer's drop-down list.
//
//   FillListEntries(dialog, LocationListId, texts, std::make_shared<PlaceListSearch>(places));

#include <string_view>

#include "exact/place_catalogue.h"
#include "exact/place_search.h"
#include "platform/core/list_search.h"

class PlaceListSearch final : public ListSearch {
public:
    explicit PlaceListSearch(const PlaceCatalogue& places);
    int Find(std::string_view typed) const override;

private:
    PlaceSearch Search;
};
