#include "engine/row_names.h"

#include "engine/display_texts.h"
#include "engine/zone_tables.h"

CustomName RowName(const SettingsRecord& settings, int field)
{
    if (settings.EnableCustom[field] != 0)
        return settings.Custom[field];
    if (RowShowsDatabasePlace(settings, field))
        return CustomName(settings.Place[field].Name.View());
    return CustomName(LocationName(settings.Zone[field]));
}
