#include "exact/database_zones.h"

#include "engine/database_place.h"
#include "engine/display_texts.h"
#include "engine/zone_identifiers.h"
#include "exact/internal/place_zone_table.h"

LoadedZones& DatabaseZoneFiles()
{
    // Bounded by the zones the database has: a name is looked up once, found or not.
    static LoadedZones zones;
    return zones;
}

const ZoneRules* DatabaseZone(std::string_view name)
{
    if (!IsZoneName(name))
        return nullptr;
    return DatabaseZoneFiles().Zone(ZoneFilePath(std::string(name)));
}

ZoneFileProblem DatabaseZoneProblem(std::string_view name)
{
    if (!IsZoneName(name))
        return ZoneFileProblem::Missing;
    LoadedZones& zones = DatabaseZoneFiles();
    const std::string path = ZoneFilePath(std::string(name));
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
