/*
 * Checks the wording of a row's details, which BuiltInRowDetails works out from a local clock
 * reading, the settings and a row number. At() and RowOne() build those inputs, and DetailsLine
 * and DetailsTooltip then join the resulting parts into one line or several. The helpers behind
 * the words, for differences, GMT offsets, date arithmetic, line joining and capitals, are also
 * tested by themselves. The expected texts are English except under JoinsInLanguage, which swaps
 * the text lookup for the length of a test and must put it back.
 */
#include "engine/row_details.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/calendar.h"
#include "engine/text_language.h"

// googletest finds this by the namespace of RowDetails, so it has to stay outside the unnamed
// namespace below. Without it a failed comparison could not show the five texts in readable form.
void PrintTo(const RowDetails& details, std::ostream* out)
{
    *out << "{\"" << details.Name << "\", \"" << details.Difference << "\", \"" << details.Summer << "\", \""
         << details.Database << "\", \"" << details.Daylight << "\"}";
}

namespace {

// Indexes into the list of local zones, which runs westward from GMT: from 13 to 23 the hours east
// are 24 less the index, so 14 is GMT+10, 19 is GMT+5 and 23 is GMT+1.
constexpr int16_t GmtZone = 0, EasternAustraliaZone = 14, PakistanZone = 19, CentralEuropeZone = 23;
// Indexes into the list of locations, a different list from the zones above; the two kinds are
// both int16_t, so the compiler does not catch a mix-up.
constexpr int16_t Berlin = 16, Canberra = 29, Honolulu = 55, London = 74, NewYork = 100, Tokyo = 139,
                  StdGmtPlus5 = 161;

// Works the weekday out from the date, so a reading written in a test cannot contradict itself.
ClockReading At(int year, int month, int day, int hour, int minute)
{
    // DayOfWeek takes the month first and the year last, unlike the reading, which begins with the
    // year.
    return {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day),
        DayOfWeek(month, day, year), static_cast<int16_t>(hour), static_cast<int16_t>(minute)};
}

// The user's own side of the settings. The defaults are GMT, no summer time and the 12-hour clock,
// so a case names just what differs; designated initialisers must keep the order of these fields.
struct Local {
    int16_t Zone = GmtZone;
    // 1 adds half an hour to the east: PakistanZone with it is GMT+5:30.
    int16_t Half = 0;
    int16_t DST = 0;
    int16_t TimeFormat = 12;
};

// Row 1 on the location; a custom name (with its half-hour option) when one is given.
SettingsRecord RowOne(const Local& local, int16_t location, const char* customName = nullptr, bool half = false)
{
    SettingsRecord settings;
    settings.LocalZone = local.Zone;
    settings.LocalHalf = local.Half;
    settings.LocalDST = local.DST;
    settings.TimeFormat = local.TimeFormat;
    // The tests ask for the details of row 1, so the location and the custom fields go to that
    // index.
    settings.Zone[1] = location;
    if (customName) {
        // The half hour is set together with a name: `half` has no effect when customName is null.
        // An empty string still counts as a name here.
        settings.EnableCustom[1] = 1;
        settings.EnableCustomHalf[1] = half ? 1 : 0;
        settings.Custom[1] = customName;
    }
    return settings;
}

