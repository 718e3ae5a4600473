#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "controls/spin_button.h"
#include "tests/doubles/manual_time_source.h"
#include "tests/harness/control_test_windows.h"
#include "tests/harness/window_harness.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

// Stands in for the set-time dialog: owns its arrow objects, records the commands it receives.
class TDialogStandIn : public TCommandRecorder {
public:
    TDialogStandIn() : TCommandRecorder("Set time", 200, 150) {}
    // The dialog owns its arrows, so they go when it does, and an arrow still waiting for a window
    // then leaves the pending list.
    std::vector<std::unique_ptr<TSpinButton>> Arrows;
};

// Whether the window shows `faceId` at (1, 1) inside the black frame.
testing::AssertionResult ShowsFace(HWND window, int faceId)
{
    return ShowsFramedFace(window, SourcePicture(faceId)) << " (face " << faceId << ")";
}

// Makes the window a dialog template would: by class name, at the template's place and size.
HWND TemplateWindow(HWND dialog, uint16_t id, int16_t x = 10, int16_t y = 10)
{
    // No object is passed along, so the arrow has to be found by its id. The 18 x 19 size differs
    // from the 22 x 22 an arrow gives itself, which makes the resizing visible.
    return CreateWindow("CustomControl", "01", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, x, y, 18, 19, dialog, id,
                        nullptr);
}

// Lets `milliseconds` of the installed manual time pass, then runs the queue.
void Wait(ManualTimeSource& time, int milliseconds)
{
    time.Advance(std::chrono::milliseconds(milliseconds));
    RunUntilIdle();
}

// Whether the repeat timer runs; asking stops it, so only for the idle checks.
bool RepeatTimerWasRunning(HWND window) { return KillTimer(window, SpinRepeatTimerId); }

// A shown stand-in dialog with hour-up arrow 5001 bound to its template window at (10, 10).
struct SpinFixture : testing::Test {
    ScopedManualTime time; // first: the arrows' timers tick on it
    void SetUp() override
    {
        // An arrow left over from another test could take the window meant for this one, since
        // objects with the same id bind oldest first.
        ASSERT_TRUE(PendingSpinButtons().empty());
        // The object must exist before its window does: binding happens while the window is being
        // created.
        dialog.Arrows.push_back(TSpinButton::Make(&dialog, 5001, 1101, 2101, 3101));
        ASSERT_TRUE(dialog.Arrows[0]);
        ASSERT_TRUE(dialog.Create());
        window = TemplateWindow(dialog.HWindow, 5001);
        ASSERT_TRUE(bystander.Create());
        ShowWindow(dialog.HWindow, SW_SHOW);
        RunUntilIdle();
    }
    // Capture is shared by the windows of the thread, so a test that stops halfway through a press
    // must not leave it set for the next one.
    void TearDown() override { ReleaseCapture(); }

    TSpinButton& Arrow() { return *dialog.Arrows[0]; }
    // The leading colons are needed: inside the class the plain name finds this member and not the
    // free function.
    void Wait(int milliseconds) { ::Wait(time, milliseconds); }
    // Runs the queue first and then gives the total since the list was last cleared, so tests
    // compare two readings to count the steps between them.
    std::size_t CommandsNow()
    {
        RunUntilIdle();
        return dialog.Commands.size();
    }

    TDialogStandIn dialog;
    // Declared after the dialog it points to, so it is destroyed first.
    TBystander bystander{&dialog};
    HWND window = NoWindow;
};

TEST_F(SpinFixture, BindsAtCreationAndSizesItselfToItsFaces)
{
    EXPECT_EQ(Arrow().HWindow, window);
    EXPECT_EQ(GetWindowObject(window), &Arrow());
    EXPECT_TRUE(PendingSpinButtons().empty());
    EXPECT_FALSE(Arrow().TransferEnabled);
    RECT outer;
    GetWindowRect(window, outer);
    // GetWindowRect answers in screen coordinates, so the corner is converted to the dialog's
    // before it is compared with the template's place.
    POINT corner{outer.left, outer.top};
    ScreenToClient(dialog.HWindow, corner);
    EXPECT_EQ(corner, (POINT{10, 10})) << "the template's corner is kept";
    EXPECT_EQ(Width(outer), 22);
    EXPECT_EQ(Height(outer), 22);
    EXPECT_EQ(Arrow().Attr.W, 22) << "painting uses the recorded size";
    EXPECT_EQ(Arrow().Attr.H, 22);
    EXPECT_TRUE(ShowsFace(window, 1101));
    EXPECT_FALSE(RepeatTimerWasRunning(window));
}

