#pragma once
// Finding a place by what a user types: the folding that makes "sao paulo" find "São Paulo",
// and the ranking that picks one entry of thousands for the letters typed so far. Pure
// functions over the list's texts, so the drop-down list only asks and selects.
//
//   PlaceSearch search(entries);           // "Tokyo, Japan" (rank 37 million), "Yokohama, Japan", ...
//   search.Find("yo") == index of "Yokohama, Japan"   // its name starts so; Tokyo's does not
//   search.Find("japan") == index of "Tokyo, Japan"   // a later word, the highest rank
//   search.Find("engla") == -1 ... unless a place of the United Kingdom is listed: "england"
//   is how many people name that country, so its start finds the country's largest place

#include <chrono>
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

// How far a zone's clocks are from local time, as a list shows it beside a place: the zone and
// the difference in hours and minutes.
//   ZoneOffsetNote("Asia/Kolkata", 5 h 30 min) == "Asia/Kolkata, 5:30 ahead"
//   ZoneOffsetNote("America/New_York", -5 h) == "America/New_York, 5:00 behind"
//   ZoneOffsetNote("Europe/London", 0 h) == "Europe/London, the same time as here"
std::string ZoneOffsetNote(std::string_view zone, std::chrono::seconds ahead);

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

    // The entry the letters typed so far find; -1 when they find nothing. In this order, of each kind
    // the highest rank and of equal ranks the first:
    //   a country's usual name or short form, typed whole ("usa", "uk", "drc", "england"):
    //     the largest place of that country;
    //   a place whose name (the text before its first comma) is just what was typed
    //     ("victoria": Victoria, not the larger Victoria de Durango);
    //   a word of the text that is just what was typed ("india" is India, not Indianapolis);
    //   a text that starts so ("yo": Yokohama rather than New York);
    //   a later word that starts so (the country: "japan");
    //   an other name (an older or local one) that starts so ("bombay", "kiev");
    //   the start of a country's usual name or short form ("engla").
    // One letter, and the same letter typed again and again ("kkk"), steps through the entries
    // whose text starts with it, highest rank first, then those with a later word that does.
    // Letters that start no word find nothing: a name that
    // merely holds them somewhere is not what was meant ("engla" is not Mönchengladbach).
    int Find(std::string_view typed) const;

private:
    std::vector<std::string> NameKeys;   // per entry: its name (before the first comma), folded
    std::vector<std::string> TextKeys;   // per entry: its text, folded
    std::vector<std::string> OtherKeys;  // per entry: its other names, folded, one a line
    std::vector<int64_t> Ranks;          // per entry
};
