#include "engine/row_names.h"

#include <string>

#include "engine/display_texts.h"
#include "engine/zone_tables.h"

CustomName RowName(const SettingsRecord& settings, int field)
{
    if (settings.EnableCustom[field] != 0) {
        // A hand-edited name may hold control characters, which no font draws the same way.
        std::string shown(settings.Custom[field].View());
        for (char& c : shown) {
            const auto code = static_cast<unsigned char>(c);
            if (code < 0x20 || code == 0x7F)
                c = ' ';
        }
        return CustomName(shown);
    }
    if (RowShowsDatabasePlace(settings, field))
        return CustomName(settings.Place[field].Name.View());
    return CustomName(LocationName(settings.Zone[field]));
}
