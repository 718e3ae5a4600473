#include "exact/place_search.h"

#include <algorithm>

#include "engine/text_language.h"

namespace {

// The base letter of a Latin-1 letter with an accent (U+00C0 .. U+00FF), lower case; 0 for
// the two signs among them (U+00D7, U+00F7). An array, not a string_view of the literal: the
// NULs would end a string_view made from it.
constexpr char Latin1Bases[] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts" // U+00C0 .. U+00DF
                               "aaaaaaaceeeeiiiidnooooo\0ouuuuyty"; // U+00E0 .. U+00FF
static_assert(sizeof(Latin1Bases) == 0x40 + 1);

// The same for Latin Extended-A (U+0100 .. U+017F), which a user may type for a name the
// list writes without the accent: "Łódź" finds "Lodz".
constexpr char ExtendedABases[] = "aaaaaaccccccccddddeeeeeeeeeegggg"  // U+0100 .. U+011F
                                  "gggghhhhiiiiiiiiiiiijjkkklllllll"  // U+0120 .. U+013F
                                  "lllnnnnnnnnnoooooooorrrrrrssssss"  // U+0140 .. U+015F
                                  "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(sizeof(ExtendedABases) == 0x80 + 1);

bool IsApostrophe(char32_t c) { return c == U'\'' || c == U'\u2018' || c == U'\u2019' || c == U'\u02BC'; }

// Marks that separate words: ASCII's, Latin-1's and the general punctuation block; any other
// character beyond ASCII counts as a letter.
bool IsSeparator(char32_t c)
{
    if (c < 0x80)
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    return (c >= 0x80 && c < 0xC0) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c < 0x2070) || (c >= 0x3000 && c < 0x3040);
}

// Whether the bytes are valid UTF-8 holding at least one multi-byte sequence.
bool IsMultiByteUtf8(std::string_view text)
{
    bool multiByte = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || (length == 2 && lead < 0xC2) || at + length > text.size())
            return false;
        for (std::size_t next = 1; next < length; ++next)
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80)
                return false;
        multiByte = multiByte || length > 1;
        at += length;
    }
    return multiByte;
}

// The characters of a text: UTF-8 when it holds a multi-byte sequence, else one a byte.
std::u32string Characters(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    if (!IsMultiByteUtf8(text)) {
        for (char c : text)
            characters += static_cast<char32_t>(static_cast<unsigned char>(c));
        return characters;
    }
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t next = 1; next < length; ++next)
            c = (c << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        characters += c;
        at += length;
    }
    return characters;
}

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The lower case of an ASCII letter; other characters stay (the folding has dealt with the
// Latin ones before it comes here).
char32_t LowerCase(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; }

// Whether the letters start a word of the key: at its start or after a blank or line break;
// with WordEnd::Needed they also end one ("india" in "mumbai india").
enum class WordEnd : uint8_t { Any, Needed };
bool IsWordCharacter(char c) { return c != ' ' && c != '\n'; }
bool WordStarts(std::string_view key, std::string_view letters, WordEnd end = WordEnd::Any)
{
    for (std::size_t at = key.find(letters); at != std::string_view::npos; at = key.find(letters, at + 1)) {
        if (at > 0 && IsWordCharacter(key[at - 1]))
            continue;
        const std::size_t after = at + letters.size();
        if (end == WordEnd::Any || after == key.size() || !IsWordCharacter(key[after]))
            return true;
    }
    return false;
}

// What people type for a country, beside the name the list writes it with, folded.
struct CountryName {
    std::string_view Typed;
    std::string_view Listed;
};
constexpr CountryName CountryNames[] = {
    {"usa", "united states"},
    {"us", "united states"},
    {"america", "united states"},
    {"united states of america", "united states"},
    {"uk", "united kingdom"},
    {"england", "united kingdom"},
    {"britain", "united kingdom"},
    {"great britain", "united kingdom"},
    {"scotland", "united kingdom"},
    {"wales", "united kingdom"},
    {"drc", "democratic republic of the congo"},
    {"dr congo", "democratic republic of the congo"},
    {"zaire", "democratic republic of the congo"},
    {"uae", "united arab emirates"},
    {"emirates", "united arab emirates"},
    {"holland", "netherlands"},
    {"burma", "myanmar"},
};

// The country the typed letters name (whole, or the start of a name of at least three
// letters when `start` is true); empty when none.
enum class Typed : uint8_t { Whole, Start };
std::string_view CountryTyped(std::string_view letters, Typed typed)
{
    for (const CountryName& name : CountryNames) {
        if (typed == Typed::Whole ? name.Typed == letters
                                  : letters.size() >= 3 && name.Typed.size() > letters.size() && name.Typed.starts_with(letters))
            return name.Listed;
    }
    return {};
}

// The entry's name: its text before the first comma, folded.
std::string NameKey(std::string_view text)
{
    std::string key = FoldedText(text.substr(0, text.find(',')));
    while (!key.empty() && key.back() == ' ')
        key.pop_back();
    return key;
}

}

