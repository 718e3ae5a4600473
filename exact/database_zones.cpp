#include "exact/database_zones.h"

#include "engine/database_place.h"
#include "engine/display_texts.h"
#include "engine/zone_identifiers.h"
#include "exact/internal/place_zone_table.h"
#include "exact/zone_links.h"

LoadedZones& DatabaseZoneFiles()
{
    // Bounded by the zones the database has: a name is looked up once, found or not.
    static LoadedZones zones;
    return zones;
}

namespace {

// The zone file a place saved under `name` is read from: its own, or, where this computer's
// database has no file of that name, the file of the name the database gives the zone today
// (a place saved as Europe/Kiev on a computer that has only Europe/Kyiv).
std::string ZonePathFor(std::string_view name)
{
    LoadedZones& zones = DatabaseZoneFiles();
    const std::string path = ZoneFilePath(std::string(name));
    if (zones.Zone(path) || zones.Problem(path) != ZoneFileProblem::Missing)
        return path;
    const std::string today = TodaysZoneName(name);
    return today != name && IsZoneName(today) ? ZoneFilePath(today) : path;
}

}

const ZoneRules* DatabaseZone(std::string_view name)
{
    if (!IsZoneName(name))
        return nullptr;
    return DatabaseZoneFiles().Zone(ZonePathFor(name));
}

ZoneFileProblem DatabaseZoneProblem(std::string_view name)
{
    if (!IsZoneName(name))
        return ZoneFileProblem::Missing;
    LoadedZones& zones = DatabaseZoneFiles();
    const std::string path = ZonePathFor(name);
    return zones.Zone(path) ? ZoneFileProblem::None : zones.Problem(path);
}

const ZoneRules* RowDatabaseZone(const SettingsRecord& settings, int field)
{
    if (RowShowsDatabasePlace(settings, field))
        return DatabaseZone(settings.Place[field].Zone.View());
    if (RowShowsPlace(settings, field))
        return SystemPlaceZones().Zone(settings.Zone[field]);
    return nullptr;
}

std::string RowZoneName(const SettingsRecord& settings, int field)
{
    if (RowShowsDatabasePlace(settings, field))
        return std::string(settings.Place[field].Zone.View());
    if (RowShowsPlace(settings, field))
        return std::string(ZoneIdentifier(settings.Zone[field]));
    return {};
}
