#pragma once
// The program's own search behind a drop-down list (a long list of places, ranked by size):
// what the list asks when the user types into it. The layer's list gathers the letters (those
// typed within the keyboard-input interval add up) and selects the entry the search answers;
// the search knows the entries and how they are found.
//
//   FillListEntries(dialog, id, texts, std::make_shared<MySearch>(...));
//   // typing "ky" in the list: it selects search->Find("ky"), or beeps when that is -1

#include <string>
#include <string_view>

class ListSearch {
public:
    virtual ~ListSearch() = default;
    // The entry the letters typed so far find (`typed` is UTF-8); -1 when they find none, and
    // the list stays where it is and says so.
    virtual int Find(std::string_view typed) const = 0;

    // What the list shows of an entry when the pointer rests on it (its zone and how far it is
    // from local time, say); "" for nothing. Asked only then, so it may cost a little.
    virtual std::string EntryNote(int entry) const
    {
        (void)entry;
        return {};
    }
};