// A tap is a step: a press completed before the first repeat tick posts one command (a space
// tap of 50 ms stepped nothing before, so a keyboard user's short taps were lost).
TEST_F(SpinFixture, APressReleasedBeforeTheFirstTickPostsOneCommand)
{
    MousePress(window, 5, 5);
    // The first tick would come at 100 ms, so the one command expected here comes from the release
    // and not from the timer.
    Wait(30);
    MouseRelease(window, 5, 5);
    EXPECT_EQ(CommandsNow(), 1u);
    Wait(250);
    EXPECT_EQ(CommandsNow(), 1u) << "the release stopped the timer";
    EXPECT_TRUE(ShowsFace(window, 3101)) << "the click left the focus on the arrow";
}

// The release posts a step only if no tick has done so. Held for 1000 ms, the press gets its ten
// from the ticks, and an eleventh would mean the release had added one.
TEST_F(SpinFixture, APressHeldForASecondPostsTenCommands)
{
    MousePress(window, 5, 5);
    EXPECT_EQ(CommandsNow(), 0u) << "nothing at the press itself";
    RunUntilIdle();
    EXPECT_TRUE(ShowsFace(window, 2101));
    Wait(1000);
    MouseRelease(window, 5, 5);
    const std::size_t held = CommandsNow();
    EXPECT_EQ(held, 10u) << "a tick every 100 ms";
    // The dialog needs both parts: the id says which arrow it was, and the low word of lParam
    // carries the arrow's window.
    for (const auto& [id, lParam] : dialog.Commands) {
        EXPECT_EQ(id, 5001);
        EXPECT_EQ(lParam, MakeLParam(window, 0));
    }
    Wait(250);
    EXPECT_EQ(CommandsNow(), held);
    EXPECT_FALSE(RepeatTimerWasRunning(window));
}

TEST_F(SpinFixture, DraggedOffItKeepsRepeatingDrawnUnpressed)
{
    MousePress(window, 5, 5);
    Wait(250);
    // x = 30 lies outside the 22-pixel width. The arrow still hears of the move because it holds
    // the capture.
    MouseMove(window, 30, 5);
    RunUntilIdle();
    EXPECT_TRUE(ShowsFace(window, 3101));
    const std::size_t beforeAway = CommandsNow();
    // The press is 250 ms old here and reaches 600, so the ticks at 300, 400, 500 and 600 ms make
    // the four.
    Wait(350);
    const std::size_t away = CommandsNow();
    EXPECT_EQ(beforeAway, 2u);
    EXPECT_EQ(away - beforeAway, 4u) << "the ticks go on off the arrow";
    // The last pixel inside a 22 x 22 window; one further would count as off the arrow.
    MouseMove(window, 21, 21);
    RunUntilIdle();
    EXPECT_TRUE(ShowsFace(window, 2101)) << "back on: pressed again";
    Wait(250);
    EXPECT_EQ(CommandsNow(), away + 2);
    MouseRelease(window, 21, 21);
    const std::size_t released = CommandsNow();
    Wait(250);
    EXPECT_EQ(CommandsNow(), released);
    EXPECT_TRUE(ShowsFace(window, 3101));
}

TEST_F(SpinFixture, TheSpaceBarRepeatsUntilReleaseWhateverItsAutoRepeat)
{
    SetFocus(window);
    KeyPress(window, Qt::Key_Space);
    // Key-downs every 40 ms for a second: a timer restarted by each would never tick.
    for (int held = 0; held < 1000; held += 40) {
        // Twenty-five rounds of 40 ms make the full second, so a timer that keeps running from the
        // first key-down ticks ten times.
        Wait(40);
        KeyPress(window, Qt::Key_Space, Qt::NoModifier, KeyRepeat::AutoRepeat);
    }
    RunUntilIdle();
    EXPECT_TRUE(ShowsFace(window, 2101));
    KeyRelease(window, Qt::Key_Space);
    const std::size_t commands = CommandsNow();
    EXPECT_EQ(commands, 10u);
    Wait(250);
    EXPECT_EQ(CommandsNow(), commands);
    EXPECT_TRUE(ShowsFace(window, 3101));
}

