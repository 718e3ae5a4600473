// The zone table checked against the time-zone database installed on this machine.

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"
#include "exact/place_zones.h"
#include "exact/zone_rules.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::hours;
using std::chrono::seconds;

constexpr auto Winter2026 = std::chrono::sys_days {2026y / 1 / 15} + hours(12);
constexpr auto Summer2026 = std::chrono::sys_days {2026y / 7 / 15} + hours(12);

TEST(PlaceZones, EveryPlaceNamesAZoneOfThisMachinesDatabase)
{
    for (int location = 1; location < LocationCount; ++location) {
        std::string name(ZoneIdentifier(location));
        EXPECT_TRUE(ZoneRules::Load(name).has_value()) << LocationName(location) << ": " << name;
        EXPECT_TRUE(PlaceZoneKnown(location)) << LocationName(location);
    }
    EXPECT_FALSE(PlaceZoneKnown(0));
    EXPECT_FALSE(PlaceZoneKnown(181));
}

TEST(PlaceZones, StandardZoneEntriesKeepTheirListOffsetAllYear)
{
    for (int location = 157; location <= 180; ++location) {
        seconds listed = hours(LocationOffset(location));
        std::optional<ZoneRules> zone = ZoneRules::Load(std::string(ZoneIdentifier(location)));
        ASSERT_TRUE(zone.has_value()) << LocationName(location);
        EXPECT_EQ(zone->UtcOffset(Winter2026), listed) << LocationName(location);
        EXPECT_EQ(zone->UtcOffset(Summer2026), listed) << LocationName(location);
        EXPECT_FALSE(PlaceNextChange(location, Summer2026).has_value()) << LocationName(location);
        EXPECT_EQ(PlaceUtcOffset(location, Summer2026), listed) << LocationName(location);
    }
}

// A wrong choice of zone (Birmingham, Alabama put on New York's time, say) shows as a
// standard offset other than the list's. The places listed here really have changed
// their standard time since the list was made; every other place still keeps it.
TEST(PlaceZones, NamedPlacesKeepTheirListedStandardOffsetUnlessTheyHaveChangedIt)
{
    const std::map<int, int> changedSince {
        {5, +3},   // Ankara: Turkey stays on +3 all year
        {33, +1},  // Casablanca
        {44, -3},  // Falkland Islands
        {47, -6},  // Galapagos Islands
        {58, +3},  // Istanbul
        {86, +3},  // Mensk
        {94, +3},  // Moscow
        {120, +3}, // St. Petersburg
        {141, +2}, // Tripoli
    };
    for (int location = 1; location <= 156; ++location) {
        std::optional<ZoneRules> zone = ZoneRules::Load(std::string(ZoneIdentifier(location)));
        ASSERT_TRUE(zone.has_value()) << LocationName(location);
        // Summer time only ever adds, so the smaller of a January and a July offset is the
        // standard one in both hemispheres.
        seconds standard = std::min(zone->UtcOffset(Winter2026), zone->UtcOffset(Summer2026));
        auto changed = changedSince.find(location);
        seconds expected = hours(changed == changedSince.end() ? LocationOffset(location) : changed->second);
        EXPECT_EQ(standard, expected) << LocationName(location) << " (" << ZoneIdentifier(location) << ")";
    }
}

TEST(PlaceZones, TheEmptyRowAndIndexesOutsideTheListHaveOffsetZero)
{
    for (int location : {0, -1, 181, 32767}) {
        EXPECT_EQ(PlaceUtcOffset(location, Summer2026), seconds(0)) << location;
        EXPECT_FALSE(PlaceOnSummerTime(location, Summer2026)) << location;
        EXPECT_FALSE(PlaceNextChange(location, Summer2026).has_value()) << location;
    }
}

// The C library reads the same zone files and applies their closing rule too: every place
// agrees with it in the winters and summers of later years, where a reader of the listed
// changes alone is an hour off at many places.
TEST(PlaceZones, EveryPlaceAgreesWithTheCLibraryInLaterYears)
{
    std::vector<std::chrono::sys_seconds> moments;
    for (int year : {2038, 2050, 2099, 2100, 2262, 9999})
        for (int month : {1, 7})
            moments.push_back(UtcInstant(year, month, 15, 12, 0));
    for (int location = 1; location < LocationCount; ++location) {
        TimeZoneGuard zone(std::string(ZoneIdentifier(location)).c_str());
        for (std::chrono::sys_seconds moment : moments) {
            const std::time_t utc = moment.time_since_epoch().count();
            std::tm local {};
            ASSERT_NE(localtime_r(&utc, &local), nullptr);
            EXPECT_EQ(PlaceUtcOffset(location, moment), std::chrono::seconds(local.tm_gmtoff))
                << LocationName(location) << " at " << UtcText(moment);
        }
    }
}

}
