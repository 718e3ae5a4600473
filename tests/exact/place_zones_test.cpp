// The zone table checked against the time-zone database installed on this machine.

#include <gtest/gtest.h>

#include <date/tz.h>

#include <map>
#include <string>

#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"
#include "exact/place_zones.h"

namespace {

using namespace date::literals;
using std::chrono::hours;
using std::chrono::seconds;

constexpr auto Winter2026 = date::sys_days {2026_y / 1 / 15} + hours(12);
constexpr auto Summer2026 = date::sys_days {2026_y / 7 / 15} + hours(12);

TEST(PlaceZones, EveryPlaceNamesAZoneOfThisMachinesDatabase)
{
    for (int location = 1; location < LocationCount; ++location) {
        std::string name(ZoneIdentifier(location));
        EXPECT_NO_THROW(date::locate_zone(name)) << LocationName(location) << ": " << name;
        EXPECT_TRUE(PlaceZoneKnown(location)) << LocationName(location);
    }
    EXPECT_FALSE(PlaceZoneKnown(0));
    EXPECT_FALSE(PlaceZoneKnown(181));
}

TEST(PlaceZones, StandardZoneEntriesKeepTheirListOffsetAllYear)
{
    for (int location = 157; location <= 180; ++location) {
        seconds listed = hours(LocationOffset(location));
        const date::time_zone* zone = date::locate_zone(std::string(ZoneIdentifier(location)));
        EXPECT_EQ(zone->get_info(Winter2026).offset, listed) << LocationName(location);
        EXPECT_EQ(zone->get_info(Summer2026).offset, listed) << LocationName(location);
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
        const date::time_zone* zone = date::locate_zone(std::string(ZoneIdentifier(location)));
        // Summer time only ever adds, so the smaller of a January and a July offset is the
        // standard one in both hemispheres.
        seconds standard = std::min(zone->get_info(Winter2026).offset, zone->get_info(Summer2026).offset);
        auto changed = changedSince.find(location);
        seconds expected = hours(changed == changedSince.end() ? LocationOffset(location) : changed->second);
        EXPECT_EQ(standard, expected) << LocationName(location) << " (" << ZoneIdentifier(location) << ")";
    }
}

TEST(PlaceZones, TheEmptyRowAndIndexesOutsideTheListHaveOffsetZero)
{
    for (int location : {0, -1, 181, 32767})
        EXPECT_EQ(PlaceUtcOffset(location, Summer2026), seconds(0)) << location;
}

}