std::string FoldedText(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    const auto separate = [&folded] {
        if (!folded.empty() && folded.back() != ' ' && folded.back() != '\n')
            folded += ' ';
    };
    for (char32_t c : Characters(text)) {
        if (IsApostrophe(c))
            continue;
        if (c == U'\n') {
            folded += '\n';
        } else if (c >= 0xC0 && c < 0x100) {
            if (const char base = Latin1Bases[c - 0xC0])
                folded += base;
            else
                separate();
        } else if (c >= 0x100 && c < 0x180) {
            folded += ExtendedABases[c - 0x100];
            if (c == 0x152 || c == 0x153 || c == 0x132 || c == 0x133)
                folded += c < 0x150 ? 'j' : 'e'; // the ligatures Œ and Ĳ: "oe", "ij"
        } else if (IsSeparator(c)) {
            separate();
        } else {
            AppendUtf8(folded, LowerCase(c));
        }
    }
    return folded;
}

bool IsOneLetterRun(std::string_view typed)
{
    const std::u32string characters = Characters(typed);
    return characters.size() > 1
           && std::all_of(characters.begin(), characters.end(), [&](char32_t c) { return c == characters.front(); });
}

PlaceSearch::PlaceSearch(std::span<const SearchEntry> entries)
{
    NameKeys.reserve(entries.size());
    TextKeys.reserve(entries.size());
    OtherKeys.reserve(entries.size());
    Ranks.reserve(entries.size());
    for (const SearchEntry& entry : entries) {
        NameKeys.push_back(NameKey(entry.Text));
        TextKeys.push_back(FoldedText(entry.Text));
        OtherKeys.push_back(FoldedText(entry.OtherNames));
        Ranks.push_back(entry.Rank);
    }
}

int PlaceSearch::Find(std::string_view typed) const
{
    const std::string letters = FoldedText(typed);
    const std::string_view words = std::string_view(letters).substr(0, letters.find_last_not_of(' ') + 1);
    const std::size_t count = TextKeys.size();
    enum class Fit : uint8_t { Country, Name, WholeWord, TextStart, LaterWord, OtherName, CountryStart };
    const std::string_view country = CountryTyped(words, Typed::Whole);
    const std::string_view countryStart = CountryTyped(words, Typed::Start);
    const auto fits = [&](std::size_t row, Fit fit) {
        const std::string_view key = TextKeys[row];
        switch (fit) {
        case Fit::Country: return !country.empty() && WordStarts(key, country, WordEnd::Needed);
        case Fit::Name: return NameKeys[row] == words;
        case Fit::WholeWord: return WordStarts(key, letters, WordEnd::Needed);
        case Fit::TextStart: return key.starts_with(letters);
        case Fit::LaterWord: return WordStarts(key, letters);
        case Fit::OtherName: return WordStarts(OtherKeys[row], letters);
        case Fit::CountryStart: return !countryStart.empty() && WordStarts(key, countryStart, WordEnd::Needed);
        }
        return false;
    };
    // Letters that fold to nothing ("@") find no word.
    if (words.empty())
        return -1;
    // One letter, and the same letter typed again and again ("kkk"), step through the entries
    // that start with it, highest rank first, then those with a later word that does.
    if (letters.size() == 1 || (IsOneLetterRun(letters) && static_cast<unsigned char>(letters.back()) < 0x80)) {
        const std::string_view letter = std::string_view(letters).substr(letters.size() - 1);
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < count; ++row)
            if (WordStarts(TextKeys[row], letter))
                rows.push_back(row);
        std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
            const bool aStarts = TextKeys[a].starts_with(letter);
            const bool bStarts = TextKeys[b].starts_with(letter);
            return aStarts != bStarts ? aStarts : Ranks[a] > Ranks[b];
        });
        if (!rows.empty())
            return static_cast<int>(rows[(letters.size() - 1) % rows.size()]);
        if (letters.size() == 1)
            return -1;
    }
    for (Fit fit : {Fit::Country, Fit::Name, Fit::WholeWord, Fit::TextStart, Fit::LaterWord, Fit::OtherName,
             Fit::CountryStart}) {
        std::size_t found = count;
        for (std::size_t row = 0; row < count; ++row)
            if (fits(row, fit) && (found == count || Ranks[row] > Ranks[found]))
                found = row;
        if (found < count)
            return static_cast<int>(found);
    }
    return -1;
}

std::string ZoneOffsetNote(std::string_view zone, std::chrono::seconds ahead)
{
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(ahead).count();
    if (minutes == 0)
        return FormatInLanguage("{0}, the same time as here", {zone});
    const long long whole = minutes < 0 ? -minutes : minutes;
    const long long rest = whole % 60;
    const std::string amount = std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
    return FormatInLanguage(minutes > 0 ? MarkedText("{0}, {1} ahead") : MarkedText("{0}, {1} behind"), {zone, amount});
}
