#include "exact/place_zones.h"

#include <array>
#include <exception>
#include <string>

#include <date/tz.h>

#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"

namespace {

using ZoneTable = std::array<const date::time_zone*, LocationCount>;

ZoneTable LookUpZones()
{
    ZoneTable zones {};
    for (int location = 1; location < LocationCount; ++location) {
        try {
            zones[static_cast<std::size_t>(location)] = date::locate_zone(std::string(ZoneIdentifier(location)));
        } catch (const std::exception&) {
            // A zone this machine's database lacks (or a database that cannot be read)
            // leaves the entry empty; the place then keeps its standard offset.
        }
    }
    return zones;
}

// Filled on first use and never changed afterwards; the database keeps the zones alive
// for the whole run.
const date::time_zone* ZoneOf(int location)
{
    static const ZoneTable zones = LookUpZones();
    return IsLocationIndex(location) ? zones[static_cast<std::size_t>(location)] : nullptr;
}

}

bool PlaceZoneKnown(int location) { return ZoneOf(location) != nullptr; }

std::chrono::seconds PlaceUtcOffset(int location, std::chrono::system_clock::time_point moment)
{
    if (const date::time_zone* zone = ZoneOf(location)) {
        try {
            return zone->get_info(std::chrono::floor<std::chrono::seconds>(moment)).offset;
        } catch (const std::exception&) {
            // A zone file that turns out unreadable falls back like a missing zone.
        }
    }
    return std::chrono::hours(LocationOffset(location));
}
