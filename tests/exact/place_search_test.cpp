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
    /* 7 */ {"Kyiv, Ukraine", "Kiev", 2900000},
    /* 8 */ {"Krak\xF3w, Poland", "Cracow", 760000},
    /* 9 */ {"Kolkata, India", "Calcutta", 4500000},
    /* 10 */ {"Kobe, Japan", "", 1500000},
    /* 11 */ {"Hong Kong, (U.K./H.K.)", "", 7000000},
    /* 12 */ {"STD Time Zone - GMT+5", "", 0},
    /* 13 */ {"Xi'an, China", "", 8000000},
    /* 14 */ {"Springfield, Illinois, United States", "", 114000},
    /* 15 */ {"Springfield, Missouri, United States", "", 169000},
    /* 16 */ {"London, United Kingdom", "", 9000000},
    /* 17 */ {"M\xF6nchengladbach, Germany", "", 260000},
    /* 18 */ {"Victoria, British Columbia, Canada", "", 92000},
    /* 19 */ {"Victoria de Durango, Mexico", "Durango", 610000},
    /* 20 */ {"Kinshasa, Democratic Republic of the Congo", "", 17000000},
    /* 21 */ {"Usa, Japan", "", 53000},
    /* 22 */ {"Chattogram, Bangladesh", "Chittagong", 2600000},
    /* 23 */ {"Manchester, United Kingdom", "", 550000},
};

TEST(PlaceSearch, PicksTheEntryTheTypedLettersMean)
{
    const PlaceSearch search(Entries);
    const struct {
        const char* Typed;
        int Selected; // -1: nothing found
        const char* Sentence;
    } cases[] = {
        {"tok", 1, "the start of an entry"},
        {"TOKYO", 1, "in any case"},
        {"yo", 3, "a text that starts so before a later word that does (New York)"},
        {"japan", 1, "a country: its largest place"},
        {"india", 5, "a whole word beats a larger text that only starts with it"},
        {"indi", 6, "a start of a text beats a later word"},
        {"victoria", 18, "a place named just so beats a larger one whose name only starts so"},
        {"victoria d", 19, "and the next word picks the other"},
        {"bombay", 5, "an older name finds the place under today's"},
        {"chittagong", 22, "the same"},
        {"kiev", 7, "and the same for a built-in place"},
        {"krakow", 8, "no accent needed"},
        {"krak\xC3\xB3w", 8, "an accent typed as UTF-8 folds too"},
        {"kong", 11, "a later word"},
        {"gmt+5", 12, "marks between words are blanks on both sides"},
        {"xian", 13, "an apostrophe is no letter"},
        {"springfield", 15, "of two places of a name the larger"},
        {"springfield il", 14, "and a word of the region picks the other"},
        {"usa", 4, "a country's short form typed whole: its largest place, before a place of that name"},
        {"uk", 16, "the same"},
        {"england", 16, "what many type for the United Kingdom"},
        {"engla", 16, "its start too, rather than a name that merely holds the letters"},
        {"drc", 20, "the Democratic Republic of the Congo"},
        {"k", 20, "one letter: the largest place that starts with it"},
        {"kk", 9, "the letter again: the second largest that starts with it"},
        {"@", -1, "nothing to look for"},
        {"o, j", -1, "letters that start no word find nothing"},
        {"gladbach", -1, "nor does the inside of a name"},
        {"zzyzx", -1, "nor letters no place has"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search.Find(c.Typed), c.Selected) << "typed \"" << c.Typed << "\": " << c.Sentence;
}

TEST(PlaceSearch, OneLetterTypedAgainStepsThroughItsPlacesLargestFirst)
{
    const PlaceSearch search(Entries);
    std::vector<int> stepped;
    std::string typed;
    for (int press = 1; press <= 10; ++press) {
        typed += 'k';
        stepped.push_back(search.Find(typed));
    }
    // The entries that start with "k", largest first: Kinshasa (17 M), Kolkata (4.5 M), Kyiv
    // (2.9 M), Kobe (1.5 M), Kyoto (1.4 M), Kraków (0.76 M); then those with a later word that
    // does: London (United Kingdom, 9 M), Hong Kong (7 M), Manchester (United Kingdom); round again.
    EXPECT_EQ(stepped, (std::vector<int> {20, 9, 7, 10, 2, 8, 16, 11, 23, 20}));
}

TEST(ZoneOffsetNote, SaysTheZoneAndHowFarItIsFromHere)
{
    using namespace std::chrono_literals;
    EXPECT_EQ(ZoneOffsetNote("Asia/Kolkata", 5h + 30min), "Asia/Kolkata, 5:30 ahead");
    EXPECT_EQ(ZoneOffsetNote("America/New_York", -5h), "America/New_York, 5:00 behind");
    EXPECT_EQ(ZoneOffsetNote("Asia/Kathmandu", 5h + 45min - 1h), "Asia/Kathmandu, 4:45 ahead");
    EXPECT_EQ(ZoneOffsetNote("America/St_Johns", -(3h + 30min)), "America/St_Johns, 3:30 behind");
    EXPECT_EQ(ZoneOffsetNote("Pacific/Kiritimati", 14h + 5min), "Pacific/Kiritimati, 14:05 ahead");
    EXPECT_EQ(ZoneOffsetNote("Europe/London", 0h), "Europe/London, the same time as here");
}

}
