/*
 * Drives the set-time dialog through its modal loop and checks the line it shows, the minute timer
 * it keeps and the time it leaves in SetTimeHour and SetTimeMinute. A test hands RunSetTimeDialog
 * a callback, which runs while ExecDialog is still blocked and has to end the dialog for that call
 * to return. The window is gone by then, so callbacks copy what they see into locals of the test
 * and most expectations run afterwards. The hour and minute outlive the dialog and can be read
 * after it closes. Tests that count milliseconds install a manual time source before they open any
 * window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dialogs/set_time_dialog.h"
#include "dialogs/set_time_line.h"
#include "resources/dialog_templates_set_time.h"
#include "tests/doubles/fake_screen.h"
#include "tests/doubles/manual_time_source.h"
#include "tests/doubles/source_clock.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "tests/harness/stand_in_main_window.h"
#include "tests/harness/window_harness.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/internal/window_testing.h"

namespace {

TEST(SetTimeLine, FormatsTheHourMinuteAndEndingForEachClock)
{
    // The 12-hour rows cover both changes of ending: 11:59 is a.m. and 12:00 p.m., while 23:59 is
    // p.m. and 0:05 a.m. Hours 0 and 12 both show as 12, and 13 shows as 1.
    const struct {
        int16_t Format, Hour, Minute;
        std::string_view Line;
    } cases[] = {
        {12, 0, 5, "Set Time: 12:05 a.m."},   // midnight's hour is 12
        {12, 9, 30, "Set Time:  9:30 a.m."},  // a space, never a zero, before one digit
        {12, 11, 59, "Set Time: 11:59 a.m."},
        {12, 12, 0, "Set Time: 12:00 p.m."},  // noon is p.m.
        {12, 13, 7, "Set Time:  1:07 p.m."},
        {12, 23, 59, "Set Time: 11:59 p.m."},
        {24, 0, 0, "Set Time: 00:00 Hours"},
        {24, 7, 45, "Set Time: 07:45 Hours"},
        {24, 23, 59, "Set Time: 23:59 Hours"},
        {0, 7, 45, "Set Time:  7:45 a.m."},   // any other format shows the 12-hour line
        {23, 18, 3, "Set Time:  6:03 p.m."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSetTimeLine(c.Format, c.Hour, c.Minute).View(), c.Line)
            << c.Format << "-hour clock at " << c.Hour << ":" << c.Minute;
}

// The dialog the modal loop is running: the newest top-level window.
HWND RunningDialog() { return TopLevelWindows().back(); }

// The cast is unchecked, so the handle must belong to a set-time dialog. The reference is good
// only while that dialog is open.
TSetTimeDialog& DialogObject(HWND dialog) { return *static_cast<TSetTimeDialog*>(GetWindowObject(dialog)); }

// Reads the control's own text rather than formatting the hour and minute again, so a step that
// forgot to refresh the line is caught.
std::string ShownLine(HWND dialog) { return GetDlgItemText(dialog, SetTimeLineId); }

// Runs the set-time dialog over `main` and calls `inside` once it is open; `inside` must end it.
int RunSetTimeDialog(MainWindow& main, int16_t format, int16_t hour, int16_t minute,
                     std::function<void(HWND dialog)> inside)
{
    // The hook has to be set before ExecDialog, which does not return until the dialog ends.
    WhenModalLoopRuns([inside] {
        const HWND dialog = RunningDialog();
        // Handles what opening the dialog left in the queue, so the callback meets a settled
        // window.
        RunUntilIdle();
        inside(dialog);
    });
    // Ownership of the dialog object passes to ExecDialog; nothing here may use it after the call,
    // and only the result code comes back.
    return ExecDialog(std::make_unique<TSetTimeDialog>(&main.window, SetTimeDialogTemplate, format, hour, minute));
}

// Sent rather than posted, so the dialog has handled the command by the time this returns. The run
// then yields IDCANCEL.
void Cancel(HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); }

TEST(SetTimeDialog, SetUpCentresItShowsTheLineBindsTheArrowsAndStartsTheMinuteTimer)
{
    MainWindow main;
    FakeScreen screen(801, 601);
    ScopedServices fake({.Screen = &screen});
    // The flags keep the size and the stacking order, so the zeros and HWND_TOP have no effect and
    // only the position changes.
    SetWindowPos(main.window.HWindow, HWND_TOP, 220, 190, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT owner {};
    GetWindowRect(main.window.HWindow, owner);
    RECT window{}, client{};
    std::string line;
    bool arrowsBound = true;
    bool timerRan = false;
    std::vector<WindowTimer> timers;
    QColor frameLeft, frameBottom;
    const int result = RunSetTimeDialog(main, 24, 7, 5, [&](HWND dialog) {
        GetWindowRect(dialog, window);
        GetClientRect(dialog, client);
        line = ShownLine(dialog);
        TSetTimeDialog& object = DialogObject(dialog);
        // One arrow that fails any part clears the flag for good. The handle must match the
        // dialog's child of the same id, which shows that each object took its own window and not
        // a neighbour's.
        for (TSpinButton* arrow : {&object.HourUp, &object.HourDown, &object.MinuteUp, &object.MinuteDown}) {
            RECT outer{};
            GetWindowRect(arrow->HWindow, outer);
            arrowsBound = arrowsBound && arrow->HWindow == GetDlgItem(dialog, arrow->Attr.Id) && Width(outer) == 22
                          && Height(outer) == 22;
        }
        // Samples one pixel on the left edge and one on the bottom edge of the frame: a raised
        // frame is light on the left and dark at the bottom.
        frameLeft = WindowPixel(dialog, object.FrameRect.left, 50);
        frameBottom = WindowPixel(dialog, 50, object.FrameRect.bottom);
        // The list has to be read before KillTimer, which stops the timer as it reports whether it
        // ran; the other way round the list would lack it.
        timers = WindowTimers(dialog);
        timerRan = KillTimer(dialog, SetTimeTimerId);
        Cancel(dialog);
    });
    EXPECT_EQ(result, IDCANCEL);
    // A dialog unit is a quarter of the font's base width across and an eighth of its base height
    // down, so the expected pixels depend on the font and are worked out here, not written as
    // constants.
    const RECT expected = DialogUnitsToPixels({0, 0, 142, 104}, DialogFontBaseUnits("Helv", 8));
    EXPECT_EQ(client, expected) << "142 x 104 units at the dialog font's base units";
    EXPECT_EQ((POINT{window.left, window.top}), CentredOver(owner, Width(window), Height(window)))
        << "over the main window";
    EXPECT_EQ(line, "Set Time: 07:05 Hours");
    EXPECT_TRUE(arrowsBound) << "each arrow object has its template window, resized to 22 x 22";
    // An arrow waits in this list until its window is created, so an empty list means none was
    // left without one.
    EXPECT_TRUE(PendingSpinButtons().empty());
    EXPECT_EQ(frameLeft, QColor(255, 255, 255)) << "the shared raised frame";
    EXPECT_EQ(frameBottom, QColor(0, 0, 0));
    EXPECT_TRUE(timerRan) << "timer 411 was running";
    EXPECT_EQ(timers, (std::vector<WindowTimer> {{411, 60000}})) << "one timer: a tick a minute";
}

TEST(SetTimeDialog, TheMinuteTimerStepsTheLineOnceAMinute)
{
    ScopedManualTime time;
    MainWindow main;
    std::vector<std::string> lines;
    RunSetTimeDialog(main, 12, 10, 30, [&](HWND dialog) {
        // The first wait stops 1 ms short of the minute and the second completes it. The second
        // pair shows that the timer repeats at the same interval.
        for (int milliseconds : {59999, 1, 59999, 1}) {
            time.Advance(std::chrono::milliseconds(milliseconds));
            lines.push_back(ShownLine(dialog));
        }
        Cancel(dialog);
    });
    EXPECT_EQ(lines, (std::vector<std::string> {"Set Time: 10:30 a.m.", "Set Time: 10:31 a.m.",
                                                "Set Time: 10:31 a.m.", "Set Time: 10:32 a.m."}));
}

// With the computer's clock to follow, the line steps as each of its minutes begins, like the
// main window's times, and a clock that is set moves the next step with it.
TEST(SetTimeDialog, TheLineStepsAsEachMinuteOfTheClockBegins)
{
    using std::chrono::milliseconds;
    ScopedManualTime time;
    ClockChangeMessages clockChanges;
    // Fixes the local zone, so the UTC instant below reads as 10:30 on any machine.
    TimeZoneGuard greenwich("UTC");
    SourceClock clock(time, UtcInstant(1993, 1, 1, 10, 30) + milliseconds(41500)); // 10:30:41.5
    ScopedServices followed({.Clock = &clock});
    MainWindow main;
    std::vector<std::string> lines;
    std::vector<WindowTimer> timersAtStart, timersAfterJump;
    RunSetTimeDialog(main, 12, 10, 30, [&](HWND dialog) {
        // From 10:30:41.5 there are 18500 ms left to 10:31, and the timer is set 5 ms beyond that,
        // hence 18505.
        timersAtStart = WindowTimers(dialog);
        for (int milliseconds : {18400, 105, 59895, 105}) { // 10:30:59.9, 10:31:00.005, 10:31:59.9, 10:32:00.005
            time.Advance(std::chrono::milliseconds(milliseconds));
            lines.push_back(ShownLine(dialog));
        }
        time.Advance(milliseconds(9995)); // 10:32:10
        clock.Jump(milliseconds(20000));  // set to 10:32:30
        // Before the jump 50 seconds of the minute were left; at 10:32:30 only 30 are, so the
        // timer must have been set again, to 30000 + 5 ms.
        timersAfterJump = WindowTimers(dialog);
        // Reaches 10:32:59.9, where the line must still say 10:32; the 105 ms that follow pass the
        // turn.
        time.Advance(milliseconds(29900));
        lines.push_back(ShownLine(dialog));
        time.Advance(milliseconds(105));
        lines.push_back(ShownLine(dialog));
        Cancel(dialog);
    });
    EXPECT_EQ(timersAtStart, (std::vector<WindowTimer> {{411, 18505}})) << "due just after 10:31";
    EXPECT_EQ(lines, (std::vector<std::string> {"Set Time: 10:30 a.m.", "Set Time: 10:31 a.m.", "Set Time: 10:31 a.m.",
                                                "Set Time: 10:32 a.m.", "Set Time: 10:32 a.m.", "Set Time: 10:33 a.m."}));
    EXPECT_EQ(timersAfterJump, (std::vector<WindowTimer> {{411, 30005}})) << "the next turn of the clock as set";
}

// An arrow changes its own field and wraps within it, so 10:59 with minute up gives 10:00. A tick
// is time passing and carries into the hour, so 10:59 gives 11:00 and 23:59 gives 0:00.
TEST(SetTimeDialog, ArrowsAndTheMinuteTickWrapAsAClockDoes)
{
    const struct {
        const char* What;
        int16_t Hour, Minute;
        uint16_t Command; // an arrow's id, or 0 for a tick of the minute timer
        int16_t ExpectedHour, ExpectedMinute;
        std::string_view Line;
    } cases[] = {
        {"hour up", 9, 30, HourUpId, 10, 30, "Set Time: 10:30 a.m."},
        {"hour up past 23", 23, 15, HourUpId, 0, 15, "Set Time: 12:15 a.m."},
        {"hour down past 0", 0, 15, HourDownId, 23, 15, "Set Time: 11:15 p.m."},
        {"minute up past 59 keeps the hour", 10, 59, MinuteUpId, 10, 0, "Set Time: 10:00 a.m."},
        {"minute down past 0 keeps the hour", 10, 0, MinuteDownId, 10, 59, "Set Time: 10:59 a.m."},
        {"tick", 10, 30, 0, 10, 31, "Set Time: 10:31 a.m."},
        {"tick at 10:59 carries", 10, 59, 0, 11, 0, "Set Time: 11:00 a.m."},
        {"tick at 23:59 turns the day", 23, 59, 0, 0, 0, "Set Time: 12:00 a.m."},
    };
    MainWindow main;
    for (const auto& c : cases) {
        std::string line;
        RunSetTimeDialog(main, 12, c.Hour, c.Minute, [&](HWND dialog) {
            if (c.Command != 0) // as an arrow posts it: its id, and its window in lParam
                SendMessage(dialog, WM_COMMAND, c.Command, MakeLParam(GetDlgItem(dialog, c.Command), 0));
            else
                SendMessage(dialog, WM_TIMER, SetTimeTimerId, 0);
            // Both messages were sent, not posted, so the line is already up to date without
            // running the queue.
            line = ShownLine(dialog);
            Cancel(dialog);
        });
        // The run ended with Cancel, yet the stepped values are expected: the dialog changes the
        // hour and minute as it goes and does not put them back.
        EXPECT_EQ(SetTimeHour, c.ExpectedHour) << c.What;
        EXPECT_EQ(SetTimeMinute, c.ExpectedMinute) << c.What;
        EXPECT_EQ(line, c.Line) << c.What;
    }
}

// Lets `milliseconds` of the installed manual time pass, then runs the queue.
void Wait(ManualTimeSource& time, int milliseconds)
{
    time.Advance(std::chrono::milliseconds(milliseconds));
    // A repeat tick only posts the arrow's command; the dialog takes the step when the queue runs.
    RunUntilIdle();
}

TEST(SetTimeDialog, AShortPressStepsOnceAndAPressHeldForASecondStepsTen)
{
    ScopedManualTime time;
    MainWindow main;
    std::string afterShortPress;
    int16_t minuteAfterHold = 0;
    RunSetTimeDialog(main, 24, 10, 0, [&](HWND dialog) {
        const HWND minuteUp = GetDlgItem(dialog, MinuteUpId);
        MousePress(minuteUp, 5, 5);
        Wait(time, 30);
        MouseRelease(minuteUp, 5, 5);
        // Long enough for two repeat ticks, so a timer that survived the release would show as
        // extra minutes.
        Wait(time, 200);
        afterShortPress = ShownLine(dialog);

        MousePress(minuteUp, 5, 5);
        // Ticks fall at 100, 200 and so on up to 1000 ms, which makes ten steps from minute 1 to
        // minute 11.
        Wait(time, 1000);
        MouseRelease(minuteUp, 5, 5);
        RunUntilIdle();
        minuteAfterHold = SetTimeMinute;
        Cancel(dialog);
    });
    EXPECT_EQ(afterShortPress, "Set Time: 10:01 Hours") << "released before the first repeat tick: one step";
    EXPECT_EQ(minuteAfterHold, 11) << "then a step every 100 ms, none more at the release";
    EXPECT_EQ(SetTimeHour, 10);
}

TEST(SetTimeDialog, OkStopsTheMinuteTimerAndLeavesExactlyTheShownTime)
{
    ScopedManualTime time;
    MainWindow main;
    std::string shownAtOk;
    bool timerLeftRunning = true;
    const int result = RunSetTimeDialog(main, 12, 9, 58, [&](HWND dialog) {
        // Starting at 9:58, the tick gives 9:59 and the hour arrow 8:59; the held minute arrow
        // then passes 8:00 and 8:01 to reach 8:02.
        SendMessage(dialog, WM_TIMER, SetTimeTimerId, 0);
        SendMessage(dialog, WM_COMMAND, HourDownId, MakeLParam(GetDlgItem(dialog, HourDownId), 0));
        MousePress(GetDlgItem(dialog, MinuteUpId), 5, 5);
        // Ticks at 100, 200 and 300 ms fall inside the hold, and the release comes 50 ms before a
        // fourth.
        Wait(time, 350);
        MouseRelease(GetDlgItem(dialog, MinuteUpId), 5, 5);
        RunUntilIdle();
        shownAtOk = ShownLine(dialog);
        // Called directly so that its effect on the timer can be seen while the window still
        // exists; once OK has closed the dialog there is no window to ask about.
        EXPECT_TRUE(DialogObject(dialog).CanClose());
        timerLeftRunning = KillTimer(dialog, SetTimeTimerId);
        KeyPress(GetFocus(), Qt::Key_Return); // the default button, OK
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(timerLeftRunning) << "the close check stopped timer 411";
    // Formatting the values left behind must give the very text seen before OK, so no late step
    // came between the two.
    EXPECT_EQ(FormatSetTimeLine(12, SetTimeHour, SetTimeMinute).View(), shownAtOk);
    EXPECT_EQ(SetTimeHour, 8) << "9:59 after the tick, then the hour down; minute up wraps without the hour";
    EXPECT_EQ(SetTimeMinute, 2) << "three steps of the held arrow: 59, then 0, 1, 2";
}

// Records whether the owner of a message box was on the screen when it was asked for.
class VisibilityRecordingBoxes : public RecordingMessageBoxes {
public:
    // Looks at the owner first and then lets the base class record the call and supply the answer.
    int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style) override
    {
        OwnerVisible = IsWindowVisible(owner);
        OwnerAlive = IsWindow(owner);
        return RecordingMessageBoxes::MessageBox(owner, text, title, style);
    }
    // Both flags start at the opposite of what the test expects, so a box that is never asked for
    // cannot pass.
    bool OwnerVisible = true;
    bool OwnerAlive = false;
};

TEST(SetTimeDialog, ARefusedMinuteTimerIsToldAndEndsTheDialogWith2BeforeItIsShown)
{
    MainWindow main;
    VisibilityRecordingBoxes boxes;
    ScopedServices fake({.MessageBoxes = &boxes});
    int result = 0;
    {
        // Timers are refused only while the dialog runs. ExecDialog is called without a callback
        // because the dialog is expected to end itself during set-up.
        ScopedTimerRefusal noTimers;
        result = ExecDialog(std::make_unique<TSetTimeDialog>(&main.window, SetTimeDialogTemplate, 12, 9, 30));
    }
    EXPECT_EQ(result, IDCANCEL);
    // Has to be an ASSERT: the lines below index the first call, which must exist.
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.Calls[0].Text, "Too many timers in use to run time set routine.");
    EXPECT_EQ(boxes.Calls[0].Title, "Meridex Timer Error");
    EXPECT_EQ(boxes.Calls[0].Style, MB_OK | MB_ICONHAND);
    EXPECT_TRUE(boxes.OwnerAlive) << "the box belongs to the dialog window";
    EXPECT_FALSE(boxes.OwnerVisible) << "the dialog was not shown";
    EXPECT_EQ(TopLevelWindows().back(), main.window.HWindow) << "no dialog window is left";
    // A modal dialog disables its owner while it runs, so this early way out must enable the main
    // window again or the user could not go on.
    EXPECT_TRUE(IsWindowEnabled(main.window.HWindow));
}

}
