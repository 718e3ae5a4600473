/*
 * Checks the life of windows and the way messages reach them: response tables, posting and
 * broadcasting, creation and destruction, timers, frame geometry, menu check states, focus and
 * class procedures. TRecorder is the usual probe: its response table records a message as "table",
 * and what has no entry falls through to default processing and is recorded as "default". The
 * windows of a test share one log vector, so the order between windows can be checked as well.
 * Most tests create their windows, clear the log of creation messages, act, run the queue where
 * something was posted and then read the log or the window's Steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/doubles/manual_time_source.h"
#include "tests/harness/window_harness.h"
#include <QAction>
#include <QTimer>

#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/application.h"
#include "platform/ui/dialog/dialog_keyboard.h"
#include "platform/ui/window/menus.h"
#include "platform/ui/window/message_table.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/internal/window_testing.h"

namespace {

struct Seen {
    HWND Window;
    uint16_t Message;
    WPARAM WParam;
    LPARAM LParam;
    std::string By; // "table" or "default"
};

// A window that records what reaches its table and its default processing.
class TRecorder : public TWindow {
public:
    // The log is held by reference and written to as late as the window's destruction, so it must
    // outlive the window; the tests declare it first.
    TRecorder(TWindow* parent, std::vector<Seen>& log) : TWindow(parent, "Recorder"), Log(log)
    {
        Attr.W = 100;
        Attr.H = 80;
    }
    // The answer to the close check; setting it to false lets a test refuse a close.
    bool MayClose = true;
    // What this window did, in order, for checks that a message log alone can't express, such as a
    // handler's return.
    std::vector<std::string> Steps;
    bool CanClose() override { return MayClose; }

protected:
    // Defined further down, after the table: Responses is declared here without a size, which it
    // gets from its definition.
    bool Dispatch(TMessage& message) override;
    void DefWndProc(TMessage& message) override
    {
        Log.push_back({message.Receiver, message.Message, message.WParam, message.LParam, "default"});
        TWindow::DefWndProc(message);
    }
    void SetupWindow() override
    {
        // The step is noted after the base set-up has returned, so it stands for a completed
        // set-up.
        TWindow::SetupWindow();
        Steps.push_back("setup");
    }

private:
    // The table handlers don't call default processing, so a message they take is logged once and
    // not a second time as "default".
    void OnTimer(TMessage& message) { Record(message); }
    void OnCommand7(TMessage& message)
    {
        Record(message);
        // Posted during the response: must not run before this response returns.
        PostMessage(HWindow, WM_COMMAND, 8, 0);
        // Written after the post: if PostMessage ran the handler at once, "command 8" would come
        // before this entry.
        Steps.push_back("command 7 returns");
    }
    void OnCommand8(TMessage& message)
    {
        Record(message);
        Steps.push_back("command 8");
    }
    void OnChild201(TMessage& message) { Record(message); }
    void OnDestroy(TMessage& message)
    {
        Record(message);
        Steps.push_back("destroy");
    }
    void Record(const TMessage& message)
    {
        Log.push_back({message.Receiver, message.Message, message.WParam, message.LParam, "table"});
    }

    std::vector<Seen>& Log;
    static const MessageResponse<TRecorder> Responses[];
};

// OnCommand and OnChild both answer WM_COMMAND with the id in wParam; lParam separates them. With
// 0 it is a menu command, otherwise a child's notification, so the same number can serve both
// without a clash.
constexpr MessageResponse<TRecorder> TRecorder::Responses[] = {
    OnMessage(WM_TIMER, &TRecorder::OnTimer),
    OnCommand(7, &TRecorder::OnCommand7),
    OnCommand(8, &TRecorder::OnCommand8),
    OnChild(201, &TRecorder::OnChild201),
    OnMessage(WM_DESTROY, &TRecorder::OnDestroy),
};

// The table is asked first, and the base is reached only when no entry took the message. Swapping
// the two would let default processing see messages that have a response.
bool TRecorder::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TWindow::Dispatch(message);
}

// Copies the entries in log order and across windows, so the result still shows which window was
// reached first.
std::vector<Seen> Matching(const std::vector<Seen>& log, uint16_t message)
{
    std::vector<Seen> result;
    for (const Seen& seen : log)
        if (seen.Message == message)
            result.push_back(seen);
    return result;
}

// Sends one message per row and reads which route recorded it. The size check also catches a
// message that takes both routes.
TEST(MessageTable, EntriesWinAndEverythingElseReachesDefaultProcessing)
{
    std::vector<Seen> log;
    TRecorder window(nullptr, log);
    ASSERT_TRUE(window.Create());
    log.clear();

    struct Case {
        uint16_t Message;
        WPARAM WParam;
        LPARAM LParam;
        const char* ExpectedBy;
    };
    // No child is made here; MakeLParam(9, 0) merely gives a non-zero lParam, which turns a
    // command into a child's notification.
    const Case cases[] = {
        {WM_TIMER, 435, 0, "table"},                 // a message entry
        {WM_COMMAND, 8, 0, "table"},                 // a menu command (lParam 0)
        {WM_COMMAND, 201, MakeLParam(9, 0), "table"},// a child's notification
        {WM_COMMAND, 201, 0, "default"},             // id 201 as a menu command has no entry
        {WM_COMMAND, 8, MakeLParam(9, 0), "default"},// id 8 from a child has no entry
        {WM_COMMAND, 99, 0, "default"},
        {WM_TIMECHANGE, 0, 0, "default"},
    };
    for (const Case& row : cases) {
        log.clear();
        SendMessage(window.HWindow, row.Message, row.WParam, row.LParam);
        ASSERT_EQ(log.size(), 1u) << row.Message << " " << row.WParam;
        EXPECT_EQ(log[0].By, row.ExpectedBy) << row.Message << " " << row.WParam;
        EXPECT_EQ(log[0].WParam, row.WParam);
    }
}

TEST(Messages, APostedCommandIsHandledAfterItsPosterReturns)
{
    std::vector<Seen> log;
    TRecorder window(nullptr, log);
    ASSERT_TRUE(window.Create());
    // SendMessage returns after the handler has finished, so the last step is the handler's return
    // although command 8 is already queued. Running the queue then delivers it.
    SendMessage(window.HWindow, WM_COMMAND, 7, 0);
    EXPECT_EQ(window.Steps.back(), "command 7 returns");
    RunUntilIdle();
    EXPECT_EQ(window.Steps.back(), "command 8");
}

TEST(Messages, BroadcastReachesTopLevelWindowsOnlyAndStaleHandlesAreDropped)
{
    std::vector<Seen> log;
    TRecorder first(nullptr, log);
    TRecorder second(nullptr, log);
    // It writes to the same log as the two top-level windows, so a broadcast that reached children
    // too would give three entries instead of two.
    TRecorder child(&first, log);
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(second.Create());
    ASSERT_NE(child.HWindow, NoWindow) << "the parent's set-up makes its children";
    log.clear();

    SendMessage(HWND_BROADCAST, WM_TIMECHANGE, 0, 0);
    const std::vector<Seen> timeChanges = Matching(log, WM_TIMECHANGE);
    ASSERT_EQ(timeChanges.size(), 2u);
    EXPECT_EQ(timeChanges[0].Window, first.HWindow);
    EXPECT_EQ(timeChanges[1].Window, second.HWindow);

    // Copied because destroying the window resets its HWindow to NoWindow, and the old value is
    // needed below.
    const HWND stale = second.HWindow;
    // Queued before the window is destroyed, so the message is still waiting when its target has
    // gone.
    PostMessage(stale, WM_COMMAND, 8, 0);
    second.Destroy();
    EXPECT_EQ(second.HWindow, NoWindow);
    // Destroying the window logs messages of its own; they are removed so that the empty log below
    // speaks for the stale handle alone.
    log.clear();
    RunUntilIdle();
    EXPECT_EQ(SendMessage(stale, WM_TIMER, 1, 0), 0);
    EXPECT_TRUE(log.empty()) << "messages to a destroyed window are dropped";
}

TEST(Windows, ChildrenGetTheirSetUpDuringTheParentsAndDestroyFollowsTheParent)
{
    std::vector<Seen> log;
    TRecorder parent(nullptr, log);
    TRecorder child(&parent, log);
    child.Attr.Id = 201;
    child.Attr.X = 5;
    child.Attr.Y = 6;
    ASSERT_TRUE(parent.Create());
    EXPECT_EQ(child.Steps, std::vector<std::string>{"setup"});
    EXPECT_EQ(GetDlgItem(parent.HWindow, 201), child.HWindow);
    EXPECT_EQ(GetWindowId(child.HWindow), 201);
    RECT rect;
    ASSERT_TRUE(GetWindowRect(child.HWindow, rect));
    // The window rectangle is in screen coordinates. Converting the corner to the parent's client
    // area takes the parent's position and frame out again, which leaves the child's own (5, 6).
    POINT corner{rect.left, rect.top};
    ScreenToClient(parent.HWindow, corner);
    EXPECT_EQ(corner, (POINT{5, 6}));

    parent.Destroy();
    EXPECT_EQ(child.HWindow, NoWindow);
    // One for the parent and one for the child, which share the log.
    EXPECT_EQ(Matching(log, WM_DESTROY).size(), 2u);
}

TEST(Windows, DestroyingAWindowLeavesNothingKeyedByItsHandle)
{
    std::vector<Seen> log;
    TRecorder parent(nullptr, log);
    TRecorder child(&parent, log);
    ASSERT_TRUE(parent.Create());
    // The handles are kept by value, since the windows forget theirs on destruction and the checks
    // afterwards ask by the old numbers.
    const std::vector<HWND> windows {parent.HWindow, child.HWindow};
    // Every function a window keeps holds the token, so a kept one shows in its use count.
    auto token = std::make_shared<int>(0);
    for (HWND window : windows) {
        // Ten seconds is far longer than the test takes, so the timer is still running when its
        // window is destroyed.
        ASSERT_EQ(SetTimer(window, 435, 10000), 435);
        SetDialogKeyExtension(window, [token](HWND, const TMessage&) { return false; });
        SetAccessibleItems(window, [token] { return std::vector<AccessibleItem> {}; });
        SetAccessibleDescriber(window, [token](std::size_t) { return std::string(); });
        EXPECT_EQ(StateHeldFor(window),
                  (HeldWindowState {.Record = true, .Timers = true, .KeyExtension = true, .AccessibleTexts = true}));
    }
    // Focus and capture go to the child so that destroying the parent has to release state that
    // belongs to a window below it.
    SetFocus(child.HWindow);
    SetCapture(child.HWindow);
    EXPECT_TRUE(StateHeldFor(child.HWindow).Capture);

    parent.Destroy();
    RunUntilIdle(); // Qt deletes the widgets it was handed
    for (HWND window : windows)
        EXPECT_EQ(StateHeldFor(window), HeldWindowState {}) << "window " << window;
    // Three functions per window hold a copy of the token. A count of 1 means that only the local
    // pointer is left.
    EXPECT_EQ(token.use_count(), 1) << "every function the windows kept went with them";
}

TEST(Windows, TheCloseCheckDecidesAndDestroyingTheMainWindowEndsTheRun)
{
    std::vector<Seen> log;
    // The application gets a plain pointer to the main window, while the unique_ptr owns it. The
    // object therefore outlives the run, and its HWindow and Steps can still be read afterwards.
    struct TTestApp : TApplication {
        TTestApp(std::vector<Seen>& log) : TApplication("TEST"), Log(log) {}
        void CreateMainWindow() override
        {
            Window = std::make_unique<TRecorder>(nullptr, Log);
            MainWindow = Window.get();
        }
        std::vector<Seen>& Log;
        std::unique_ptr<TRecorder> Window;
    } app(log);

    // Runs once the event loop inside Run is going, when the main window exists. It has to be
    // queued beforehand because Run returns only after the main window is destroyed.
    QTimer::singleShot(0, [&] {
        app.Window->MayClose = false;
        app.Window->CloseWindow();
        EXPECT_NE(app.Window->HWindow, NoWindow) << "a refused close keeps the window";
        app.Window->MayClose = true;
        // The second attempt uses the message instead of the method; this time the check allows
        // it, the window is destroyed and Run can return.
        SendMessage(app.Window->HWindow, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.Window->HWindow, NoWindow);
    EXPECT_EQ(app.Window->Steps.back(), "destroy");
}

TEST(Timers, ArriveByIdKeepFiringInAModalLoopAndCanBeRefused)
{
    std::vector<Seen> log;
    TRecorder owner(nullptr, log);
    TRecorder other(nullptr, log);
    ASSERT_TRUE(owner.Create());
    ASSERT_TRUE(other.Create());
    // The timer belongs to the other window, not to the modal loop's owner, so its ticks show that
    // the loop serves windows outside the dialog as well.
    ASSERT_EQ(SetTimer(other.HWindow, 435, 20), 435);
    log.clear();

    TModalRun run(owner.HWindow);
    bool ownerDisabledInside = false;
    // Registered before Execute, which blocks until End is called; without this callback nothing
    // would end the loop.
    WhenModalLoopRuns([&] {
        ownerDisabledInside = !IsWindowEnabled(owner.HWindow);
        QTimer::singleShot(150, [&] { run.End(IDOK); });
    });
    EXPECT_EQ(run.Execute(), IDOK);
    EXPECT_TRUE(ownerDisabledInside);
    EXPECT_TRUE(IsWindowEnabled(owner.HWindow));
    const std::vector<Seen> ticks = Matching(log, WM_TIMER);
    // 150 ms at 20 ms a tick leaves room for about seven; asking for three tolerates a slow
    // machine.
    EXPECT_GE(ticks.size(), 3u) << "ticks arrive while the modal loop runs";
    for (const Seen& tick : ticks)
        EXPECT_EQ(tick.WParam, 435);

    EXPECT_TRUE(KillTimer(other.HWindow, 435));
    log.clear();
    // Three intervals long, so a timer that survived KillTimer would have fired.
    RunFor(60);
    EXPECT_TRUE(Matching(log, WM_TIMER).empty());

    // While this object lives SetTimer fails, which it reports by returning 0.
    ScopedTimerRefusal refusal;
    EXPECT_EQ(SetTimer(other.HWindow, 435, 20), 0);
}

TEST(Timers, AManualSourceTicksInTimeOrderAndEachWindowListsItsTimers)
{
    // Put in place before the timers start, so that they run on the manual clock and the test
    // doesn't wait for real time.
    ScopedManualTime time;
    std::vector<Seen> log;
    TRecorder a(nullptr, log);
    TRecorder b(nullptr, log);
    ASSERT_TRUE(a.Create());
    ASSERT_TRUE(b.Create());
    SetTimer(a.HWindow, 1, 30);
    SetTimer(b.HWindow, 2, 20);
    SetTimer(a.HWindow, 3, 20);
    EXPECT_EQ(WindowTimers(a.HWindow), (std::vector<WindowTimer> {{1, 30}, {3, 20}}));
    EXPECT_EQ(WindowTimers(b.HWindow), (std::vector<WindowTimer> {{2, 20}}));

    // One step covers several due times, so the source must work through them in order. The
    // intervals 30, 20 and 20 give 2 + 3 + 3 = 8 ticks by 60 ms.
    time.Advance(std::chrono::milliseconds(60));
    std::vector<std::pair<HWND, WPARAM>> ticks;
    for (const Seen& tick : Matching(log, WM_TIMER))
        ticks.emplace_back(tick.Window, tick.WParam);
    // Due at once: in the order the timers were started.
    const std::vector<std::pair<HWND, WPARAM>> expected {
        {b.HWindow, 2}, {a.HWindow, 3},                  // 20 ms
        {a.HWindow, 1},                                  // 30 ms
        {b.HWindow, 2}, {a.HWindow, 3},                  // 40 ms
        {a.HWindow, 1}, {b.HWindow, 2}, {a.HWindow, 3},  // 60 ms
    };
    EXPECT_EQ(ticks, expected);

    EXPECT_TRUE(KillTimer(a.HWindow, 1));
    // The id is already in use for this window, so the call replaces the running timer and the
    // list still has one entry.
    SetTimer(b.HWindow, 2, 50);
    EXPECT_EQ(WindowTimers(a.HWindow), (std::vector<WindowTimer> {{3, 20}}));
    EXPECT_EQ(WindowTimers(b.HWindow), (std::vector<WindowTimer> {{2, 50}})) << "a restart takes the new interval";
    EXPECT_TRUE(WindowTimers(NoWindow).empty());
}

// The program's own time source reads a clock that moves on with real time: what measures the
// time between two events on it (the drop-down list's typed search) sees the time pass.
TEST(Timers, TheProgramsTimeSourceMovesOnWithRealTime)
{
    const TimeSource& source = CurrentTimeSource();
    const std::chrono::milliseconds before = source.Now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::chrono::milliseconds passed = source.Now() - before;
    // sleep_for waits at least the time asked for, so the lower limit is exact. The upper one is
    // wide because a busy machine may wake the thread late; it still catches a clock in the wrong
    // unit.
    EXPECT_GE(passed, std::chrono::milliseconds(30));
    EXPECT_LT(passed, std::chrono::seconds(30));
}

TEST(Geometry, TheFrameArithmeticGivesTheClientArea)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    std::vector<Seen> log;
    TRecorder window(nullptr, log);
    window.Attr.W = 363;
    // The height is the caption, 192 and the menu bar. The frame takes 2 from each direction, so
    // 363 wide gives a client width of 361 and the 192 gives 190.
    window.Attr.H = static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION) + 192 + GetSystemMetrics(SM_CYMENU));
    // A menu of its own makes the menu bar count.
    static constexpr MenuItemTemplate items[] = {{"E&xit", 100}};
    static constexpr PopupTemplate popups[] = {{"&File", items}};
    window.Attr.Menu = LoadMenu(MenuTemplate{"TEST", popups});
    ASSERT_TRUE(window.Create());
    RECT client;
    ASSERT_TRUE(GetClientRect(window.HWindow, client));
    EXPECT_EQ(client, (RECT{0, 0, 361, 190}));

    log.clear();
    // The zeros for the position are ignored because of SWP_NOMOVE. 21 more in height makes the
    // client area 190 + 21 = 211 high, at an unchanged width.
    SetWindowPos(window.HWindow, HWND_TOP, 0, 0, 363, static_cast<int16_t>(window.Attr.H + 21), SWP_NOMOVE);
    ASSERT_TRUE(GetClientRect(window.HWindow, client));
    EXPECT_EQ(client, (RECT{0, 0, 361, 211}));
    const std::vector<Seen> sizes = Matching(log, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].WParam, SIZE_RESTORED);
    EXPECT_EQ(sizes[0].LParam, MakeLParam(361, 211));

    // With both the move and the size flag set the numbers are ignored, and the call changes
    // nothing but the window's place in the stacking order.
    SetWindowPos(window.HWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(IsTopmost(window.HWindow));
    SetWindowPos(window.HWindow, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(IsTopmost(window.HWindow));
}

// An item given a check state is a checkable item from then on: unchecked, it still shows and
// reports that it can be checked, in a menu bar built before or after.
TEST(Menus, AnItemGivenACheckStateIsCheckableCheckedOrNot)
{
    std::vector<Seen> log;
    static constexpr MenuItemTemplate items[] = {{"&Exact", 101}, {"E&xit", 100}};
    static constexpr PopupTemplate popups[] = {{"&Options", items}};
    const HMENU menu = LoadMenu(MenuTemplate{"TEST_CHECKS", popups});
    // Called before the window exists, so the menu bar is built from an item that already has a
    // check state. The return value is the state before the call.
    EXPECT_EQ(CheckMenuItem(menu, 101, MF_BYCOMMAND | MF_UNCHECKED), MF_UNCHECKED);
    TRecorder window(nullptr, log);
    window.Attr.Menu = menu;
    ASSERT_TRUE(window.Create());
    // Looks the action up by its text on each call and gives null if there is none, which is why
    // the first lookup is asserted before the result is used.
    auto action = [&](const char* text) -> QAction* {
        for (QAction* found : FindWindowRecord(window.HWindow)->Frame->findChildren<QAction*>())
            if (found->text() == text)
                return found;
        return nullptr;
    };
    ASSERT_NE(action("&Exact"), nullptr);
    EXPECT_TRUE(action("&Exact")->isCheckable());
    EXPECT_FALSE(action("&Exact")->isChecked());
    EXPECT_FALSE(action("E&xit")->isCheckable()) << "an item never given a check state";
    // This change comes with the menu bar already built and must reach its existing action too.
    CheckMenuItem(menu, 101, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_TRUE(action("&Exact")->isChecked());
    EXPECT_EQ(GetMenuState(menu, 101, MF_BYCOMMAND), MF_CHECKED);
}

TEST(Windows, AChildsFocusCaptureAndEnableState)
{
    std::vector<Seen> log;
    TRecorder parent(nullptr, log);
    TRecorder first(&parent, log);
    TRecorder second(&parent, log);
    ASSERT_TRUE(parent.Create());
    log.clear();

    SetFocus(first.HWindow);
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(second.HWindow), first.HWindow);
    EXPECT_EQ(GetFocus(), second.HWindow);
    std::vector<std::pair<HWND, uint16_t>> focusMessages;
    for (const Seen& seen : log)
        if (seen.Message == WM_SETFOCUS || seen.Message == WM_KILLFOCUS)
            focusMessages.emplace_back(seen.Window, seen.Message);
    // The window losing the focus is told before the one gaining it.
    const std::vector<std::pair<HWND, uint16_t>> expected = {
        {first.HWindow, WM_SETFOCUS}, {first.HWindow, WM_KILLFOCUS}, {second.HWindow, WM_SETFOCUS}};
    EXPECT_EQ(focusMessages, expected);

    SetCapture(first.HWindow);
    EXPECT_EQ(GetCapture(), first.HWindow);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), NoWindow);

    log.clear();
    EnableWindow(second.HWindow, false);
    EXPECT_FALSE(IsWindowEnabled(second.HWindow));
    EXPECT_TRUE(IsWindowEnabled(first.HWindow));
    EnableWindow(second.HWindow, false); // no change, no message
    EnableWindow(second.HWindow, true);
    const std::vector<Seen> enables = Matching(log, WM_ENABLE);
    // Three calls but two messages: wParam is 0 for the disabling and 1 for the enabling.
    ASSERT_EQ(enables.size(), 2u);
    EXPECT_EQ(enables[0].WParam, 0);
    EXPECT_EQ(enables[1].WParam, 1);
}

// The binding a template control's class does: the object is installed at the first message.
TWindow* PendingObject = nullptr;
// The exchange empties PendingObject, so an object is handed over once. The message is sent again
// because the object wasn't bound yet when it arrived; otherwise it would miss WM_CREATE and with
// it its set-up.
LRESULT BindingProcedure(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam)
{
    AttachWindowObject(window, std::exchange(PendingObject, nullptr));
    return SendMessage(window, message, wParam, lParam);
}

TEST(Windows, AClassProcedureCanBindAnObjectAtTheFirstMessage)
{
    std::vector<Seen> log;
    TRecorder parent(nullptr, log);
    ASSERT_TRUE(parent.Create());
    // Built without a parent, so that it isn't created as one of the parent's children; it gets
    // its handle from the window made below.
    TRecorder control(nullptr, log); // made for a template: no window of its own yet
    PendingObject = &control;
    ASSERT_TRUE(RegisterClass("TestBinding", {.Procedure = &BindingProcedure}));
    EXPECT_FALSE(RegisterClass("testbinding", {})) << "class names ignore case";
    log.clear();
    const HWND made = CreateWindow("TestBinding", "", WS_CHILD | WS_VISIBLE, 0, 1, 1, 10, 10, parent.HWindow, 5001, nullptr);
    ASSERT_NE(made, NoWindow);
    EXPECT_EQ(control.HWindow, made);
    EXPECT_EQ(control.Steps, std::vector<std::string>{"setup"}) << "WM_CREATE reached the bound object";
    // An unregistered class name gives NoWindow instead of a window.
    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_CHILD, 0, 0, 0, 1, 1, parent.HWindow, 1, nullptr), NoWindow);
    DestroyWindow(made);
}

}
