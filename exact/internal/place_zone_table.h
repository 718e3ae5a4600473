#pragma once
// The zones of the 180 places as exact/ keeps them for the functions of place_zones.h: each
// loaded on first need, once for the whole run, from the system's time-zone database or from
// a directory of zone files (for the tests). Nothing outside exact/ uses it but the tests.
//
//   PlaceZoneTable table("/tmp/zones");   // "/tmp/zones/America/New_York" for New York
//   table.Zone(100);                      // New York's rules, read now
//   table.ZonesLookedUp();                // 1

#include <array>
#include <optional>
#include <string>

#include "engine/zone_tables.h"
#include "exact/zone_rules.h"

// The zones of the 180 places, each loaded on first need from one zoneinfo directory.
class PlaceZoneTable {
public:
    // Empty: the system's database, by zone name. Otherwise the directory whose files are
    // named as the database names its zones ("dir/America/New_York").
    explicit PlaceZoneTable(std::string directory = {});

    // The place's zone; null for 0, for anything outside [0:180], and when the database lacks
    // the zone or cannot be read.
    const ZoneRules* Zone(int location);

    // How many zones have been asked for so far (loaded or found missing).
    int ZonesLookedUp() const;

private:
    std::string Directory;
    std::array<std::optional<ZoneRules>, LocationCount> Zones;
    std::array<bool, LocationCount> LookedUp {};
};

// The table of the system's database that the functions of place_zones.h use, made on first use.
PlaceZoneTable& SystemPlaceZones();
