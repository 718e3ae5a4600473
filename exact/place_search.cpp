#include "exact/place_search.h"

#include <algorithm>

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

// The lower case of a character of ASCII, Latin-1 and Latin Extended-A; others stay.
char32_t LowerCase(char32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    if (c == 0x178) // Ÿ
        return 0xFF;
    if (c >= 0x100 && c < 0x180 && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17F)
        return (c >= 0x139 && c < 0x149) || c >= 0x179 ? ((c & 1) ? c + 1 : c) : (c | 1);
    return c;
}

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

// The text in lower case as UTF-8, accents kept: for the search anywhere in an entry.
std::string LowerCaseText(std::string_view text)
{
    std::string lower;
    for (char32_t c : Characters(text))
        AppendUtf8(lower, LowerCase(c));
    return lower;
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
    Texts.reserve(entries.size());
    TextKeys.reserve(entries.size());
    OtherKeys.reserve(entries.size());
    Ranks.reserve(entries.size());
    for (const SearchEntry& entry : entries) {
        Texts.push_back(LowerCaseText(entry.Text));
        TextKeys.push_back(FoldedText(entry.Text));
        OtherKeys.push_back(FoldedText(entry.OtherNames));
        Ranks.push_back(entry.Rank);
    }
}

int PlaceSearch::Find(std::string_view typed, int current) const
{
    const std::string letters = FoldedText(typed);
    const int count = static_cast<int>(TextKeys.size());
    enum class Fit : uint8_t { WholeWord, NameStart, LaterWord, OtherName };
    const auto fits = [this, &letters](int row, Fit fit) {
        const std::string_view key = TextKeys[static_cast<std::size_t>(row)];
        switch (fit) {
        case Fit::WholeWord: return WordStarts(key, letters, WordEnd::Needed);
        case Fit::NameStart: return key.starts_with(letters);
        case Fit::LaterWord: return WordStarts(key, letters);
        case Fit::OtherName: return WordStarts(OtherKeys[static_cast<std::size_t>(row)], letters);
        }
        return false;
    };
    // Letters that fold to nothing ("@") find no word; they are looked for as they are, below.
    const bool findsWords = letters.find_first_not_of(' ') != std::string::npos;
    for (Fit fit : {Fit::WholeWord, Fit::NameStart, Fit::LaterWord, Fit::OtherName}) {
        if (!findsWords)
            break;
        int found = -1;
        for (int row = 0; row < count; ++row)
            if (fits(row, fit) && (found < 0 || Ranks[static_cast<std::size_t>(row)] > Ranks[static_cast<std::size_t>(found)]))
                found = row;
        if (found >= 0)
            return found == current ? -1 : found;
    }
    // A run of one letter ("kkk") steps through what the letter finds, highest rank first.
    if (IsOneLetterRun(letters) && IsWordCharacter(letters.back()) && static_cast<unsigned char>(letters.back()) < 0x80) {
        const std::string_view letter = std::string_view(letters).substr(letters.size() - 1);
        std::vector<int> rows;
        for (int row = 0; row < count; ++row)
            if (WordStarts(TextKeys[static_cast<std::size_t>(row)], letter))
                rows.push_back(row);
        std::stable_sort(rows.begin(), rows.end(),
            [this](int a, int b) { return Ranks[static_cast<std::size_t>(a)] > Ranks[static_cast<std::size_t>(b)]; });
        if (!rows.empty())
            return rows[(letters.size() - 1) % rows.size()];
    }
    const std::string anywhere = LowerCaseText(typed);
    for (int row = 0; row < count; ++row)
        if (Texts[static_cast<std::size_t>(row)].find(anywhere) != std::string::npos)
            return row == current ? -1 : row;
    return -1;
}
