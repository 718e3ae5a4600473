/*
 * Picks a row's name by precedence: enabled custom name, then database place, then built-in
 * location; RowName blanks control characters in the custom name alone.
 */
#include "engine/row_names.h"

#include <string>

#include "engine/display_texts.h"
#include "engine/zone_tables.h"

CustomName RowName(const SettingsRecord& settings, int field)
{
    // A hand-edited name may hold control characters.
    if (settings.EnableCustom[field] != 0)
        return CustomName(WithControlsBlank(settings.Custom[field].View()));
    if (RowShowsDatabasePlace(settings, field))
        return CustomName(settings.Place[field].Name.View());
    return CustomName(LocationName(settings.Zone[field]));
}

std::string WithControlsBlank(std::string_view text)
{
    std::string shown(text);
    for (char& c : shown) {
        // Unsigned, because 0xBD in a signed char is negative and would pass the < 0x20 test.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F)
            c = ' ';
    }
    return shown;
}
