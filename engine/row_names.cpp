#include "engine/row_names.h"

#include "engine/zone_tables.h"

CustomName RowName(const SettingsRecord& settings, int field)
{
    if (settings.EnableCustom[field] != 0)
        return settings.Custom[field];
    return CustomName(LocationName(settings.Zone[field]));
}
