// Where a row's place lies and which country it is in, as the planner asks: a built-in city by
// its own table, a database place by its entry in the system's list of places (read from the
// system's zoneinfo folder), nothing for an empty row, a region or a plain zone.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/database_place.h"
#include "exact/row_position.h"
#include "exact/working_days.h"
#include "settings/settings_file.h"

TEST(RowPosition, EachRowsPlaceHasItsPositionAndCountryWhereTheyAreKnown)
{
    SettingsRecord settings = DefaultSettings();
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = 0;
        settings.EnableCustom[row] = 0;
    }
    settings.Zone[1] = 69; // Kyoto, Japan
    settings.Zone[2] = 28; // Cairo, Egypt
    settings.Zone[3] = 9;  // Azores (Portugal): a region
    settings.Place[4] = PlaceOf("Asia/Riyadh", "Riyadh, Saudi Arabia");
    settings.Place[5] = PlaceOf("Asia/Kolkata", "Mumbai, India");
    const struct {
        int Row;
        bool Positioned;
        std::string Country;
        WorkingWeek Week;
    } cases[] = {
        {1, true, "JP", MondayToFriday},
        {2, true, "EG", WorkingWeek {0b0011111}},
        {3, false, "", MondayToFriday},
        {4, true, "SA", WorkingWeek {0b0011111}},
        {5, true, "IN", WorkingWeek {0b1111110}},
        {6, false, "", MondayToFriday}, // empty
    };
    for (const auto& test : cases) {
        EXPECT_EQ(RowPosition(settings, test.Row).has_value(), test.Positioned) << "row " << test.Row;
        EXPECT_EQ(RowCountry(settings, test.Row), test.Country) << "row " << test.Row;
        EXPECT_EQ(WorkingWeekOf(RowCountry(settings, test.Row)), test.Week) << "row " << test.Row;
    }
}
