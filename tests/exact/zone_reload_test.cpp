// A zone file replaced while the program runs, as a time-zone database upgrade replaces it:
// the zones read again on the next check and the rows follow the new rules; a zone file that is
// a pipe or a device is refused at once and said so; the place list is read again when the
// folder's tables change. Each test has its own zoneinfo folder under TZDIR.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "engine/database_place.h"
#include "exact/database_zones.h"
#include "exact/exact_display_texts.h"
#include "exact/exact_row_details.h"
#include "exact/loaded_zones.h"
#include "exact/place_catalogue.h"
#include "exact/place_zones.h"
#include "exact/zone_reload.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "tests/doubles/zone_folder.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

constexpr int16_t NewYork = 100;
const ExactMoment Winter {UtcInstant(2026, 1, 15, 12, 0)};

std::chrono::seconds OffsetOf(const ZoneRules* zone)
{
    return zone ? zone->UtcOffset(Winter) : std::chrono::seconds::min();
}

TEST(LoadedZones, AZoneIsReadAgainExactlyWhenItsFileChanged)
{
    ZoneFolder folder;
    folder.Copy("Test/Zone", "Europe/Paris");
    const std::string path = folder.Path("Test/Zone");
    LoadedZones zones;
    EXPECT_EQ(OffsetOf(zones.Zone(path)), hours(1));
    EXPECT_FALSE(zones.ReloadChanged()) << "nothing changed";

    struct Step {
        const char* Sentence;
        std::function<void()> Change;
        std::chrono::seconds Offset; // min: no zone
        ZoneFileProblem Problem;
    };
    const Step steps[] = {
        {"replaced by a new file renamed into place", [&] { folder.Replace("Test/Zone", "Asia/Tokyo"); }, hours(9), ZoneFileProblem::None},
        {"rewritten in place", [&] { folder.Copy("Test/Zone", "Asia/Kolkata"); }, hours(5) + minutes(30), ZoneFileProblem::None},
        {"removed", [&] { folder.Remove("Test/Zone"); }, std::chrono::seconds::min(), ZoneFileProblem::Missing},
        {"a pipe in its place", [&] { ASSERT_TRUE(folder.MakePipe("Test/Zone")); }, std::chrono::seconds::min(),
            ZoneFileProblem::NotRegularFile},
        {"bytes that are no zone", [&] { folder.Remove("Test/Zone"); folder.Write("Test/Zone", "TZif, but no more"); },
            std::chrono::seconds::min(), ZoneFileProblem::NotZoneRules},
        {"a zone file again", [&] { folder.Replace("Test/Zone", "Europe/Paris"); }, hours(1), ZoneFileProblem::None},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Sentence);
        step.Change();
        EXPECT_TRUE(zones.ReloadChanged());
        EXPECT_EQ(OffsetOf(zones.Zone(path)), step.Offset);
        EXPECT_EQ(zones.Problem(path), step.Problem);
        EXPECT_FALSE(zones.ReloadChanged()) << "and read once";
    }
    EXPECT_EQ(zones.Size(), 1u);
}

class ZoneUpgrade : public ::testing::Test {
protected:
    TimeZoneGuard Greenwich {"UTC0"};
    ZoneFolder Folder;

    // Row 1 on the database place Paris, row 2 on the built-in New York, both exact.
    static SettingsRecord ParisAndNewYork()
    {
        SettingsRecord settings;
        settings.ExactZones = 1;
        settings.TimeFormat = 24;
        settings.Place[1] = PlaceOf("Europe/Paris", "Paris, France");
        settings.Zone[2] = NewYork;
        return settings;
    }

    static std::string RowClock(const SettingsRecord& settings, int field)
    {
        DisplayTexts texts;
        ComputeExactDisplayTexts(Winter, settings, texts);
        return std::string(texts.RowClock[field].View());
    }
};

