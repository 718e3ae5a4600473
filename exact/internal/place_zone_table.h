#pragma once
// The zones of the 180 places as exact/ keeps them for the functions of place_zones.h: each
// loaded on first need, and again when its file changes, from the system's time-zone database
// or from a directory of zone files (for the tests). Nothing outside exact/ uses it but the tests.
//
//   PlaceZoneTable table("/tmp/zones");   // "/tmp/zones/America/New_York" for New York
//   table.Zone(100);                      // New York's rules, read now
//   table.ZonesLookedUp();                // 1

#include <array>
#include <optional>
#include <string>

#include "engine/zone_tables.h"
#include "exact/loaded_zones.h"
#include "exact/zone_rules.h"

// The zones of the 180 places, each loaded on first need from one zoneinfo directory.
class PlaceZoneTable {
public:
    // Empty: the system's database (ZoneInfoDirectory()). Otherwise the directory whose files
    // are named as the database names its zones ("dir/America/New_York").
    explicit PlaceZoneTable(std::string directory = {});

    // The place's zone; null for 0, for anything outside [0:180], and when the database lacks
    // the zone or cannot be read. The pointer holds until the next ReloadChanged.
    const ZoneRules* Zone(int location);

    // Why Zone(location) is null: None when it is not, Missing for a place without a zone.
    ZoneFileProblem Problem(int location);

    // How many zones have been asked for so far (loaded or found missing).
    int ZonesLookedUp() const;

    // Reads again the zones whose files changed (LoadedZones::ReloadChanged).
    bool ReloadChanged() { return Files.ReloadChanged(); }

private:
    std::string PathOf(int location) const;

    std::string Directory;
    LoadedZones Files;
    std::array<bool, LocationCount> LookedUp {};
};

// The table of the system's database that the functions of place_zones.h use, made on first use.
PlaceZoneTable& SystemPlaceZones();
