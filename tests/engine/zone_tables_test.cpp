/*
 * Checks the two built-in lists, locations with their offset and summer rule, and zones with their
 * offset. Chosen entries are compared field by field, through the lookup functions and, for names,
 * also in the arrays themselves. A second listing groups the locations by rule and is checked in
 * both directions, so a rule that is missing, extra or wrong shows up. The last test covers
 * indexes outside the lists.
 */
#include "engine/zone_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Offset is in whole hours east of GMT and leaves out summer time: London has 0 here although its
// rule adds an hour in summer. Rule 0 means that the location has no summer time.
struct LocationCase {
    int Index;
    std::string_view Name;
    int Offset;
    int Rule;
};

// Entries whose texts or numbers are easy to get wrong, and both ends of the list.
TEST(ZoneTables, LocationEntries)
{
    // The fixed-offset entries run in two blocks: 157 to 168 for GMT+1 to GMT+12, then 169 to 180
    // for GMT-1 to GMT-12. Inserting an entry earlier in the list would shift them and the other
    // numbers used in the tests.
    const LocationCase cases[] = {
        {0, "", 0, 0},
        {1, "Greenwich Mean Time (GMT)", 0, 0},
        {8, "Auckland, New Zealand", 12, 5},
        {24, "Bucharest, Rumania", 2, 3},
        {33, "Casablanca, Morocco", 0, 0},
        {47, "Galapagos Islands, (Ecuador)", -5, 0},
        {48, "Goteburg, Sweden", 1, 3},
        {54, "Hong Kong, (U.K./H.K.)", 8, 0},
        {55, "Honolulu, United States", -10, 0},
        {74, "London, United Kingdom", 0, 2},
        {101, "Niagra Falls, United States", -5, 1},
        {121, "Salt Lake City, United States", -7, 1},
        {139, "Tokyo, Japan", 9, 0},
        {156, "Zurich, Switzerland", 1, 3},
        {157, "STD Time Zone - GMT+1", 1, 0},
        {168, "STD Time Zone - GMT+12", 12, 0},
        {169, "STD Time Zone - GMT-1", -1, 0},
        {180, "STD Time Zone - GMT-12", -12, 0},
    };
    for (const LocationCase& c : cases) {
        // Adds the index to the message of each failure in this pass, as the checks below do not
        // print it.
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(LocationName(c.Index), c.Name);
        EXPECT_EQ(LocationNames[static_cast<std::size_t>(c.Index)], c.Name);
        EXPECT_EQ(LocationOffset(c.Index), c.Offset);
        EXPECT_EQ(LocationRule(c.Index), c.Rule);
    }
}

// The locations under each summer rule, listed rule by rule: every location with a rule is
// in its rule's list and no other location has one.
TEST(ZoneTables, EveryLocationHasItsSummerRule)
{
    // A location put under two rules by mistake fails one of its two checks, since LocationRule
    // gives a single value.
    const std::vector<std::pair<int, std::set<int>>> locationsByRule = {
        {1, {4, 7, 11, 17, 19, 22, 27, 34, 35, 36, 37, 39, 40, 41, 45, 52, 56, 57, 62, 71, 75, 85, 88, 90, 91, 93, 98, 99, 100, 101, 105, 108, 110, 111, 113, 117, 118, 119, 121, 122, 123, 124, 128, 140, 143, 144, 145, 146, 147, 148, 152, 153}},
        {2, {18, 43, 74, 79}},
        {3, {3, 5, 6, 9, 13, 15, 16, 21, 23, 24, 25, 38, 42, 46, 48, 50, 53, 58, 64, 66, 72, 76, 77, 78, 81, 82, 86, 89, 94, 95, 97, 102, 104, 106, 116, 120, 133, 142, 149, 150, 151, 156}},
        {4, {29, 84, 107, 134}},
        {5, {8, 44}},
        {6, {115, 126}},
        {7, {26}},
        {8, {28}},
        {9, {60, 137}},
    };
    std::set<int> listed;
    for (const auto& [rule, locations] : locationsByRule) {
        for (int location : locations) {
            EXPECT_EQ(LocationRule(location), rule) << LocationName(location);
            listed.insert(location);
        }
    }
    // Runs after the lists have been gone through, when the set is complete, and starts at 0 so
    // that the empty entry is checked as well.
    for (int location = 0; location < LocationCount; ++location)
        if (!listed.contains(location)) {
            EXPECT_EQ(LocationRule(location), 0) << LocationName(location);
        }
}

TEST(ZoneTables, ZoneEntries)
{
    struct ZoneCase {
        int Index;
        std::string_view Name;
        int Offset;
    };
    // The order follows the zones westward, not the number itself: 5 is GMT-5 and 12 is GMT-12,
    // then the list goes on from GMT+11 at 13 down to GMT+1 at 23, where the offset is 24 less the
    // index.
    const ZoneCase cases[] = {
        {0, "GMT-00 (Great Britain / U.K. / Iceland)", 0},
        {5, "GMT-05 (U.S. Eastern Standard)", -5},
        {12, "GMT/12 (International Date Line)", -12},
        {13, "GMT+11 (E. Siberia / Caroline Is.)", 11},
        {17, "GMT+07 (Singapore / W. Indonesia-Jakarta)", 7},
        {23, "GMT+01 (Western/Central Europe)", 1},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(ZoneName(c.Index), c.Name);
        EXPECT_EQ(ZoneNames[static_cast<std::size_t>(c.Index)], c.Name);
        EXPECT_EQ(ZoneOffset(c.Index), c.Offset);
    }
}

// Indexes that only a hand-edited settings file can bring read as the empty location and as GMT.
TEST(ZoneTables, IndexesOutsideTheListsAreSafe)
{
    // 181 is the first index past the locations; the outermost values are the limits of the
    // int16_t settings fields.
    for (int index : {-32768, -1, 181, 1000, 32767}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(LocationName(index), "");
        EXPECT_EQ(LocationOffset(index), 0);
        EXPECT_EQ(LocationRule(index), 0);
    }
    // The zone list is shorter, so 24 is already outside it though it is a valid location. The
    // offset 0 returned here equals GMT's, so only the empty name tells the two apart.
    for (int index : {-32768, -1, 24, 181, 32767}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ZoneName(index), "");
        EXPECT_EQ(ZoneOffset(index), 0);
    }
}

}
