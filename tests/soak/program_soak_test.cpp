// A simulated month of the whole program (its own minute timer, a few hundred dialogs) shows
// every minute 10 ms after it begins, wakes twice a minute, and leaves the program holding what
// it held after the first hour: no window handle, drawing object, timer, widget or pending spin
// button more, no paint record at all, and live allocations and heap bytes within the noise of
// Qt's real-time timers (soak_run.h). The year-long run is a figure of `make bench`.
//
// This executable has its own main(), with the program's own desktop session: the window
// tests' harness keeps the paint record on, and the point here is the program as it ships.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/services/desktop_session.h"
#include "tests/doubles/process_temporary_folder.h"
#include "tests/soak/soak_run.h"

namespace {

TEST(ProgramSoak, AMonthOfTicksAndDialogsGrowsNothing)
{
    const SoakPlan plan {.Days = 31, .Dialogs = 400};
    const SoakResult result = RunSoak(plan);
    ASSERT_TRUE(result.Started) << result.Problem;
    EXPECT_EQ(result.Problem, "");
    const int64_t minutes = int64_t {31} * 24 * 60;
    EXPECT_EQ(result.Minutes, minutes);
    EXPECT_EQ(result.DialogsRun, plan.Dialogs);
    EXPECT_EQ(result.MinuteTurnsShown, minutes) << "every minute turn showed";
    EXPECT_EQ(result.Wakes, 2 * minutes) << "a second before each turn, and at it";
    EXPECT_TRUE(NothingGrew(result.AfterFirstHour, result.AtEnd)) << DescribeGrowth(result.AfterFirstHour, result.AtEnd);
    EXPECT_EQ(result.AtEnd.RecordedPaintEntries, 0u) << "the program keeps no paint record";
    EXPECT_GT(result.AtEnd.Layer.Windows, 0u) << "counted with the main window alive";
}

}

int main(int argc, char** argv)
{
    const ProcessTemporaryFolder temporary;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    DesktopSession session(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
