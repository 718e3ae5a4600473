#pragma once
// Finding a place by what a user types: the folding that makes "sao paulo" find "São Paulo",
// and the ranking that picks one entry of thousands for the letters typed so far. Pure
// functions over the list's texts, so the drop-down list only asks and selects.
//
//   PlaceSearch search(entries);           // "Tokyo, Japan" (rank 37 million), "Yokohama, Japan", ...
//   search.Find("yo", -1) == index of "Yokohama, Japan"   // its name starts so; Tokyo's does not
//   search.Find("japan", -1) == index of "Tokyo, Japan"   // a later word, the highest rank

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lower case without accents and apostrophes, any other mark between words one blank, as a
// user types a name; a line break stays (it separates other names). The text is UTF-8, or
// single-byte Latin-1 / code page 1252 where it is not valid UTF-8 with a multi-byte
// sequence. Letters beyond those code pages are kept as they are (lower case where ASCII).
//   FoldedText("S\xE3o Paulo") == "sao paulo"      FoldedText("St. Petersburg") == "st petersburg"
//   FoldedText("Xi'an") == "xian"                  FoldedText("Port-au-Prince") == "port au prince"
//   FoldedText("GMT+5") == "gmt 5"                 FoldedText("S\xC3\xA3o Paulo") == "sao paulo"
std::string FoldedText(std::string_view text);

// Whether the text is one character typed again and again ("kkk"); false for "" and "k".
bool IsOneLetterRun(std::string_view typed);

// One entry of a ranked list: its text, what else finds it (other names, one a line) and its
// rank (the higher first; a city's population).
struct SearchEntry {
    std::string_view Text;
    std::string_view OtherNames;
    int64_t Rank = 0;
};

class PlaceSearch {
public:
    explicit PlaceSearch(std::span<const SearchEntry> entries);

    // The entry the letters typed so far find, moving from entry `current` (-1: none); -1 to
    // stay where the list is. In this order, of each kind the highest rank and of equal ranks
    // the first: a word of the text that is just what was typed ("india" is India, not
    // Indianapolis); a text that starts so ("yo": Yokohama rather than New York); a later word
    // that starts so (the country: "japan"); an other name that starts so ("bombay"). One
    // letter typed again and again ("kkk") steps through the entries a word of which starts
    // with it, highest rank first. Letters that start no word find the first entry holding
    // them anywhere, ignoring case.
    int Find(std::string_view typed, int current) const;

private:
    std::vector<std::string> Texts;      // per entry: as given, for the search anywhere
    std::vector<std::string> TextKeys;   // per entry: its text, folded
    std::vector<std::string> OtherKeys;  // per entry: its other names, folded, one a line
    std::vector<int64_t> Ranks;          // per entry
};
