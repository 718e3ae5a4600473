// A table of the time-zone database that the place list refuses (here zone1970.tab as a pipe,
// which a blocking open would wait on for ever) is told once, when a location dialog first
// opens; the dialog opens all the same, at once, and the next one says nothing more.
// The list is read once a process, so this test has a process of its own.

#include "tests/gui/clock_window_fixture.h"

#include <chrono>

#include "tests/doubles/zone_folder.h"

namespace {

// $TZDIR pointing at a zoneinfo folder whose zone1970.tab is a pipe, for the guard's life.
class HostileZoneInfo {
public:
    HostileZoneInfo()
    {
        EXPECT_TRUE(Folder.MakePipe("zone1970.tab"));
        Folder.Write("iso3166.tab", "FR\tFrance\n");
        Folder.Copy("Europe/Paris");
    }

    std::string ZoneTable() const { return Folder.Path("zone1970.tab"); }

private:
    ZoneFolder Folder;
};

class PlaceListNoticeTest : public ClockWindowTest {
protected:
    HostileZoneInfo ZoneInfo;
};

TEST_F(PlaceListNoticeTest, ARefusedTableIsToldOnceWhenTheFirstLocationDialogOpens)
{
    LayDownFiles();
    Start();
    std::vector<ShownNotice> shown;
    const auto started = std::chrono::steady_clock::now();
    {
        // Every modal dialog is read and closed with Enter: the notice, then each location dialog.
        NoticeReader reader;
        Window->SelectLocation(1);
        RunUntilIdle();
        Window->SelectLocation(2);
        RunUntilIdle();
        shown = reader.Notices;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    std::vector<std::vector<std::string>> placeNotices;
    for (const ShownNotice& notice : shown)
        if (!notice.Lines.empty() && notice.Lines[0] == "Meridex Places")
            placeNotices.push_back(notice.Lines);
    ASSERT_EQ(placeNotices.size(), std::size_t {1});
    const std::array<std::string, 2> where = SplitPathForNotice(ZoneInfo.ZoneTable());
    EXPECT_EQ(placeNotices[0][where[1].empty() ? 2 : 1], where[0]);
    EXPECT_EQ(placeNotices[0][3], "is a device or a pipe, not a file.");
    EXPECT_EQ(placeNotices[0][4], "The list of places goes on without it.");
    EXPECT_EQ(shown.size(), std::size_t {3}) << "the notice and the two location dialogs";
}

}
