// The zones past the last change their files list (2037 in Debian's files), and a zone file
// that lists none after 2037: its closing rule gives every later change.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/doubles/utc_moment.h"
#include "tests/doubles/zone_file_bytes.h"
#include "engine/zone_tables.h"
#include "exact/exact_display_texts.h"
#include "exact/internal/place_zone_table.h"
#include "exact/place_zones.h"
#include "exact/zone_rules.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

std::string RowText(const DisplayTexts& texts, int field)
{
    return std::string(texts.RowWeekday[field].View()) + " " + std::string(texts.RowClock[field].View());
}

std::string ShownAt(int location, ExactMoment moment)
{
    SettingsRecord settings;
    settings.TimeFormat = 24;
    settings.ExactZones = 1;
    settings.Zone[1] = static_cast<int16_t>(location);
    DisplayTexts texts;
    ComputeExactDisplayTexts(moment, settings, texts);
    return RowText(texts, 1);
}

// Each change of the years given, with the place's clock the minute before and at it. The
// values come from the published rules: the US from the second Sunday of March at 2:00 to
// the first Sunday of November at 2:00; Europe (London) from the last Sunday of March to
// the last Sunday of October, at 1:00 GMT; Sydney from the first Sunday of October at 2:00
// to the first Sunday of April at 3:00; New Zealand from the last Sunday of September at
// 2:00 to the first Sunday of April at 3:00; Chile from the first Sunday from September 2 at
// 4:00 GMT to the first Sunday from April 2 at 3:00 GMT; Morocco an hour back for Ramadan,
// on the dates the database foresees up to 2087.
struct Change {
    int Location;
    std::chrono::sys_seconds Utc; // the first minute of the new offset
    std::string Before;           // the place's clock a minute earlier
    std::string At;
};

