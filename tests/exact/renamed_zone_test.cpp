// A place saved under a zone's older name, on a computer whose database has only the zone's
// name of today: the row follows today's zone through the database's links, in both modes. Its
// own process, since the links are read once a run.

#include <gtest/gtest.h>

#include <chrono>

#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "tests/doubles/zone_folder.h"
#include "engine/database_place.h"
#include "exact/database_zones.h"
#include "exact/exact_display_texts.h"
#include "settings/settings_file.h"

namespace {

TEST(RenamedZone, APlaceSavedUnderTheOlderNameFollowsTodaysZone)
{
    ZoneFolder folder;
    folder.Write("tzdata.zi", "# version 2099a\nZ Europe/Kyiv 2:2:4 - LMT 1880\nL Europe/Kyiv Europe/Kiev\n");
    folder.Copy("Europe/Kyiv");
    folder.Copy("Asia/Tokyo");
    TimeZoneGuard zone("UTC0");
    SettingsRecord settings = DefaultSettings();
    for (int row = 1; row <= DisplayFieldCount; ++row)
        settings.Zone[row] = 0;
    settings.TimeFormat = 24;
    settings.Place[1] = PlaceOf("Europe/Kiev", "Kiev, Ukraine");
    settings.Place[2] = PlaceOf("Asia/Nowhere", "Nowhere, Asia"); // no file and no link: no time
    ASSERT_NE(DatabaseZone("Europe/Kiev"), nullptr);
    EXPECT_EQ(DatabaseZoneProblem("Asia/Nowhere"), ZoneFileProblem::Missing);
    // Kyiv keeps +2 in winter and +3 in summer.
    const struct {
        std::chrono::sys_seconds At;
        const char* Shown;
    } cases[] = {
        {UtcInstant(2027, 1, 15, 10, 0), "12:00 hrs"},
        {UtcInstant(2027, 7, 15, 10, 0), "13:00 hrs"},
    };
    for (const int16_t exact : {0, 1}) {
        settings.ExactZones = exact;
        for (const auto& c : cases) {
            DisplayTexts texts;
            ComputeShownTexts({ClockReading {2027, 1, 15, 5, 10, 0}, c.At}, settings, texts);
            EXPECT_EQ(texts.RowClock[1].View(), c.Shown) << UtcText(c.At) << ", exact " << exact;
            EXPECT_EQ(texts.RowClock[2].View(), "") << "no file and no link";
        }
    }
}

}
