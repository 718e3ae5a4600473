#pragma once
// The program's own search behind a drop-down list (a long list of places, ranked by size):
// what the list asks when the user types into it. The layer's list gathers the letters (those
// typed within the keyboard-input interval add up) and selects the entry the search answers;
// the search knows the entries and how they are found.
//
//   FillListEntries(dialog, id, texts, std::make_shared<MySearch>(...));
//   // typing "ky" in the list: it selects search->Find("ky", current) unless that is -1

#include <string_view>

class ListSearch {
public:
    virtual ~ListSearch() = default;
    // The entry the letters typed so far find; `typed` is UTF-8, `current` the entry selected
    // now (-1: none). -1 to leave the selection where it is.
    virtual int Find(std::string_view typed, int current) const = 0;
};
