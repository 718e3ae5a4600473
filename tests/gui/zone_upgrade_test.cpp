// The time-zone database under the running window: a zone file replaced while the clock runs
// (as an upgrade replaces it) shows its new rules at the next minute's tick, without a restart
// and without touching the stored place; a zone file that is a pipe neither stops the start nor
// hangs it. The window's zoneinfo folder is the test's own (TZDIR).

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <chrono>

#include "engine/database_place.h"
#include "platform/ui/window/messaging.h"
#include "tests/doubles/zone_folder.h"

namespace {

class ZoneUpgradeWindowTest : public ClockWindowTest {
protected:
    // The clock's reading is GMT: Friday, January 1, 1993, 00:05. Row 1 is on the database
    // place Paris, row 2 on the built-in New York, in Exact Time Zones.
    void LayDownParisAndNewYork()
    {
        SettingsRecord settings = DefaultSettings();
        settings.ExactZones = 1;
        settings.Zone[1] = 0;
        settings.Place[1] = PlaceOf("Europe/Paris", "Paris, France");
        settings.Zone[2] = 100;
        LayDownFiles(settings);
        ASSERT_TRUE(WriteExactZonesSetting(1, IniPath()));
    }

    void Tick()
    {
        Clock.Advance(1);
        SendMessage(Window->HWindow, WM_TIMER, ClockTimerId, 0);
        RunUntilIdle();
    }

    ZoneFolder Zones;
};

TEST_F(ZoneUpgradeWindowTest, AZoneFileReplacedWhileTheClockRunsShowsItsNewRulesAtTheNextTick)
{
    Zones.Copy("Europe/Paris");
    Zones.Copy("America/New_York");
    LayDownParisAndNewYork();
    Start();
    EXPECT_EQ(Probe(*Window).Texts().RowClock[1], " 1:05 a.m.");
    EXPECT_EQ(Probe(*Window).Texts().RowClock[2], " 7:05 p.m.");

    // The upgrade gives Paris Tokyo's rules and New York Kolkata's.
    Zones.Replace("Europe/Paris", "Asia/Tokyo");
    Zones.Replace("America/New_York", "Asia/Kolkata");
    Tick();
    EXPECT_EQ(Probe(*Window).Texts().RowClock[1], " 9:06 a.m.");
    EXPECT_EQ(Probe(*Window).Texts().RowClock[2], " 5:36 a.m.");
    EXPECT_EQ(Probe(*Window).RowName(1), "Paris, France");
    EXPECT_EQ(Window->DetailsOf(1).Difference, "9 hours ahead of local time");

    // The zone goes away in the next upgrade: the row keeps its place, shows no time and says
    // why; the file's return brings the time back.
    Zones.Remove("Europe/Paris");
    Tick();
    EXPECT_EQ(Probe(*Window).Texts().RowClock[1], "");
    EXPECT_EQ(Window->DetailsOf(1).Summer, "this computer's time-zone database lacks Europe/Paris");
    Zones.Copy("Europe/Paris");
    Tick();
    EXPECT_EQ(Probe(*Window).Texts().RowClock[1], " 1:08 a.m.");
    EXPECT_EQ(Settings.Place[1], PlaceOf("Europe/Paris", "Paris, France"));
    EXPECT_NE(FileText(IniPath()).find("Place1=Europe/Paris Paris, France"), std::string::npos);
}

TEST_F(ZoneUpgradeWindowTest, AZoneFileThatIsAPipeNeitherStopsNorHangsTheStart)
{
    ASSERT_TRUE(Zones.MakePipe("Europe/Paris"));
    ASSERT_TRUE(Zones.MakePipe("America/New_York"));
    LayDownParisAndNewYork();
    const auto started = std::chrono::steady_clock::now();
    std::vector<ShownNotice> notices;
    {
        NoticeReader reader;
        Start();
        notices = reader.Notices;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(notices.size(), std::size_t {1}) << "the row that shows nothing is told once";
    EXPECT_EQ(Probe(*Window).Texts().RowClock[1], "");
    // New York keeps its standard offset, and its details say why.
    EXPECT_EQ(Probe(*Window).Texts().RowClock[2], " 7:05 p.m.");
    EXPECT_EQ(Window->DetailsOf(2).Summer,
        "no summer time: the zone file of America/New_York is not a regular file, so it is not read");
    Tick();
    EXPECT_EQ(Probe(*Window).Texts().RowClock[2], " 7:06 p.m.");
}

}