const std::vector<Change> Changes = {
    // New York
    {100, UtcInstant(2026, 3, 8, 7, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {100, UtcInstant(2026, 11, 1, 6, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {100, UtcInstant(2038, 3, 14, 7, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {100, UtcInstant(2038, 11, 7, 6, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {100, UtcInstant(2050, 3, 13, 7, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {100, UtcInstant(2050, 11, 6, 6, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {100, UtcInstant(2099, 3, 8, 7, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {100, UtcInstant(2099, 11, 1, 6, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {100, UtcInstant(2100, 3, 14, 7, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {100, UtcInstant(2100, 11, 7, 6, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    // London
    {74, UtcInstant(2026, 3, 29, 1, 0), "Sun 00:59 hrs", "Sun 02:00 hrs"},
    {74, UtcInstant(2026, 10, 25, 1, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {74, UtcInstant(2038, 3, 28, 1, 0), "Sun 00:59 hrs", "Sun 02:00 hrs"},
    {74, UtcInstant(2038, 10, 31, 1, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {74, UtcInstant(2050, 3, 27, 1, 0), "Sun 00:59 hrs", "Sun 02:00 hrs"},
    {74, UtcInstant(2050, 10, 30, 1, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {74, UtcInstant(2099, 3, 29, 1, 0), "Sun 00:59 hrs", "Sun 02:00 hrs"},
    {74, UtcInstant(2099, 10, 25, 1, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    {74, UtcInstant(2100, 3, 28, 1, 0), "Sun 00:59 hrs", "Sun 02:00 hrs"},
    {74, UtcInstant(2100, 10, 31, 1, 0), "Sun 01:59 hrs", "Sun 01:00 hrs"},
    // Sydney
    {134, UtcInstant(2026, 4, 4, 16, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {134, UtcInstant(2026, 10, 3, 16, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {134, UtcInstant(2038, 4, 3, 16, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {134, UtcInstant(2038, 10, 2, 16, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {134, UtcInstant(2050, 4, 2, 16, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {134, UtcInstant(2050, 10, 1, 16, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {134, UtcInstant(2099, 4, 4, 16, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {134, UtcInstant(2099, 10, 3, 16, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {134, UtcInstant(2100, 4, 3, 16, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {134, UtcInstant(2100, 10, 2, 16, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    // Auckland
    {8, UtcInstant(2026, 4, 4, 14, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {8, UtcInstant(2026, 9, 26, 14, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {8, UtcInstant(2038, 4, 3, 14, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {8, UtcInstant(2038, 9, 25, 14, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {8, UtcInstant(2050, 4, 2, 14, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {8, UtcInstant(2050, 9, 24, 14, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {8, UtcInstant(2099, 4, 4, 14, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {8, UtcInstant(2099, 9, 26, 14, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {8, UtcInstant(2100, 4, 3, 14, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {8, UtcInstant(2100, 9, 25, 14, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    // Santiago
    {125, UtcInstant(2026, 4, 5, 3, 0), "Sat 23:59 hrs", "Sat 23:00 hrs"},
    {125, UtcInstant(2026, 9, 6, 4, 0), "Sat 23:59 hrs", "Sun 01:00 hrs"},
    {125, UtcInstant(2038, 4, 4, 3, 0), "Sat 23:59 hrs", "Sat 23:00 hrs"},
    {125, UtcInstant(2038, 9, 5, 4, 0), "Sat 23:59 hrs", "Sun 01:00 hrs"},
    {125, UtcInstant(2050, 4, 3, 3, 0), "Sat 23:59 hrs", "Sat 23:00 hrs"},
    {125, UtcInstant(2050, 9, 4, 4, 0), "Sat 23:59 hrs", "Sun 01:00 hrs"},
    {125, UtcInstant(2099, 4, 5, 3, 0), "Sat 23:59 hrs", "Sat 23:00 hrs"},
    {125, UtcInstant(2099, 9, 6, 4, 0), "Sat 23:59 hrs", "Sun 01:00 hrs"},
    {125, UtcInstant(2100, 4, 4, 3, 0), "Sat 23:59 hrs", "Sat 23:00 hrs"},
    {125, UtcInstant(2100, 9, 5, 4, 0), "Sat 23:59 hrs", "Sun 01:00 hrs"},
    // Casablanca
    {33, UtcInstant(2026, 2, 15, 2, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {33, UtcInstant(2026, 3, 22, 2, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {33, UtcInstant(2038, 9, 26, 2, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {33, UtcInstant(2038, 10, 31, 2, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
    {33, UtcInstant(2050, 5, 15, 2, 0), "Sun 02:59 hrs", "Sun 02:00 hrs"},
    {33, UtcInstant(2050, 6, 26, 2, 0), "Sun 01:59 hrs", "Sun 03:00 hrs"},
};

TEST(ZoneRules, RowsChangeAtThePublishedMomentsThroughTheCentury)
{
    for (const Change& c : Changes) {
        SCOPED_TRACE(std::string(LocationName(c.Location)) + " at " + UtcText(c.Utc));
        EXPECT_EQ(ShownAt(c.Location, c.Utc - minutes(1)), c.Before);
        EXPECT_EQ(ShownAt(c.Location, c.Utc), c.At);
        std::optional<ZoneChange> next = PlaceNextChange(c.Location, c.Utc - hours(1));
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(UtcText(next->Moment), UtcText(c.Utc));
        EXPECT_EQ(next->OffsetBefore, PlaceUtcOffset(c.Location, c.Utc - minutes(1)));
        EXPECT_EQ(next->OffsetAfter, PlaceUtcOffset(c.Location, c.Utc));
        EXPECT_NE(next->OffsetBefore, next->OffsetAfter);
    }
}

// After 2087 the database foresees no more Ramadan changes: Casablanca keeps GMT+1.
TEST(ZoneRules, MoroccoKeepsItsStandardTimeOnceTheForeseenChangesEnd)
{
    const Change cases[] = {
        {33, UtcInstant(2099, 1, 15, 12, 0), "Thu 12:59 hrs", "Thu 13:00 hrs"},
        {33, UtcInstant(2099, 7, 15, 12, 0), "Wed 12:59 hrs", "Wed 13:00 hrs"},
        {33, UtcInstant(2100, 1, 15, 12, 0), "Fri 12:59 hrs", "Fri 13:00 hrs"},
        {33, UtcInstant(2100, 7, 15, 12, 0), "Thu 12:59 hrs", "Thu 13:00 hrs"},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(UtcText(c.Utc));
        EXPECT_EQ(ShownAt(c.Location, c.Utc - minutes(1)), c.Before);
        EXPECT_EQ(ShownAt(c.Location, c.Utc), c.At);
    }
    EXPECT_FALSE(PlaceNextChange(33, UtcInstant(2088, 1, 1, 0, 0)).has_value());
}

// Changes far past a zone file's last listed one (2037 in Debian's files) come from its closing
// rule too, up to the year 9999.
TEST(ZoneRules, ChangesGoOnPastTheYearsTheLibraryLists)
{
    constexpr int16_t Sydney = 134, NewYork = 100;
    struct Case {
        int16_t Location;
        std::chrono::sys_seconds From;
        std::chrono::sys_seconds Expected; // the next change, as the law has it written out
        hours Before, After;
    };
    const Case cases[] = {
        {Sydney, UtcInstant(2437, 12, 1, 12, 0), UtcInstant(2438, 4, 3, 16, 0), hours(11), hours(10)},
        {Sydney, UtcInstant(2438, 4, 3, 16, 0), UtcInstant(2438, 10, 2, 16, 0), hours(10), hours(11)},
        {NewYork, UtcInstant(2437, 12, 1, 12, 0), UtcInstant(2438, 3, 14, 7, 0), hours(-5), hours(-4)},
        {Sydney, UtcInstant(5000, 12, 1, 12, 0), UtcInstant(5001, 4, 4, 16, 0), hours(11), hours(10)},
        {NewYork, UtcInstant(5000, 12, 1, 12, 0), UtcInstant(5001, 3, 8, 7, 0), hours(-5), hours(-4)},
        {Sydney, UtcInstant(9999, 6, 1, 12, 0), UtcInstant(9999, 10, 2, 16, 0), hours(10), hours(11)},
        {NewYork, UtcInstant(9999, 6, 1, 12, 0), UtcInstant(9999, 11, 7, 6, 0), hours(-4), hours(-5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LocationName(c.Location)) + " after " + UtcText(c.From));
        const std::optional<ZoneChange> next = PlaceNextChange(c.Location, c.From);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(UtcText(next->Moment), UtcText(c.Expected));
        EXPECT_EQ(next->OffsetBefore, c.Before);
        EXPECT_EQ(next->OffsetAfter, c.After);
    }
    // A zone without summer time finds none in any later cycle either.
    EXPECT_FALSE(PlaceNextChange(139, UtcInstant(5000, 1, 1, 0, 0)).has_value()); // Tokyo
    EXPECT_FALSE(PlaceNextChange(33, UtcInstant(2500, 1, 1, 0, 0)).has_value());  // Casablanca
}

class FooterOnlyZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "meridex-zone-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Directory = pattern;
        // New York's rules, its file cut after 2037: the two changes of 2037, then only the rule.
        const std::vector<ZoneFileType> types = {{-5 * 3600, false, "EST"}, {-4 * 3600, true, "EDT"}};
        const std::vector<std::pair<int64_t, uint8_t>> changes = {
            {UtcMoment(2037, 3, 8, 7, 0), 1},
            {UtcMoment(2037, 11, 1, 6, 0), 0},
        };
        fs::create_directories(Directory / "America");
        std::ofstream(Directory / "America" / "New_York", std::ios::binary)
            << ZoneFileBytes(changes, types, "EST5EDT,M3.2.0,M11.1.0");
    }

    void TearDown() override
    {
        if (!Directory.empty())
            fs::remove_all(Directory);
    }

    fs::path Directory;
};

TEST_F(FooterOnlyZone, TheClosingRuleGivesEveryLaterChange)
{
    std::optional<ZoneRules> zone = ZoneRules::Load((Directory / "America" / "New_York").string());
    ASSERT_TRUE(zone.has_value());
    struct Case {
        std::chrono::sys_seconds Utc;
        seconds Offset;
        bool Summer;
    };
    const Case cases[] = {
        {UtcInstant(2037, 7, 1, 12, 0), hours(-4), true}, // a listed change
        {UtcInstant(2038, 1, 19, 3, 14), hours(-5), false},
        {UtcInstant(2038, 3, 14, 6, 59), hours(-5), false},
        {UtcInstant(2038, 3, 14, 7, 0), hours(-4), true},
        {UtcInstant(2038, 7, 1, 12, 0), hours(-4), true},
        {UtcInstant(2050, 11, 6, 5, 59), hours(-4), true},
        {UtcInstant(2050, 11, 6, 6, 0), hours(-5), false},
        {UtcInstant(2100, 3, 14, 7, 0), hours(-4), true},
        {UtcInstant(2100, 12, 31, 23, 59), hours(-5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UtcText(c.Utc));
        EXPECT_EQ(zone->UtcOffset(c.Utc), c.Offset);
        EXPECT_EQ(zone->SummerTime(c.Utc), c.Summer);
    }
    EXPECT_EQ(zone->Abbreviation(UtcInstant(2050, 7, 1, 12, 0)), "EDT");
    EXPECT_EQ(zone->Abbreviation(UtcInstant(2050, 12, 1, 12, 0)), "EST");
    std::optional<ZoneChange> next = zone->NextChange(UtcInstant(2099, 1, 1, 0, 0));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(*next, (ZoneChange {UtcInstant(2099, 3, 8, 7, 0), hours(-5), hours(-4), true}));
}

// The place table reads its zones from the directory it is given, each on first need only.
TEST_F(FooterOnlyZone, APlaceTableFromADirectoryLoadsOnlyThePlacesAskedFor)
{
    PlaceZoneTable table(Directory.string());
    EXPECT_EQ(table.ZonesLookedUp(), 0);
    const ZoneRules* newYork = table.Zone(100);
    ASSERT_NE(newYork, nullptr);
    EXPECT_EQ(newYork->UtcOffset(UtcInstant(2050, 7, 1, 12, 0)), hours(-4));
    EXPECT_EQ(table.Zone(74), nullptr) << "London has no file in the directory";
    EXPECT_EQ(table.Zone(100), newYork) << "a zone is loaded once";
    EXPECT_EQ(table.ZonesLookedUp(), 2);
    EXPECT_EQ(table.Zone(0), nullptr);
    EXPECT_EQ(table.Zone(181), nullptr);
    EXPECT_EQ(table.ZonesLookedUp(), 2);
}

TEST(ZoneRules, AZoneThatIsNotThereLoadsNothing)
{
    for (const char* name : {"", "Nowhere/Special", "/nonexistent/zone/file"})
        EXPECT_FALSE(ZoneRules::Load(name).has_value()) << name;
}

}