// The built-in rule changes a row when the local date enters or leaves the rule's period,
// so each change is at local midnight, written as the row's clock shows it just before.
TEST(RowDetails, BuiltInDifferenceAndNextChange)
{
    struct Case {
        const char* Sentence;
        SettingsRecord Settings;
        // The time on the user's clock, not the row's and not GMT.
        ClockReading Clock;
        // Four texts leave the fifth, Daylight, empty, and {} leaves all five empty, as for a row
        // with no valid location.
        RowDetails Expected;
    };
    // The weekday is named when it is not the local one: Friday 18:05 at GMT is Saturday 03:05 in
    // Tokyo. A change is local midnight moved by the difference before it: midnight on April 5
    // less 5 hours is 7:00 p.m. on April 4 in New York. The rule's last day still belongs to it,
    // so October 25 ends at midnight on the 26th, and less 4 hours that is 8:00 p.m. on the 25th.
    const Case cases[] = {
        {"a day ahead, no summer time", RowOne({}, Tokyo), At(1993, 1, 1, 18, 5),
            {"Tokyo, Japan", "9 hours ahead of local time, Saturday there", "no summer time, by the built-in rule", ""}},
        {"a day behind, from a zone east of GMT", RowOne({.Zone = EasternAustraliaZone}, Honolulu),
            At(2026, 1, 5, 8, 0),
            {"Honolulu, United States", "20 hours behind local time, Sunday there",
                "no summer time, by the built-in rule", ""}},
        // US rule: first Sunday of April (April 5, 2026) through the last Sunday of October (the 25th).
        {"the last minute before the rule begins", RowOne({}, NewYork), At(2026, 4, 4, 23, 59),
            {"New York, United States", "5 hours behind local time",
                "summer time begins Saturday, April 4, 2026, 7:00 p.m. (local time there), by the built-in rule", ""}},
        {"the first minute of the rule", RowOne({}, NewYork), At(2026, 4, 5, 0, 0),
            {"New York, United States", "4 hours behind local time, Saturday there",
                "on summer time until Sunday, October 25, 2026, 8:00 p.m. (local time there), by the built-in rule",
                ""}},
        {"after the rule, the next year's begins", RowOne({}, NewYork), At(2026, 10, 26, 0, 0),
            {"New York, United States", "5 hours behind local time, Sunday there",
                "summer time begins Saturday, April 3, 2027, 7:00 p.m. (local time there), by the built-in rule", ""}},
        // Australian rule: last Sunday of October through the first Sunday of March.
        {"southern summer before the new year: it ends next year", RowOne({}, Canberra), At(2026, 12, 18, 17, 25),
            {"Canberra, Australia", "11 hours ahead of local time, Saturday there",
                "on summer time until Monday, March 8, 2027, 11:00 a.m. (local time there), by the built-in rule", ""}},
        {"southern summer after the new year", RowOne({}, Canberra), At(2026, 2, 10, 12, 0),
            {"Canberra, Australia", "11 hours ahead of local time",
                "on summer time until Monday, March 2, 2026, 11:00 a.m. (local time there), by the built-in rule", ""}},
        {"southern winter", RowOne({}, Canberra), At(2026, 7, 1, 12, 0),
            {"Canberra, Australia", "10 hours ahead of local time",
                "summer time begins Sunday, October 25, 2026, 10:00 a.m. (local time there), by the built-in rule", ""}},
        {"a half-hour local zone: the change at its midnight", RowOne({.Zone = PakistanZone, .Half = 1}, London),
            At(2026, 1, 15, 10, 0),
            {"London, United Kingdom", "5\xBD hours behind local time",
                "summer time begins Saturday, March 28, 2026, 6:30 p.m. (local time there), by the built-in rule", ""}},
        {"a half-hour row under its custom name", RowOne({}, StdGmtPlus5, "Kolkata", true), At(2026, 1, 15, 12, 0),
            {"Kolkata", "5\xBD hours ahead of local time", "no summer time, by the built-in rule", ""}},
        {"local summer time on in the settings, 24-hour", RowOne({.Zone = CentralEuropeZone, .DST = 1, .TimeFormat = 24}, Berlin),
            At(2026, 7, 1, 12, 0),
            {"Berlin, Germany", "same time as local time",
                "on summer time until Monday, September 28, 2026, 00:00 hrs (local time there), by the built-in rule",
                ""}},
        {"an empty row", RowOne({}, 0), At(2026, 7, 1, 12, 0), {}},
        {"a location outside the list", RowOne({}, 181), At(2026, 7, 1, 12, 0), {}},
        // The program shows years 1 to 9999: a change in the year 10000 is not named.
        {"the last year: a change within it", RowOne({}, NewYork), At(9999, 6, 1, 12, 0),
            {"New York, United States", "4 hours behind local time",
                "on summer time until Sunday, October 31, 9999, 8:00 p.m. (local time there), by the built-in rule", ""}},
        {"the last day, on summer time", RowOne({}, Canberra), At(9999, 12, 31, 12, 0),
            {"Canberra, Australia", "11 hours ahead of local time", "on summer time past the end of 9999, by the built-in rule",
                ""}},
        {"the last day, off summer time", RowOne({}, NewYork), At(9999, 12, 31, 12, 0),
            {"New York, United States", "5 hours behind local time", "summer time begins after 9999, by the built-in rule",
                ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuiltInRowDetails(c.Clock, c.Settings, 1), c.Expected) << c.Sentence;
}

TEST(RowDetails, DifferenceInWords)
{
    // Minutes is the row's time less the local time, so a negative number means behind.
    struct Case {
        int Minutes;
        const char* Text;
    };
    // A remainder of exactly 30 becomes the one-half sign, a single Latin-1 byte: 210 is 3 hours
    // and a half. Other remainders are spelled out, as 345 is 5 hours 45 minutes. The sign picks
    // "ahead" or "behind" and the amount is written without it; one hour, half an hour and one
    // minute take the singular.
    const Case cases[] = {
        {0, "same time as local time"},
        {60, "1 hour ahead of local time"},
        {-60, "1 hour behind local time"},
        {30, "\xBD hour ahead of local time"},
        {-30, "\xBD hour behind local time"},
        {210, "3\xBD hours ahead of local time"},
        {540, "9 hours ahead of local time"},
        {-300, "5 hours behind local time"},
        {345, "5 hours 45 minutes ahead of local time"},
        {-1, "1 minute behind local time"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DifferenceText(c.Minutes), c.Text) << c.Minutes;
}

TEST(RowDetails, TooltipHasALinePerPartAndTheDescriptionOneLine)
{
    // The database sentence is made from the clock form, hour, minute, weekday and zone name;
    // std::nullopt leaves the weekday out, and 20:25 in the 12-hour form is 8:25 p.m.
    const RowDetails details {"Ankara, Turkey", "2 hours ahead of local time",
        "no summer time, by the built-in rule",
        DatabaseDisagreementText(12, 20, 25, std::nullopt, "Europe/Istanbul")};
    // The parts after the name begin with a capital in the tooltip, where each stands on a line of
    // its own; in the one-line form below they keep their small letters.
    EXPECT_EQ(DetailsTooltip(details),
        "Ankara, Turkey\n2 hours ahead of local time\nNo summer time, by the built-in rule\n"
        "By today's time-zone database it is 8:25 p.m. there (Europe/Istanbul); Options > Exact Time Zones follows it.");
    EXPECT_EQ(DetailsLine(details),
        "Ankara, Turkey: 2 hours ahead of local time; no summer time, by the built-in rule. "
        "By today's time-zone database it is 8:25 p.m. there (Europe/Istanbul); Options > Exact Time Zones follows it.");
    // Empty parts bring no separators with them, so details with nothing in them give an empty
    // text and not a lone colon or line break.
    EXPECT_EQ(DetailsTooltip(RowDetails {}), "");
    EXPECT_EQ(DetailsLine(RowDetails {}), "");
    // A row whose custom name is empty still has its details.
    EXPECT_EQ(DetailsLine({"", "same time as local time", "no summer time", ""}),
        "same time as local time; no summer time");
    // With no name the difference becomes the first line and is still capitalised: the name is
    // left alone for being a name, not for coming first.
    EXPECT_EQ(DetailsTooltip({"", "same time as local time", "no summer time", ""}),
        "Same time as local time\nNo summer time");
    // A place whose zone this computer lacks has no difference, only the reason.
    const RowDetails lacking {"Olympus Mons, Mars", "", "this computer's time-zone database lacks Mars/Olympus_Mons", ""};
    // With the difference empty, the summer part follows the colon directly, without a semicolon.
    EXPECT_EQ(DetailsLine(lacking), "Olympus Mons, Mars: this computer's time-zone database lacks Mars/Olympus_Mons");
    EXPECT_EQ(DetailsTooltip(lacking), "Olympus Mons, Mars\nThis computer's time-zone database lacks Mars/Olympus_Mons");
    // A name is shown as it is, whatever its case.
    EXPECT_EQ(DetailsTooltip({"office", "same time as local time", "", ""}), "office\nSame time as local time");
    // Weekday 6 is Saturday, and in the 24-hour form midnight's hour is written 00.
    EXPECT_EQ(DatabaseDisagreementText(24, 0, 30, 6, "Europe/Moscow"),
        "By today's time-zone database it is 00:30 hrs on Saturday there (Europe/Moscow); Options > Exact Time Zones "
        "follows it.");
}

TEST(RowDetails, MinutesCarryIntoTheDateAndWeekday)
{
    // The carry runs through day, month and year at once.
    EXPECT_EQ(AddMinutes(At(1993, 12, 31, 23, 30), 60), At(1994, 1, 1, 0, 30));
    // 1996 is a leap year, so twenty minutes before 00:10 on March 1 falls on February 29.
    EXPECT_EQ(AddMinutes(At(1996, 3, 1, 0, 10), -20), At(1996, 2, 29, 23, 50));
    EXPECT_EQ(AddMinutes(At(2026, 4, 5, 0, 0), -5 * 60), At(2026, 4, 4, 19, 0));
    // 44 hours back in one call: more than a day may be taken off, here from 8:00 on the 5th to
    // 12:00 on the 3rd.
    EXPECT_EQ(AddMinutes(At(2026, 1, 5, 8, 0), -20 * 60 - 24 * 60), At(2026, 1, 3, 12, 0));
}

TEST(RowDetails, IndicatorInTheBuiltInModeNamesTheSetting)
{
    // The text depends on the LocalDST setting alone; no clock reading is passed, so the date
    // plays no part in it.
    SettingsRecord settings;
    settings.LocalDST = 1;
    EXPECT_EQ(BuiltInLocalSummerText(settings), "Local summer time: on, set in Configuration");
    settings.LocalDST = 0;
    EXPECT_EQ(BuiltInLocalSummerText(settings), "Local summer time: off, set in Configuration");
}

TEST(RowDetails, OffsetsAreWrittenAsTheZoneNamesWriteThem)
{
    // The sign is written once and the hours and minutes come from the size of the offset: -210 is
    // 3 hours 30, so GMT-3:30, where rounding down would give -4. Whole hours leave the minutes
    // out, and 65 shows that minutes take two digits.
    const struct {
        int Minutes;
        const char* Text;
    } cases[] = {
        {0, "GMT"}, {60, "GMT+1"}, {-300, "GMT-5"}, {330, "GMT+5:30"}, {345, "GMT+5:45"},
        {-210, "GMT-3:30"}, {-570, "GMT-9:30"}, {750, "GMT+12:30"}, {-720, "GMT-12"}, {65, "GMT+1:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GmtOffsetText(c.Minutes), c.Text) << c.Minutes;
}

TEST(RowDetails, ATextOfLinesReadsAsOneForADescription)
{
    // A line break becomes a stop and a space where a new sentence begins, but just a space where
    // the line already ends with a stop or a comma.
    EXPECT_EQ(OneLine("Local summer time: on, set in Configuration\nThe clock keeps GMT.\nChange them,\nor not."),
        "Local summer time: on, set in Configuration. The clock keeps GMT. Change them, or not.");
    // A line that begins with a bracket or a small letter continues the one before and gets no
    // stop, whereas "Then" begins a new sentence even after a digit.
    EXPECT_EQ(OneLine("keeps GMT+5:45 now\n(Asia/Kathmandu)\nand 9\nThen"), "keeps GMT+5:45 now (Asia/Kathmandu) and 9. Then");
    EXPECT_EQ(OneLine("one line"), "one line");
    EXPECT_EQ(OneLine(""), "");
}

// The sentence of a plain zone entry, in both clocks and with the weekday when it is another.
TEST(RowDetails, APlainEntryGivesTheComputersTimeThere)
{
    // Begins with a space because it is appended straight after the time or the weekday.
    const std::string tail = " there; the local zone and summer time set in Configuration differ from the computer's.";
    EXPECT_EQ(ComputerClockDisagreementText(12, 21, 51, std::nullopt), "By the computer's clock it is 9:51 p.m." + tail);
    EXPECT_EQ(ComputerClockDisagreementText(24, 0, 5, 6), "By the computer's clock it is 00:05 hrs on Saturday" + tail);
}

}

TEST(RowDetails, ATooltipLineBeginsWithACapitalInEveryCarriedLanguage)
{
    // The texts are UTF-8, so a letter may take two bytes and both can change: я is D1 8F but Я is
    // D0 AF. Most of the Cyrillic and Latin-1 letters here lie 0x20 above their capitals, while ё
    // lies 0x50 above its own. Text with no capital form, or cut short after a lead byte, has to
    // come back unchanged.
    const struct {
        const char* Line;
        const char* Shown;
    } cases[] = {
        {"same time as local time", "Same time as local time"},
        {"\xC3\xA0 l'heure d'\xC3\xA9t\xC3\xA9", "\xC3\x80 l'heure d'\xC3\xA9t\xC3\xA9"}, // à -> À
        {"\xC3\xBE", "\xC3\x9E"}, // þ -> Þ, the last of Latin-1's small letters
        {"\xC3\xB7 7", "\xC3\xB7 7"}, // the division sign has no capital
        {"\xC3\x9F", "\xC3\x9F"}, // ß stays: it begins no sentence as a capital
        {"\xD0\xBB\xD0\xB5\xD1\x82\xD0\xBD\xD0\xB5\xD0\xB5", "\xD0\x9B\xD0\xB5\xD1\x82\xD0\xBD\xD0\xB5\xD0\xB5"}, // летнее -> Летнее
        {"\xD1\x8F", "\xD0\xAF"}, // я -> Я
        {"\xD1\x91", "\xD0\x81"}, // ё -> Ё
        {"\xE5\xA4\x8F\xE6\x97\xB6", "\xE5\xA4\x8F\xE6\x97\xB6"}, // 夏时: no case
        {"\xC3", "\xC3"}, // a lone lead byte
        {"", ""},
        {"9 hours ahead", "9 hours ahead"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapitalisedFirstLetter(c.Line), c.Shown) << c.Line;
    // The same step within a tooltip: the name keeps its small v while the Cyrillic difference
    // gets its capital.
    EXPECT_EQ(DetailsTooltip({"van Diemen", "\xD0\xBD\xD0\xB0 1 \xD1\x87", "", ""}),
        "van Diemen\n\xD0\x9D\xD0\xB0 1 \xD1\x87");
}

namespace {

// A language with marks of its own: the joins of a row's details are formats of the catalogue.
std::string_view JapaneseMarks(std::string_view english)
{
    // The keys are the English formats themselves, so one that is reworded in the program no
    // longer matches here. The views returned point at string literals and stay valid after the
    // call.
    static const std::pair<std::string_view, std::string_view> marks[] = {
        {"{0}: {1}", "{0}\xEF\xBC\x9A{1}"},   // {0}：{1}
        {"{0}; {1}", "{0}\xE3\x80\x81{1}"},   // {0}、{1}
        {"{0}. {1}", "{0}\xE3\x80\x82{1}"},   // {0}。{1}
        {"{0} {1}", "{0}{1}"},
        {"{0} hours", "{0}\xE6\x99\x82\xE9\x96\x93"},     // {0}時間
        {"{0} minutes", "{0}\xE5\x88\x86"},               // {0}分
    };
    for (const auto& [from, to] : marks)
        if (english == from)
            return to;
    // A format not in the table stays English, which is why the difference test below looks for
    // the joined amount alone and not the whole text.
    return english;
}

// googletest builds a new fixture object for each test, so the lookup is in place before the body
// runs and is taken out after it, even when an expectation fails.
class JoinsInLanguage : public ::testing::Test {
protected:
    JoinsInLanguage() { SetTextLookup(&JapaneseMarks); }
    // The lookup outlives the fixture unless it is reset, and tests run later in the same process
    // would then meet Japanese marks where they expect English ones.
    ~JoinsInLanguage() override { SetTextLookup(nullptr); }
};

TEST_F(JoinsInLanguage, TheDetailsLineTakesTheLanguagesMarks)
{
    struct Case {
        RowDetails Details;
        std::string Line;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: \x9A
    // followed directly by "ahead" would swallow the a. The last case also shows the order of the
    // line: daylight comes before the database, though the fields are the other way round.
    const Case cases[] = {
        {{"Tokyo", "ahead", "summer", "", ""}, "Tokyo\xEF\xBC\x9A" "ahead\xE3\x80\x81summer"},
        {{"", "ahead", "summer", "", ""}, "ahead\xE3\x80\x81summer"},
        {{"Tokyo", "ahead", "", "", "light"}, "Tokyo\xEF\xBC\x9A" "ahead\xE3\x80\x82light"},
        {{"Tokyo", "ahead", "", "database", ""}, "Tokyo\xEF\xBC\x9A" "ahead\xE3\x80\x82" "database"},
        // The daylight sentence ends with its own stop: the database's follows it directly.
        {{"Tokyo", "ahead", "", "database", "light\xE3\x80\x82"},
            "Tokyo\xEF\xBC\x9A" "ahead\xE3\x80\x82light\xE3\x80\x82" "database"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetailsLine(c.Details), c.Line) << c.Line;
    // Hours and minutes of one amount are joined by the language's own form too.
    EXPECT_NE(DifferenceText(5 * 60 + 45).find("5\xE6\x99\x82\xE9\x96\x93" "45\xE5\x88\x86"), std::string::npos)
        << DifferenceText(5 * 60 + 45);
}

}
