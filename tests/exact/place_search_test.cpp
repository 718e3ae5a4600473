// Finding a place by what is typed, without a list: the folding of texts and the ranking of
// entries, each rule a row read as "typed X from Y, selects Z".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/place_search.h"

namespace {

TEST(FoldedText, DropsCaseAccentsAndApostrophesAndMakesOtherMarksOneBlank)
{
    const struct {
        const char* Text;
        const char* Folded;
    } cases[] = {
        {"S\xE3o Paulo, Brazil", "sao paulo brazil"},     // Latin-1
        {"S\xC3\xA3o Paulo", "sao paulo"},                // the same typed as UTF-8
        {"St. Petersburg", "st petersburg"},
        {"Xi'an", "xian"},
        {"Xi\xE2\x80\x99" "an", "xian"},                  // a typographic apostrophe
        {"Port-au-Prince", "port au prince"},
        {"STD Time Zone - GMT+5", "std time zone gmt 5"},
        {"  (U.K./H.K.)", "u k h k "},                    // no blank first, one between words
        {"Kyiv\nKiev", "kyiv\nkiev"},                     // other names keep their lines
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "lodz"},         // Łódź: Latin Extended-A too
        {"\xC5\x92" "sterreich", "oesterreich"},          // Œ
        {"Stra\xDF" "e", "strase"},                       // ß
        {"2\xD7" "3", "2 3"},                             // the multiplication sign separates
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"}, // Москва kept
        {"@#!", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldedText(c.Text), c.Folded) << c.Text;
}

TEST(IsOneLetterRun, IsOneCharacterTypedAgainAndAgain)
{
    EXPECT_TRUE(IsOneLetterRun("kk"));
    EXPECT_TRUE(IsOneLetterRun("kkkk"));
    EXPECT_TRUE(IsOneLetterRun("\xC3\xA9\xC3\xA9")); // éé: characters, not bytes
    EXPECT_FALSE(IsOneLetterRun(""));
    EXPECT_FALSE(IsOneLetterRun("k"));
    EXPECT_FALSE(IsOneLetterRun("kok"));
    EXPECT_FALSE(IsOneLetterRun("\xC3\xA9\xC3\xA8")); // éè
}

// A small list in the catalogue's order: built-in places first, then cities by name.
const SearchEntry Entries[] = {
    /* 0 */ {"", "", 0},
    /* 1 */ {"Tokyo, Japan", "", 37000000},
    /* 2 */ {"Kyoto, Japan", "", 1400000},
    /* 3 */ {"Yokohama, Japan", "", 3700000},
    /* 4 */ {"New York, United States", "", 18000000},
    /* 5 */ {"Mumbai, India", "Bombay", 12400000},
    /* 6 */ {"Indianapolis, United States", "", 870000},
    /* 7 */ {"Kiev, Ukraine", "Kyiv", 2900000},
    /* 8 */ {"Krak\xF3w, Poland", "Cracow", 760000},
    /* 9 */ {"Kolkata, India", "Calcutta", 4500000},
    /* 10 */ {"Kobe, Japan", "", 1500000},
    /* 11 */ {"Hong Kong, (U.K./H.K.)", "", 7000000},
    /* 12 */ {"STD Time Zone - GMT+5", "", 0},
    /* 13 */ {"Xi'an, China", "", 8000000},
    /* 14 */ {"Springfield, Illinois, United States", "", 114000},
    /* 15 */ {"Springfield, Missouri, United States", "", 169000},
};

TEST(PlaceSearch, PicksTheEntryTheTypedLettersMean)
{
    const PlaceSearch search(Entries);
    const struct {
        const char* Typed;
        int Current;
        int Selected; // -1: the selection stays
        const char* Sentence;
    } cases[] = {
        {"tok", -1, 1, "the start of an entry"},
        {"TOKYO", -1, 1, "in any case"},
        {"yo", -1, 3, "a text that starts so before a later word that does (New York)"},
        {"japan", -1, 1, "a country: its largest city"},
        {"japan", 2, 1, "wherever the selection is"},
        {"japan", 1, -1, "already there: stays"},
        {"india", -1, 5, "a whole word beats a larger text that only starts with it"},
        {"indi", -1, 6, "a start of a name beats a later word"},
        {"bombay", -1, 5, "an other name"},
        {"kyiv", -1, 7, "today's name of a built-in place"},
        {"krakow", -1, 8, "no accent needed"},
        {"kraków", -1, 8, "an accent typed as UTF-8 folds too"},
        {"kong", -1, 11, "a later word"},
        {"gmt+5", -1, 12, "marks between words are blanks on both sides"},
        {"xian", -1, 13, "an apostrophe is no letter"},
        {"springfield", -1, 15, "of two places of a name the larger"},
        {"springfield il", -1, 14, "and a word of the region picks the other"},
        {"k", -1, 11, "one letter that is a whole word: \"(U.K./H.K.)\""},
        {"kk", -1, 9, "the letter again: the second largest place with a word of it"},
        {"@", 2, -1, "nothing holds it: stays"},
        {"o, j", -1, 1, "letters that start no word: the first entry holding them anywhere"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search.Find(c.Typed, c.Current), c.Selected) << "typed \"" << c.Typed << "\": " << c.Sentence;
}

TEST(PlaceSearch, OneLetterTypedAgainStepsThroughItsPlacesLargestFirst)
{
    const PlaceSearch search(Entries);
    std::vector<int> stepped;
    std::string typed;
    for (int press = 1; press <= 7; ++press) {
        typed += 'k';
        stepped.push_back(search.Find(typed, -1));
    }
    // The entries with a word that starts with "k", largest first: Hong Kong (7.0 M, whose
    // "K." is the whole word "k" the first press finds), Kolkata (4.5 M), Kiev (2.9 M), Kobe
    // (1.5 M), Kyoto (1.4 M), Kraków (0.76 M), then round again.
    EXPECT_EQ(stepped, (std::vector<int> {11, 9, 7, 10, 2, 8, 11}));
}

}
