// The engine's formats: placeholders filled in, the lookup the program installs, and one
// encoding for a text made of code page 1252 names and UTF-8 translations.

#include <gtest/gtest.h>

#include <string>

#include "engine/row_details.h"
#include "engine/text_language.h"

namespace {

TEST(FormatText, PlaceholdersAreFilledAndEveryOtherBraceStays)
{
    struct Case {
        const char* Format;
        std::initializer_list<std::string_view> Arguments;
        const char* Expected;
    };
    const Case cases[] = {
        {"summer time begins {0}", {"Mar 28"}, "summer time begins Mar 28"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"ab"}, "abab"},
        {"{0} and {2}", {"a", "b"}, "a and {2}"},   // no third value: the placeholder stays
        {"{x} {} {", {"a"}, "{x} {} {"},
        {"no values", {}, "no values"},
        {"", {"a"}, ""},
        // A name of code page 1252 stays as it is beside ASCII.
        {"{0}: {1}", {"Z\xFCrich", "9 hours ahead"}, "Z\xFCrich: 9 hours ahead"},
        // Beside a UTF-8 translation it becomes UTF-8, so the text is one encoding.
        {"{0}: {1}", {"Z\xFCrich", "9 Stunden sp\xC3\xA4ter"}, "Z\xC3\xBCrich: 9 Stunden sp\xC3\xA4ter"},
        {"{0} vor der Ortszeit \xE2\x80\x93", {"3\xBD Stunden"}, "3\xC2\xBD Stunden vor der Ortszeit \xE2\x80\x93"},
        {"\xD0\x9C{0}", {"\x80 \x9F"}, "\xD0\x9C\xE2\x82\xAC \xC5\xB8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(c.Format, c.Arguments), c.Expected) << c.Format;
}

std::string_view PseudoGerman(std::string_view english)
{
    if (english == "{0} ahead of local time")
        return "{0} vor der Ortszeit";
    if (english == "{0} hours")
        return "{0} Stunden";
    if (english == "same time as local time")
        return "gleiche Zeit wie die Ortszeit";
    return english;
}

// Puts English back after each test.
class TextLookupTest : public ::testing::Test {
protected:
    ~TextLookupTest() override { SetTextLookup(nullptr); }
};

TEST_F(TextLookupTest, TheInstalledLookupGivesTheSentencesAndWithoutOneTheEnglishStands)
{
    EXPECT_EQ(DifferenceText(9 * 60), "9 hours ahead of local time");
    EXPECT_EQ(DifferenceText(0), "same time as local time");
    SetTextLookup(&PseudoGerman);
    EXPECT_EQ(DifferenceText(9 * 60), "9 Stunden vor der Ortszeit");
    EXPECT_EQ(DifferenceText(0), "gleiche Zeit wie die Ortszeit");
    // What the lookup lacks stays English.
    EXPECT_EQ(DifferenceText(-60), "1 hour behind local time");
    SetTextLookup(nullptr);
    EXPECT_EQ(DifferenceText(9 * 60), "9 hours ahead of local time");
}

}
