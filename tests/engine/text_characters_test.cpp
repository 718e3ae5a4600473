#include "engine/text_characters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// Cyrillic (two bytes a letter), CJK (three), accents in UTF-8 and in code page 1252, a 4-byte
// character, text that an earlier cut left with half a character, and bytes that are no UTF-8.
struct Case {
    const char* What;
    std::string_view Text;
    std::size_t Count;      // its characters
    std::size_t Kept;       // how many characters each cut keeps
    std::string_view First; // FirstCharacters(Text, Kept)
    std::string_view Last;  // LastCharacters(Text, Kept)
};

constexpr Case Cases[] = {
    {"ASCII, byte for byte", "Greenwich", 9, 5, "Green", "nwich"},
    {"Cyrillic", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", 6, 2, "\xD0\x9C\xD0\xBE", "\xD0\xB2\xD0\xB0"},
    {"CJK", "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD", 3, 2, "\xE6\x9D\xB1\xE4\xBA\xAC", "\xE4\xBA\xAC\xE9\x83\xBD"},
    {"an accent in UTF-8", "Z\xC3\xBCrich", 6, 2, "Z\xC3\xBC", "ch"},
    {"an accent in code page 1252", "Z\xFCrich", 6, 2, "Z\xFC", "ch"},
    {"a 4-byte character between letters", "a\xF0\x9F\x95\x90z", 3, 2, "a\xF0\x9F\x95\x90", "\xF0\x9F\x95\x90z"},
    {"half a character left by a cut", "\xD0\x9C\xD0\xBE\xD1", 2, 2, "\xD0\x9C\xD0\xBE", "\xD0\x9C\xD0\xBE"},
    {"half a character kept out of the first", "\xD0\x9C\xD0\xBE\xD1", 2, 1, "\xD0\x9C", "\xD0\xBE"},
    {"an invalid sequence is code page 1252", "\xD0\x9C\xFF\xD0\xBE", 5, 3, "\xD0\x9C\xFF", "\xFF\xD0\xBE"},
    {"an overlong form is code page 1252", "\xC0\xAF\xC3\xA9", 4, 3, "\xC0\xAF\xC3", "\xAF\xC3\xA9"},
    {"a surrogate is code page 1252", "\xED\xA0\x80", 3, 2, "\xED\xA0", "\xA0\x80"},
    {"more kept than there is", "\xD0\x9C\xD0\xBE", 2, 9, "\xD0\x9C\xD0\xBE", "\xD0\x9C\xD0\xBE"},
    {"nothing kept", "\xD0\x9C\xD0\xBE", 2, 0, "", ""},
    {"empty", "", 0, 3, "", ""},
};

TEST(TextCharacters, CountsAndCutsWholeCharactersOfUtf8AndBytesOfCodePage1252)
{
    for (const Case& c : Cases) {
        EXPECT_EQ(CharacterCount(c.Text), c.Count) << c.What;
        EXPECT_EQ(FirstCharacters(c.Text, c.Kept), c.First) << c.What;
        EXPECT_EQ(LastCharacters(c.Text, c.Kept), c.Last) << c.What;
    }
}

// Every cut of a mixed text keeps whole characters: each start and end is valid UTF-8 again,
// of the length asked for.
TEST(TextCharacters, NoCutOfAMixedTextEverSplitsACharacter)
{
    const std::string text =
        "Z\xC3\xBCrich \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x95\x90!";
    const std::size_t count = CharacterCount(text);
    ASSERT_EQ(count, 19u);
    for (std::size_t kept = 1; kept < count; ++kept) {
        const std::string_view first = FirstCharacters(text, kept);
        const std::string_view last = LastCharacters(text, kept);
        EXPECT_EQ(CharacterCount(first), kept) << kept;
        EXPECT_EQ(CharacterCount(last), kept) << kept;
        EXPECT_EQ(std::string(first) + std::string(LastCharacters(text, count - kept)), text) << kept;
    }
}

}

// A line of a fixed count of columns gives a Chinese or Japanese character two, so a line of
// them takes about the room of a Latin one; a cut keeps whole characters and always moves on.
TEST(TextCharacters, WideCharactersTakeTwoColumns)
{
    const struct {
        const char* What;
        std::string_view Text;
        std::size_t Columns;
        std::size_t Kept;
        std::string_view First;
    } cases[] = {
        {"Latin", "Clock", 5, 3, "Clo"},
        {"code page 1252", "Caf\xE9", 4, 3, "Caf"},
        {"Cyrillic, one column each", "\xD0\x9C\xD0\xBE\xD1\x81", 3, 2, "\xD0\x9C\xD0\xBE"},
        {"kanji and a space", "\xE6\x99\x82\xE8\xA8\x88 OK", 7, 3, "\xE6\x99\x82"},
        {"full-width colon", "\xEF\xBC\x9A", 2, 2, "\xEF\xBC\x9A"},
        {"hangul", "\xEC\x8B\x9C\xEA\xB3\x84", 4, 3, "\xEC\x8B\x9C"},
        {"a wide character wider than the room", "\xE6\x99\x82\xE8\xA8\x88", 4, 1, "\xE6\x99\x82"},
        {"nothing asked", "\xE6\x99\x82", 2, 0, ""},
        {"an ideograph past the basic plane", "\xF0\xA0\x80\x80!", 3, 2, "\xF0\xA0\x80\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnCount(c.Text), c.Columns) << c.What;
        EXPECT_EQ(FirstColumns(c.Text, c.Kept), c.First) << c.What;
    }
}
