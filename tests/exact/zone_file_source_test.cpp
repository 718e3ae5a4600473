// The zones kept by their files' bytes: the same bytes are one zone, kept once however often
// they are read; other bytes are another zone; and what one run keeps is bounded.
// (This test fills the bound, so it has its process to itself.)

#include <gtest/gtest.h>

#include <string>

#include "exact/loaded_zones.h"
#include "exact/zone_file_source.h"
#include "exact/zone_rules.h"
#include "tests/doubles/utc_moment.h"
#include "tests/doubles/zone_folder.h"

namespace {

using std::chrono::hours;

const ExactMoment Winter {UtcInstant(2026, 1, 15, 12, 0)};

TEST(ZoneFileSource, TheSameBytesAreOneZoneAndTheBoundHoldsAgainstEndlessNewVersions)
{
    const std::string paris = ZoneFolder::SystemZoneBytes("Europe/Paris");
    const std::size_t before = ZoneContentsLoaded();
    for (int time = 0; time < 3; ++time) {
        std::optional<ZoneRules> zone = ZoneRules::FromBytes(paris).Rules;
        ASSERT_TRUE(zone.has_value());
        EXPECT_EQ(zone->UtcOffset(Winter), hours(1));
    }
    EXPECT_EQ(ZoneContentsLoaded(), before + 1) << "read three times, kept once";
    // A version-1 header that counts nothing: no zone (no type).
    const std::string emptyHeader = "TZif" + std::string(40, '\0');
    EXPECT_EQ(ZoneRules::FromBytes(emptyHeader).Problem, ZoneFileProblem::NotZoneRules);
    EXPECT_EQ(ZoneRules::FromBytes("no zone file at all").Problem, ZoneFileProblem::NotZoneRules);
    EXPECT_EQ(ZoneRules::FromBytes("TZif and nothing else").Problem, ZoneFileProblem::NotZoneRules);
    EXPECT_EQ(ZoneContentsLoaded(), before + 1) << "a refusal keeps nothing";
    // Headers whose counts need more bytes than the file has: four billion transitions in 44
    // bytes; Paris's own file with its 64-bit part cut off; a second header claiming more types
    // than follow.
    std::string hugeCount = "TZif2" + std::string(39, '\0');
    hugeCount.replace(32, 4, "\xFF\xFF\xFF\xFF");
    std::string secondPartCounts = paris;
    const std::size_t secondHeader = paris.find("TZif", 4);
    ASSERT_NE(secondHeader, std::string::npos);
    secondPartCounts.replace(secondHeader + 36, 4, "\x00\x01\x00\x00");
    for (const std::string& hostile : {hugeCount, paris.substr(0, paris.size() / 3), secondPartCounts})
        EXPECT_EQ(ZoneRules::FromBytes(hostile).Problem, ZoneFileProblem::NotZoneRules) << hostile.size() << " bytes";
    EXPECT_EQ(ZoneContentsLoaded(), before + 1) << "a header whose counts the file cannot hold is no zone";

    // A zone whose file is rewritten again and again, each time with other bytes (its rules
    // followed by a different count): every version is read until the bound.
    ZoneFolder folder;
    folder.Copy("Test/Zone", "Europe/Paris");
    LoadedZones zones;
    ASSERT_NE(zones.Zone(folder.Path("Test/Zone")), nullptr);
    for (int version = 0; ZoneContentsLoaded() < MostZoneContents; ++version) {
        SCOPED_TRACE(version);
        folder.Replace("Test/Zone", "Europe/Paris");
        folder.Write("Test/Zone", paris + std::to_string(version));
        ASSERT_TRUE(zones.ReloadChanged());
        ASSERT_NE(zones.Zone(folder.Path("Test/Zone")), nullptr) << ZoneFileProblemText(zones.Problem(folder.Path("Test/Zone")), "Test/Zone");
    }
    EXPECT_EQ(ZoneContentsLoaded(), MostZoneContents);

    // Past it, a new version keeps the rules read before, and a zone never read says why it
    // shows nothing; bytes already kept are still a zone.
    folder.Replace("Test/Zone", "Asia/Tokyo");
    zones.ReloadChanged();
    const ZoneRules* kept = zones.Zone(folder.Path("Test/Zone"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->UtcOffset(Winter), hours(1)) << "Paris's rules, read before the bound";
    folder.Copy("Other/Zone", "Asia/Tokyo");
    EXPECT_EQ(zones.Zone(folder.Path("Other/Zone")), nullptr);
    EXPECT_EQ(zones.Problem(folder.Path("Other/Zone")), ZoneFileProblem::LimitReached);
    EXPECT_TRUE(ZoneRules::FromBytes(paris).Rules.has_value());
    EXPECT_EQ(ZoneContentsLoaded(), MostZoneContents);
}

}
