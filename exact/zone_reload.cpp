/*
 * Compares the zone folder's stamps with those of the previous call to decide on a new place list,
 * then has both sets of zones reload; only the zones decide the result.
 */
#include "exact/zone_reload.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/database_zones.h"
#include "exact/place_catalogue.h"
#include "exact/internal/place_zone_table.h"
#include "exact/place_zones.h"

namespace {

// The empty entry stamps the folder itself. Stamps are compared position by position, and a
// missing file has an empty one, so a table that appears or vanishes counts as a change.
constexpr std::array<std::string_view, 5> FolderEntries = {"", "/zone1970.tab", "/zone.tab", "/iso3166.tab", "/tzdata.zi"};

struct FolderSeen {
    std::string Directory;
    std::vector<std::optional<ZoneFileStamp>> Stamps;
};

std::vector<std::optional<ZoneFileStamp>> ZoneFolderStamps(const std::string& zoneInfoDirectory)
{
    std::vector<std::optional<ZoneFileStamp>> stamps;
    for (std::string_view entry : FolderEntries)
        stamps.push_back(ZoneFileStampOf(zoneInfoDirectory + std::string(entry)));
    return stamps;
}

}

bool ReloadChangedZones()
{
    static std::optional<FolderSeen> seen;
    FolderSeen now {ZoneInfoDirectory(), {}};
    now.Stamps = ZoneFolderStamps(now.Directory);
    // The first call has nothing to compare with and only records the stamps.
    if (seen && (seen->Directory != now.Directory || seen->Stamps != now.Stamps))
        ReadSystemPlaceCatalogueAgain();
    seen = std::move(now);
    // Both reloads run before the || below, which would otherwise skip the second when the first
    // returned true.
    const bool databaseZones = DatabaseZoneFiles().ReloadChanged();
    const bool placeZones = SystemPlaceZones().ReloadChanged();
    return databaseZones || placeZones;
}