TEST_F(ZoneUpgrade, TheShownZonesFollowTheirReplacedFilesOnTheNextCheck)
{
    Folder.Copy("Europe/Paris");
    Folder.Copy("America/New_York");
    const SettingsRecord settings = ParisAndNewYork();
    ReloadChangedZones();
    EXPECT_EQ(RowClock(settings, 1), "13:00 hrs");
    EXPECT_EQ(RowClock(settings, 2), "07:00 hrs");
    EXPECT_FALSE(ReloadChangedZones()) << "a check without a change changes nothing";

    // An upgrade moves both zones (as a country that changes its law): the new rules show.
    Folder.Replace("Europe/Paris", "Asia/Tokyo");
    Folder.Replace("America/New_York", "Asia/Kolkata");
    EXPECT_EQ(RowClock(settings, 1), "13:00 hrs") << "nothing is read between checks";
    EXPECT_TRUE(ReloadChangedZones());
    EXPECT_EQ(RowClock(settings, 1), "21:00 hrs");
    EXPECT_EQ(RowClock(settings, 2), "17:30 hrs");
    EXPECT_FALSE(ReloadChangedZones());
}

TEST_F(ZoneUpgrade, AZoneFileThatIsAPipeIsRefusedAtOnceToldInTheDetailsAndTakenWhenItIsAFileAgain)
{
    ASSERT_TRUE(Folder.MakePipe("Europe/Paris"));
    ASSERT_TRUE(Folder.MakePipe("America/New_York"));
    const SettingsRecord settings = ParisAndNewYork();
    ReloadChangedZones();
    EXPECT_EQ(DatabaseZone("Europe/Paris"), nullptr);
    EXPECT_EQ(RowClock(settings, 1), "");
    EXPECT_EQ(ExactRowDetails(Winter, settings, 1).Summer,
        "the zone file of Europe/Paris is not a regular file, so it is not read");
    EXPECT_EQ(ExactRowDetails(Winter, settings, 2).Summer,
        "no summer time: the zone file of America/New_York is not a regular file, so it is not read");
    EXPECT_EQ(RowClock(settings, 2), "07:00 hrs") << "a built-in place keeps its standard offset";

    Folder.Remove("Europe/Paris");
    Folder.Copy("Europe/Paris");
    EXPECT_TRUE(ReloadChangedZones());
    EXPECT_EQ(RowClock(settings, 1), "13:00 hrs");
    EXPECT_NE(ExactRowDetails(Winter, settings, 1).Summer.find("by the time-zone database (Europe/Paris)"), std::string::npos);
}

// The list of places is read again at its next use after the folder's tables changed, never
// while a caller holds it.
TEST_F(ZoneUpgrade, ThePlaceListIsReadAgainAfterTheTablesChange)
{
    Folder.Write("iso3166.tab", "KZ\tKazakhstan\nFR\tFrance\n");
    Folder.Write("zone1970.tab", "FR\t+4852+00220\tEurope/Paris\n");
    Folder.Copy("Europe/Paris");
    auto entriesOf = [](std::string_view zone) {
        const std::vector<CatalogueEntry>& entries = SystemPlaceCatalogue().Entries();
        return std::count_if(entries.begin(), entries.end(), [&](const CatalogueEntry& entry) { return entry.Zone == zone; });
    };
    ReloadChangedZones();
    ReadSystemPlaceCatalogueAgain(); // whatever an earlier folder left
    EXPECT_EQ(entriesOf("Asia/Almaty"), 0);
    const std::size_t before = SystemPlaceCatalogue().Entries().size();
    EXPECT_FALSE(ReloadChangedZones());
    EXPECT_EQ(SystemPlaceCatalogue().Entries().size(), before);

    // An upgrade adds a zone: its file and its line.
    const PlaceCatalogue& held = SystemPlaceCatalogue();
    Folder.Copy("Asia/Almaty");
    Folder.Write("zone1970.tab", "FR\t+4852+00220\tEurope/Paris\nKZ\t+4315+07657\tAsia/Almaty\n");
    EXPECT_FALSE(ReloadChangedZones()) << "no zone a row shows changed";
    EXPECT_EQ(held.Entries().size(), before) << "the list in use stays as it is until it is asked for again";
    EXPECT_GT(entriesOf("Asia/Almaty"), 0);
    EXPECT_GT(SystemPlaceCatalogue().Entries().size(), before);
}

}
