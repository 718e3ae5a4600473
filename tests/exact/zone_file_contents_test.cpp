// What a zone file says, and the files that are no zone files: each bent in one way from a
// good one, as a damaged or hostile file would be.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "exact/zone_file_contents.h"
#include "exact/zone_rules.h"
#include "tests/doubles/utc_moment.h"
#include "tests/doubles/zone_file_bytes.h"
#include "tests/doubles/zone_folder.h"

namespace {

using std::chrono::hours;

const std::vector<ZoneFileType> NewYorkTypes = {{-17762, false, "LMT"}, {-5 * 3600, false, "EST"}, {-4 * 3600, true, "EDT"}};
const std::vector<std::pair<int64_t, uint8_t>> NewYorkChanges = {
    {-2717650800, 1}, {UtcMoment(2037, 3, 8, 7, 0), 2}, {UtcMoment(2037, 11, 1, 6, 0), 1}};
const std::string NewYork = ZoneFileBytes(NewYorkChanges, NewYorkTypes, "EST5EDT,M3.2.0,M11.1.0");

// The offset of the 64-bit header's counts, and of its data.
std::size_t SecondHeader(const std::string& file) { return file.find("TZif", 4); }

std::string WithCount(std::string file, std::size_t at, uint32_t count)
{
    file.replace(at, 4, BigEndian(count, 4));
    return file;
}

TEST(ZoneFileContents, AVersionTwoFileGivesItsSixtyFourBitPartAndItsClosingRule)
{
    const std::optional<ZoneFileContents> contents = ParseZoneFile(NewYork);
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->ChangeMoments, (std::vector<int64_t> {-2717650800, 2120108400, 2140668000}));
    EXPECT_EQ(contents->ChangeTypes, (std::vector<uint8_t> {1, 2, 1}));
    ASSERT_EQ(contents->Types.size(), 3u);
    EXPECT_EQ(contents->Types[2], (ZoneTimeType {hours(-4), true, "EDT"}));
    EXPECT_EQ(contents->TypeBeforeChanges, 0u);
    ASSERT_TRUE(contents->ClosingRule.has_value());
    EXPECT_EQ(contents->ClosingRule->SummerName, "EDT");
    // Bytes after the closing rule's line are not the file's concern.
    EXPECT_TRUE(ParseZoneFile(NewYork + "trailing").has_value());
    // An empty rule, or none at all, leaves the last kind of time in force.
    for (const std::string& noRule : {ZoneFilePart('2', 4, NewYorkChanges, NewYorkTypes) + ZoneFilePart('2', 8, NewYorkChanges, NewYorkTypes),
             ZoneFilePart('2', 4, NewYorkChanges, NewYorkTypes) + ZoneFilePart('2', 8, NewYorkChanges, NewYorkTypes) + "\n\n"}) {
        const std::optional<ZoneFileContents> withoutRule = ParseZoneFile(noRule);
        ASSERT_TRUE(withoutRule.has_value());
        EXPECT_FALSE(withoutRule->ClosingRule.has_value());
    }
}

TEST(ZoneFileContents, AVersionOneFileGivesItsThirtyTwoBitPart)
{
    const std::vector<std::pair<int64_t, uint8_t>> changes = {{-2147483648, 1}, {UtcMoment(2026, 3, 8, 7, 0), 2}};
    const std::optional<ZoneFileContents> contents = ParseZoneFile(ZoneFilePart('\0', 4, changes, NewYorkTypes));
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->ChangeMoments, (std::vector<int64_t> {-2147483648, 1772953200}));
    EXPECT_FALSE(contents->ClosingRule.has_value());
}

// Before its first change a zone keeps its first kind of time that is not summer time, as the
// C library has it.
TEST(ZoneFileContents, BeforeTheFirstChangeTheFirstStandardTimeHolds)
{
    const std::vector<ZoneFileType> summerFirst = {{3600, true, "SUM"}, {0, false, "STD"}};
    const std::string file = ZoneFileBytes({{0, 0}}, summerFirst, "");
    const std::optional<ZoneFileContents> contents = ParseZoneFile(file);
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->TypeBeforeChanges, 1u);
    const std::optional<ZoneRules> zone = ZoneRules::FromBytes(file).Rules;
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->Abbreviation(UtcInstant(1960, 1, 1, 0, 0)), "STD");
    EXPECT_EQ(zone->Abbreviation(UtcInstant(1970, 1, 1, 0, 0)), "SUM");
}

