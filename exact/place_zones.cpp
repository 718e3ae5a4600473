/*
 * Turns a location's number into a zone identifier and a file path, then asks the loaded files for
 * the rules under that path. The free functions share one table, made at the first call, and reach
 * it through Zone(). Where it gives no rules, each falls back on its own answer: the listed
 * standard offset, false or an empty change.
 */
#include "exact/place_zones.h"

#include <algorithm>
#include <utility>

#include "engine/zone_identifiers.h"
#include "exact/internal/place_zone_table.h"

PlaceZoneTable::PlaceZoneTable(std::string directory)
    : Directory(std::move(directory))
{
}

std::string PlaceZoneTable::PathOf(int location) const
{
    return (Directory.empty() ? ZoneInfoDirectory() : Directory) + "/" + std::string(ZoneIdentifier(location));
}

const ZoneRules* PlaceZoneTable::Zone(int location)
{
    if (!IsLocationIndex(location) || ZoneIdentifier(location).empty())
        return nullptr;
    // Marked before the file is asked for, so a zone that fails to load counts as looked up too.
    LookedUp[static_cast<std::size_t>(location)] = true;
    return Files.Zone(PathOf(location));
}

ZoneFileProblem PlaceZoneTable::Problem(int location)
{
    if (!IsLocationIndex(location) || ZoneIdentifier(location).empty())
        return ZoneFileProblem::Missing;
    // Zone() runs first, so the files have tried this path before they are asked what went wrong.
    return Zone(location) ? ZoneFileProblem::None : Files.Problem(PathOf(location));
}

int PlaceZoneTable::ZonesLookedUp() const
{
    return static_cast<int>(std::count(LookedUp.begin(), LookedUp.end(), true));
}

PlaceZoneTable& SystemPlaceZones()
{
    static PlaceZoneTable zones;
    return zones;
}

bool PlaceZoneKnown(int location) { return SystemPlaceZones().Zone(location) != nullptr; }

std::chrono::seconds PlaceUtcOffset(int location, ExactMoment moment)
{
    if (const ZoneRules* zone = SystemPlaceZones().Zone(location))
        return zone->UtcOffset(moment);
    return std::chrono::hours(LocationOffset(location));
}

bool PlaceOnSummerTime(int location, ExactMoment moment)
{
    const ZoneRules* zone = SystemPlaceZones().Zone(location);
    return zone && zone->SummerTime(moment);
}

std::optional<ZoneChange> PlaceNextChange(int location, ExactMoment moment)
{
    const ZoneRules* zone = SystemPlaceZones().Zone(location);
    return zone ? zone->NextChange(moment) : std::nullopt;
}
