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

// A hand-edited name's control characters show as blanks: the window draws what meridex-texts
// prints. Every other byte (code page 1252 text, UTF-8) stays as it is.
TEST(RowNames, ControlCharactersInACustomNameShowAsBlanks)
{
    struct Case {
        std::string_view Custom;
        std::string_view Shown;
    };
    const Case cases[] = {
        {"New\tYork", "New York"},
        {"A\x01\x1b[31mB\x7f", "A  [31mB "},
        {"\r\n", "  "},
        {"Z\xfcrich \xc3\xa9", "Z\xfcrich \xc3\xa9"},
    };
    for (const Case& c : cases) {
        SettingsRecord settings;
        settings.EnableCustom[2] = 1;
        settings.Custom[2] = CustomName(c.Custom);
        EXPECT_EQ(RowName(settings, 2).View(), c.Shown);
        EXPECT_EQ(settings.Custom[2].View(), c.Custom) << "the setting itself is kept as it was";
    }
}

}