TEST_F(SpinFixture, AMousePressWhileTheSpaceBarHoldsItOnlyRepaints)
{
    SetFocus(window);
    KeyPress(window, Qt::Key_Space);
    // One tick has passed, at 100 ms. The click takes no time, so the 250 ms after it reach 400
    // and hold the ticks at 200, 300 and 400.
    Wait(150);
    MousePress(window, 5, 5);
    // The press belongs to the space bar, so the mouse must neither take the capture nor start
    // tracking; otherwise its release would end a press it did not begin.
    EXPECT_EQ(GetCapture(), NoWindow);
    EXPECT_FALSE(Arrow().IsTracking());
    MouseRelease(window, 5, 5);
    const std::size_t afterClick = CommandsNow();
    Wait(250);
    EXPECT_EQ(CommandsNow() - afterClick, 3u) << "the mouse release did not stop the space bar's repeat";
    EXPECT_TRUE(ShowsFace(window, 2101));
    KeyRelease(window, Qt::Key_Space);
    const std::size_t released = CommandsNow();
    Wait(250);
    EXPECT_EQ(CommandsNow(), released);
}

TEST_F(SpinFixture, TheMouseDraggedOffWhileTheSpaceBarHoldsItLeavesTheSpaceBarInCharge)
{
    SetFocus(window);
    KeyPress(window, Qt::Key_Space);
    Wait(150);
    // The press only repainted, so the drag that follows is no press of the arrow's own.
    MousePress(window, 5, 5);
    MouseMove(window, 40, 5);
    MouseRelease(window, 40, 5);
    RunUntilIdle();
    // Neither the move off the arrow nor the release out there may clear the pressed state, since
    // the key is still down.
    EXPECT_TRUE(Arrow().IsPressed());
    EXPECT_TRUE(ShowsFace(window, 2101));
    const std::size_t dragged = CommandsNow();
    Wait(250);
    EXPECT_EQ(CommandsNow() - dragged, 3u) << "the drag stopped the space bar's repeat";
    KeyRelease(window, Qt::Key_Space);
    const std::size_t released = CommandsNow();
    Wait(250);
    EXPECT_EQ(CommandsNow(), released) << "still repeating after the space bar's release";
    EXPECT_FALSE(RepeatTimerWasRunning(window));
}

TEST_F(SpinFixture, APressCutShortEndsIdleWithTheTimerOff)
{
    // One way to begin a press, one way to break it off without a normal release, and the face
    // that should be left.
    struct Cut {
        const char* Name;
        std::function<void(SpinFixture&)> Start;
        std::function<void(SpinFixture&)> Interrupt;
        int FaceAfter;
    };
    const Cut cuts[] = {
        {"capture taken by another window", [](SpinFixture& f) { MousePress(f.window, 5, 5); },
         [](SpinFixture& f) { SetCapture(f.bystander.HWindow); }, 3101},
        {"capture released by someone else", [](SpinFixture& f) { MousePress(f.window, 5, 5); },
         [](SpinFixture&) { ReleaseCapture(); }, 3101},
        {"focus moved while the space bar holds it",
         [](SpinFixture& f) {
             SetFocus(f.window);
             KeyPress(f.window, Qt::Key_Space);
         },
         [](SpinFixture& f) { SetFocus(f.bystander.HWindow); }, 1101},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.Name);
        cut.Start(*this);
        Wait(250);
        // Ticks at 100 and 200 ms: the press really was repeating before it is cut short.
        ASSERT_EQ(CommandsNow(), 2u);
        cut.Interrupt(*this);
        // Counted after the interruption, so only commands that come later are taken as a sign of
        // a running timer.
        const std::size_t cutAt = CommandsNow();
        EXPECT_FALSE(Arrow().IsTracking());
        EXPECT_FALSE(Arrow().IsPressed());
        // Losing the capture leaves the focus where it was, hence face 3101; moving the focus away
        // brings back the idle face 1101.
        EXPECT_TRUE(ShowsFace(window, cut.FaceAfter));
        Wait(250);
        EXPECT_EQ(CommandsNow(), cutAt) << "still repeating";
        EXPECT_FALSE(RepeatTimerWasRunning(window));
        // The cases share one arrow and one list. A capture still held, a focus left behind or old
        // commands would upset the next case, which expects exactly two.
        ReleaseCapture();
        SetFocus(NoWindow);
        dialog.Commands.clear();
    }
}

