/*
 * Finds a row's position and country by the same path: a database place through the system's place
 * list, a built-in place through its zone number.
 */
#include "exact/row_position.h"

#include "engine/display_texts.h"
#include "exact/built_in_positions.h"
#include "exact/place_catalogue.h"

std::optional<GeoPosition> RowPosition(const SettingsRecord& settings, int field)
{
    if (RowShowsDatabasePlace(settings, field)) {
        const PlaceCatalogue& places = SystemPlaceCatalogue();
        const int entry = places.EntryOf(settings, field);
        // A database place the list lacks ends here, with no fallback to the built-in zone. The
        // test must precede the cast, which would turn -1 into a huge index.
        if (entry < 0)
            return std::nullopt;
        return places.Entries()[static_cast<std::size_t>(entry)].Position;
    }
    if (!RowShowsPlace(settings, field))
        return std::nullopt;
    return BuiltInPosition(settings.Zone[field]);
}

std::string RowCountry(const SettingsRecord& settings, int field)
{
    if (RowShowsDatabasePlace(settings, field)) {
        const PlaceCatalogue& places = SystemPlaceCatalogue();
        const int entry = places.EntryOf(settings, field);
        if (entry < 0)
            return {};
        return places.Entries()[static_cast<std::size_t>(entry)].Country;
    }
    if (!RowShowsPlace(settings, field))
        return {};
    return std::string(BuiltInCountry(settings.Zone[field]));
}
