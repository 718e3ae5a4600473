/*
 * Checks the conversion between stored bytes and shown characters, and the two ways of shortening
 * stored text to a byte limit. Decoding tells UTF-8 from code page 1252 by the bytes alone, while
 * encoding prefers the code page and turns to UTF-8 when a character has no byte there. Shortening
 * keeps a UTF-8 character whole or drops it.
 */
#include "platform/core/windows_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowsText, StoredBytesDecodeAsCodePage1252UnlessTheyAreMultiByteUtf8AndEncodeBack)
{
    struct Case {
        const char* Sentence;
        std::string Stored;
        std::u32string Shown;
        // Differs from Stored where UTF-8 input fits the code page: C3 BC decodes to ü, which is
        // saved as the single byte FC.
        std::string SavedAgain;
    };
    const Case cases[] = {
        {"plain ASCII", "Home", U"Home", "Home"},
        {"Latin-1 letters are code page 1252's too", "Caf\xE9 M\xFCnchen", U"Café München", "Caf\xE9 M\xFCnchen"},
        {"the euro sign and curly quotes from 0x80-0x9F", "\x80 \x93Hi\x94 \x85", U"€ “Hi” …", "\x80 \x93Hi\x94 \x85"},
        {"Š, Œ, Ÿ and the dagger", "\x8A\x8C\x9F\x86", U"ŠŒŸ†", "\x8A\x8C\x9F\x86"},
        {"an undefined byte stands for its control character and survives", "a\x81z", U"a\u0081z", "a\x81z"},
        {"a UTF-8 name written by hand shows as meant, saved in the file's code page", "Z\xC3\xBCrich",
         U"Zürich", "Z\xFCrich"},
        {"UTF-8 with the euro sign", "\xE2\x82\xAC 5", U"€ 5", "\x80 5"},
        {"UTF-8 the code page cannot hold stays UTF-8", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", U"Москва",
         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},
        {"a name outside the Basic Multilingual Plane", "\xF0\x9F\x8C\x8D", U"\U0001F30D", "\xF0\x9F\x8C\x8D"},
        {"bytes that are no valid UTF-8 are code page 1252", "\xC3\x28", U"Ã(", "\xC3\x28"},
        {"an overlong UTF-8 form is no UTF-8", "\xC0\xAF", U"À¯", "\xC0\xAF"},
        {"an encoded surrogate is no UTF-8", "\xED\xA0\x80", U"í\u00A0€", "\xED\xA0\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeWindowsText(c.Stored), c.Shown) << c.Sentence;
        EXPECT_EQ(EncodeWindowsText(c.Shown), c.SavedAgain) << c.Sentence;
    }
}

TEST(WindowsText, EveryByteRoundTripsAndOnlyCodePageCharactersHaveBytes)
{
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        EXPECT_EQ(CodePage1252Byte(CodePage1252Character(byte)), byte) << value;
    }
    // U+0080 and U+009F have no byte because 0x80 and 0x9F stand for € and Ÿ, whereas U+0081 above
    // keeps its own undefined byte.
    for (char32_t outside : {U'\u0080', U'\u009F', U'\u0100', U'\u0416', U'\u20AD', U'\U0001F30D'})
        EXPECT_FALSE(CodePage1252Byte(outside).has_value()) << static_cast<uint32_t>(outside);
}

// A text cut to at most Limit bytes, and what of it is kept.
struct CutCase {
    const char* Sentence;
    std::string Text;
    std::size_t Limit;
    std::string Kept;
};

TEST(WindowsText, ACutNeverSplitsAUtf8Character)
{
    // The limit counts bytes. Two bytes of "Zürich" would end on the lead byte C3, so only "Z" is
    // kept; three take in BC as well. A trailing lead byte is dropped only when a whole UTF-8
    // character precedes it, as in D0 96 D0.
    const CutCase cases[] = {
        {"code page 1252 is cut at the limit", "Caf\xE9 au lait", 4, "Caf\xE9"},
        {"a UTF-8 character across the limit goes whole", "Z\xC3\xBCrich", 2, "Z"},
        {"a UTF-8 character just inside stays", "Z\xC3\xBCrich", 3, "Z\xC3\xBC"},
        {"three-byte characters", "\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
        {"a short text is whole", "\xD0\x96", 26, "\xD0\x96"},
        {"a sequence an earlier cut left incomplete goes", "\xD0\x96\xD0", 26, "\xD0\x96"},
        {"a lone lead byte is code page 1252 and stays", "\xC3", 26, "\xC3"},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(CutWindowsText(c.Text, c.Limit), c.Kept) << c.Sentence;
}

TEST(WindowsText, AnEndNeverStartsInsideAUtf8Character)
{
    // Here the limit counts back from the end. The last 5 of the 7 bytes of "Zürich" begin at the
    // continuation byte BC, so the start moves forward to "r" and 4 bytes remain.
    const CutCase cases[] = {
        {"code page 1252 keeps the last bytes", "Caf\xE9 au lait", 6, "u lait"},
        {"a UTF-8 character across the limit goes whole", "Z\xC3\xBCrich", 5, "rich"},
        {"a UTF-8 character just inside stays", "Z\xC3\xBCrich", 6, "\xC3\xBCrich"},
        {"three-byte characters", "\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
        {"a short text is whole", "\xD0\x96", 26, "\xD0\x96"},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(WindowsTextEnd(c.Text, c.Limit), c.Kept) << c.Sentence;
}

}