TEST(SpinBinding, TwoPendingObjectsOfOneIdBindInConstructionOrder)
{
    TDialogStandIn dialog;
    dialog.Arrows.push_back(TSpinButton::Make(&dialog, 5001, 1101, 2101, 3101));
    dialog.Arrows.push_back(TSpinButton::Make(&dialog, 5002, 1102, 2102, 3102));
    dialog.Arrows.push_back(TSpinButton::Make(&dialog, 5001, 1102, 2102, 3102));
    ASSERT_EQ(PendingSpinButtons().size(), 3u);
    ASSERT_TRUE(dialog.Create());

    const HWND first = TemplateWindow(dialog.HWindow, 5001);
    EXPECT_EQ(dialog.Arrows[0]->HWindow, first);
    // The first 5001 window takes the older of the two objects with that id; the 5002 object and
    // the newer 5001 keep waiting in the order they were made.
    EXPECT_EQ(PendingSpinButtons(), (std::vector<TSpinButton*>{dialog.Arrows[1].get(), dialog.Arrows[2].get()}));
    const HWND second = TemplateWindow(dialog.HWindow, 5001, 40, 10);
    EXPECT_EQ(dialog.Arrows[2]->HWindow, second);
    EXPECT_EQ(PendingSpinButtons(), (std::vector<TSpinButton*>{dialog.Arrows[1].get()}));
    // The 5002 arrow never got a window, so its destruction is what must take it off the list.
    dialog.Arrows.clear();
    EXPECT_TRUE(PendingSpinButtons().empty());
}

TEST(SpinBinding, ADialogThatNeverGotItsWindowLeavesNothingPending)
{
    ScopedManualTime time;
    {
        TDialogStandIn dialog;
        for (int16_t id = 5001; id <= 5004; ++id)
            dialog.Arrows.push_back(TSpinButton::Make(&dialog, id, 1101, 2101, 3101));
        EXPECT_EQ(PendingSpinButtons().size(), 4u);
    }
    EXPECT_TRUE(PendingSpinButtons().empty());

    // A later window of that id then finds nothing to bind: it stays plain and ignores input.
    TDialogStandIn later;
    ASSERT_TRUE(later.Create());
    const HWND unbound = TemplateWindow(later.HWindow, 5001);
    ASSERT_NE(unbound, NoWindow);
    EXPECT_EQ(GetWindowObject(unbound), nullptr);
    ShowWindow(later.HWindow, SW_SHOW);
    // Sent straight to the window, since there is no arrow object behind it to act on the press.
    SendMessage(unbound, WM_LBUTTONDOWN, 0, MakeLParam(5, 5));
    Wait(time, 250);
    SendMessage(unbound, WM_LBUTTONUP, 0, MakeLParam(5, 5));
    RunUntilIdle();
    EXPECT_TRUE(later.Commands.empty());
    EXPECT_EQ(GetCapture(), NoWindow);
    EXPECT_FALSE(KillTimer(unbound, SpinRepeatTimerId));
}

TEST(SpinBinding, ARefusedTimerGivesAPressOneStepAndNoRepeats)
{
    ScopedManualTime time;
    TDialogStandIn dialog;
    dialog.Arrows.push_back(TSpinButton::Make(&dialog, 5003, 1101, 2101, 3101));
    ASSERT_TRUE(dialog.Create());
    const HWND window = TemplateWindow(dialog.HWindow, 5003);
    ShowWindow(dialog.HWindow, SW_SHOW);
    // In force from here to the end of the test, so the press finds no timer to start.
    ScopedTimerRefusal refusal;
    SendMessage(window, WM_LBUTTONDOWN, 0, MakeLParam(5, 5));
    // Time for two ticks, had the timer been granted. With none made, the release posts the single
    // step, just as it does for a short press.
    Wait(time, 250);
    SendMessage(window, WM_LBUTTONUP, 0, MakeLParam(5, 5));
    RunUntilIdle();
    EXPECT_EQ(dialog.Commands.size(), 1u) << "the completed press, and no repeat";
    EXPECT_FALSE(dialog.Arrows[0]->IsPressed());
}

}