TEST(ZoneFileContents, BytesThatAreNoZoneFile)
{
    const std::size_t second = SecondHeader(NewYork);
    ASSERT_NE(second, std::string::npos);
    const std::size_t data = second + 44;
    const std::size_t types = data + NewYorkChanges.size() * 9;
    std::string stray = NewYork;
    stray[data + NewYorkChanges.size() * 8 + 1] = 3; // a change to a fourth kind of time
    std::string backwards = NewYork;
    backwards.replace(data + 8, 8, BigEndian(-2717650800, 8)); // the second change at the first's moment
    std::string farOffset = NewYork;
    farOffset.replace(types, 4, BigEndian(-25 * 3600, 4));
    std::string summerFlag = NewYork;
    summerFlag[types + 4] = 2;
    std::string nameIndex = NewYork;
    nameIndex[types + 5] = 60;
    const std::vector<ZoneFileType> noTypes;
    const struct {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"nothing", ""},
        {"no mark", "TZjf" + NewYork.substr(4)},
        {"a header cut short", NewYork.substr(0, 30)},
        {"no kind of time", "TZif" + std::string(40, '\0')},
        {"four billion changes in a few bytes", WithCount(NewYork, 32, 0xFFFFFFFFu)},
        {"more kinds of time in the 64-bit part than follow", WithCount(NewYork, second + 36, 0x10000u)},
        {"more abbreviation bytes than follow", WithCount(NewYork, second + 40, 0x7FFFFFFFu)},
        {"the 64-bit part cut off", NewYork.substr(0, second + 50)},
        {"no 64-bit header", NewYork.substr(0, second)},
        {"a change to a kind of time the file lacks", stray},
        {"changes out of order", backwards},
        {"an offset of 25 hours west", farOffset},
        {"a summer flag of 2", summerFlag},
        {"an abbreviation past the abbreviations", nameIndex},
        {"leap seconds", ZoneFilePart('2', 4, NewYorkChanges, NewYorkTypes, 2) + ZoneFilePart('2', 8, NewYorkChanges, NewYorkTypes, 2) + "\nEST5EDT,M3.2.0,M11.1.0\n"},
        {"a closing rule out of its grammar", ZoneFileBytes(NewYorkChanges, NewYorkTypes, "EST5EDT,M3.2.0")},
        {"no kind of time in the 64-bit part", ZoneFilePart('2', 4, {}, NewYorkTypes) + ZoneFilePart('2', 8, {}, noTypes) + "\nUTC0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_FALSE(ParseZoneFile(c.Bytes).has_value());
        EXPECT_EQ(ZoneRules::FromBytes(c.Bytes).Problem, ZoneFileProblem::NotZoneRules);
    }
}

// A file that lists no change keeps its closing rule for every moment.
TEST(ZoneFileContents, AFileWithoutChangesFollowsItsRuleThroughout)
{
    const std::optional<ZoneRules> zone = ZoneRules::FromBytes(ZoneFileBytes({}, {{-5 * 3600, false, "EST"}}, "EST5EDT,M3.2.0,M11.1.0")).Rules;
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->UtcOffset(UtcInstant(1950, 7, 1, 12, 0)), hours(-4));
    EXPECT_EQ(zone->UtcOffset(UtcInstant(1950, 12, 1, 12, 0)), hours(-5));
    const std::optional<ZoneChange> next = zone->NextChange(UtcInstant(1950, 1, 1, 0, 0));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(UtcText(next->Moment), UtcText(UtcInstant(1950, 3, 12, 7, 0)));
}

// The system's own zone files, each as it is.
TEST(ZoneFileContents, TheSystemsZoneFilesAreRead)
{
    for (const char* name : {"Europe/Paris", "America/New_York", "Australia/Lord_Howe", "Asia/Kolkata", "Etc/UTC"}) {
        const std::optional<ZoneFileContents> contents = ParseZoneFile(ZoneFolder::SystemZoneBytes(name));
        ASSERT_TRUE(contents.has_value()) << name;
        EXPECT_TRUE(contents->ClosingRule.has_value()) << name;
    }
}

}
