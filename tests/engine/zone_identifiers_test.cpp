#include <gtest/gtest.h>

#include <string>

#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"

namespace {

TEST(ZoneIdentifiers, PlacesTakeTheZoneOfTheirRegion)
{
    struct Case {
        int Location;
        std::string_view Zone;
    };
    const Case cases[] = {
        {69, "Asia/Tokyo"},             // "Kyoto, Japan"
        {21, "Europe/Berlin"},          // "Bonn, Germany"
        {44, "Atlantic/Stanley"},       // "Falkland Islands (U.K.)"
        {144, "America/New_York"},      // "U.S. Eastern Standard Time"
        {146, "America/Denver"},        // "U.S. Mountain Standard Time", not Phoenix
        {19, "America/Chicago"},        // "Birmingham, United States" is in Alabama
        {18, "Europe/London"},          // "Birmingham, United Kingdom"
        {17, "Atlantic/Bermuda"},
        {9, "Atlantic/Azores"},
        {54, "Asia/Hong_Kong"},
        {47, "Pacific/Galapagos"},      // not mainland Ecuador's zone
        {83, "Pacific/Majuro"},
        {86, "Europe/Minsk"},
        {76, "Europe/Kyiv"},            // "Lviv, Ukraine", under the zone's current name
        {68, "Africa/Kinshasa"},
        {1, "Etc/GMT"},                 // GMT itself never has summer time
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneIdentifier(c.Location), c.Zone) << LocationName(c.Location);
}

// The database's fixed zones count hours west, as POSIX TZ does: GMT+5 is "Etc/GMT-5".
TEST(ZoneIdentifiers, StandardZoneEntriesUseTheFixedZoneWithTheSignInverted)
{
    for (int location = 157; location <= 180; ++location) {
        int east = LocationOffset(location);
        std::string expected = "Etc/GMT" + std::string(east > 0 ? "-" : "+") + std::to_string(east > 0 ? east : -east);
        EXPECT_EQ(ZoneIdentifier(location), expected) << LocationName(location);
    }
}

TEST(ZoneIdentifiers, TheEmptyRowAndIndexesOutsideTheListHaveNoZone)
{
    for (int location : {0, -1, 181, 32767, -32768})
        EXPECT_EQ(ZoneIdentifier(location), "") << location;
    for (int location = 1; location < LocationCount; ++location)
        EXPECT_FALSE(ZoneIdentifier(location).empty()) << LocationName(location);
}

}
