#include "engine/row_names.h"

#include <gtest/gtest.h>

namespace {

TEST(RowNames, CustomNameOrLocationName)
{
    struct Case {
        int16_t Zone, EnableCustom;
        std::string_view Expected;
    };
    const Case cases[] = {
        {139, 0, "Tokyo, Japan"},
        {139, 1, "Office"},
        {139, -1, "Office"}, // any value but 0 shows the custom name
        {0, 0, ""},
        {0, 1, "Office"},
        {181, 0, ""},
        {-5, 0, ""},
        {-5, 1, "Office"},
    };
    for (const Case& c : cases) {
        SettingsRecord settings;
        settings.Zone[3] = c.Zone;
        settings.EnableCustom[3] = c.EnableCustom;
        settings.Custom[3] = "Office";
        EXPECT_EQ(RowName(settings, 3).View(), c.Expected) << c.Zone << " " << c.EnableCustom;
    }
}

}
