// The harness itself: input and reads meant for a window that has gone fail the test, and the
// reset between tests undoes what a test leaves in the layer.

#include "tests/harness/window_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/harness/stand_in_main_window.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/internal/window_testing.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

// Two independent tests check the harness from outside. The first destroys a window, then runs
// input and read helpers on the stale handle and expects each call to report a failure of its own.
// The second dirties the state that tests share through the layer, calls ResetLayerForNextTest
// once and reads that state back.
TEST(Harness, InputAndReadsOfAWindowThatHasGoneFailTheTest)
{
    TWindow window {nullptr, "Gone"};
    ASSERT_TRUE(window.Create());
    // Copied before DestroyWindow, because the object's own HWindow is NoWindow afterwards and the
    // helpers must get the stale handle.
    const HWND gone = window.HWindow;
    DestroyWindow(gone);
    ASSERT_EQ(window.HWindow, NoWindow);

    struct Case {
        const char* Name;
        std::function<void()> Use;
    };
    const Case cases[] = {
        {"MousePress", [gone] { MousePress(gone, 5, 5); }},
        {"MouseRelease", [gone] { MouseRelease(gone, 5, 5); }},
        {"MouseMove", [gone] { MouseMove(gone, 5, 5); }},
        {"MouseDoubleClick", [gone] { MouseDoubleClick(gone, 5, 5); }},
        {"KeyPress", [gone] { KeyPress(gone, Qt::Key_Space); }},
        {"KeyRelease", [gone] { KeyRelease(gone, Qt::Key_Space); }},
        {"WindowImage", [gone] { WindowImage(gone); }},
        {"WindowPixel", [gone] { WindowPixel(gone, 1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The macro catches the single nonfatal failure the call must raise and matches its text,
        // so an expected failure leaves this test passing and a silent helper fails it.
        EXPECT_NONFATAL_FAILURE(c.Use(), "is not a window");
    }
}

TEST(Harness, TheResetBetweenTestsUndoesWhatATestLeavesInTheLayer)
{
    MainWindow main;
    SetFocus(main.window.HWindow);
    SetCapture(main.window.HWindow);
    SetTimerAvailability(TimerAvailability::Exhausted);
    InvalidateRect(main.window.HWindow, nullptr, true);
    TestScreen().Width = 800;
    TestScreen().Height = 600;
    TestMessageBoxes().MessageBox(main.window.HWindow, "left over", "Meridex", 0);
    TestBeeper().MessageBeep(0);

    // main is still alive here, so the cleared capture and focus come from the reset, not from the
    // window's destruction.
    ResetLayerForNextTest();
    EXPECT_EQ(GetCapture(), NoWindow);
    EXPECT_EQ(GetFocus(), NoWindow);
    // A zero here would mean that Exhausted outlived the reset.
    EXPECT_NE(SetTimer(main.window.HWindow, 1, 1000), 0) << "timers are available again";
    KillTimer(main.window.HWindow, 1);
    EXPECT_TRUE(ThePaintRecord().Invalidations.empty());
    EXPECT_TRUE(ThePaintRecord().Paints.empty());
    EXPECT_EQ(TestScreen().Width, 1024);
    EXPECT_EQ(TestScreen().Height, 768);
    EXPECT_TRUE(TestMessageBoxes().Calls.empty());
    EXPECT_TRUE(TestBeeper().Types.empty());
}

}
