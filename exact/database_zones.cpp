#include "exact/database_zones.h"

#include <cstdlib>
#include <map>
#include <optional>

#include "engine/database_place.h"
#include "engine/display_texts.h"
#include "engine/zone_identifiers.h"
#include "exact/internal/place_zone_table.h"

const ZoneRules* DatabaseZone(std::string_view name)
{
    if (!IsZoneName(name))
        return nullptr;
    // Bounded by the zones the database has: a name is looked up once, found or not.
    static std::map<std::string, std::optional<ZoneRules>, std::less<>> zones;
    auto found = zones.find(name);
    if (found == zones.end())
        found = zones.emplace(std::string(name), ZoneRules::Load(std::string(name))).first;
    return found->second ? &*found->second : nullptr;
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

std::string ZoneInfoDirectory()
{
    const char* folder = std::getenv("TZDIR");
    return folder && *folder ? std::string(folder) : std::string("/usr/share/zoneinfo");
}
