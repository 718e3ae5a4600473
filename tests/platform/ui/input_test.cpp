/*
 * Drives windows with synthetic mouse, key and menu input and checks which messages arrive, in
 * what order and with what parameters. The recording window classes append what reaches their
 * default processing to the shared Log, which the tests then read by window or by index. A test
 * builds its window objects first and then a Shown, which creates and shows them and empties Log,
 * so that the checks see nothing from before the input. Focus movement, message boxes and the
 * minimised state are read back through the window functions and the harness's test services
 * instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <vector>

#include "tests/harness/window_harness.h"
#include "platform/ui/dialog/dialog_keyboard.h"
#include "platform/ui/window/menus.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/internal/native_window.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

struct Seen {
    HWND Window;
    uint16_t Message;
    WPARAM WParam;
    LPARAM LParam;
};

// Shared by the recording windows of a test, so entries of different windows stand in the order
// they arrived. It outlives a test; whoever needs exact counts must clear it first, as Shown does.
std::vector<Seen> Log;

// Keeps painting, sizing and focus traffic out of Log; without this filter the checks for exactly
// one entry would depend on unrelated messages.
bool IsInput(uint16_t message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK ||
           message == WM_MOUSEMOVE || message == WM_KEYDOWN || message == WM_KEYUP || message == WM_COMMAND;
}

// Records the input messages it gets; the class style decides about double-clicks.
class TInputWindow : public TWindow {
public:
    // The class name is kept as a view, so the text passed in must outlive the window; the tests
    // pass literals. The width of 50 leaves a sibling at X 60 clear of one at 0.
    TInputWindow(TWindow* parent, uint16_t classStyle, std::string_view className)
        : TWindow(parent), ClassStyle(classStyle), ClassName(className)
    {
        Attr.W = 50;
        Attr.H = 30;
    }
    std::string_view GetClassName() const override { return ClassName; }
    void GetWindowClass(WindowClassAttributes& attributes) const override
    {
        // The base fills in the whole structure first; setting the style before this call could
        // see it overwritten.
        TWindow::GetWindowClass(attributes);
        attributes.Style = ClassStyle;
    }

protected:
    void DefWndProc(TMessage& message) override
    {
        // Recorded before the base call, so that messages sent from within default processing
        // would come later in Log.
        if (IsInput(message.Message))
            Log.push_back({message.Receiver, message.Message, message.WParam, message.LParam});
        TWindow::DefWndProc(message);
    }

private:
    uint16_t ClassStyle;
    std::string_view ClassName;
};

// Mouse moves are left out so that a click sequence can be compared exactly, whether or not the
// pointer movement is reported too.
std::vector<uint16_t> MessagesOf(HWND window)
{
    std::vector<uint16_t> messages;
    for (const Seen& seen : Log)
        if (seen.Window == window && seen.Message != WM_MOUSEMOVE)
            messages.push_back(seen.Message);
    return messages;
}

struct Shown {
    explicit Shown(TWindow& window)
    {
        // Creating the top window also creates the children attached to it, so those must be
        // constructed before this. Log is cleared after the queue has run dry, since messages
        // still waiting would otherwise land among the test's own.
        window.Create();
        ShowWindow(window.HWindow, SW_SHOW);
        RunUntilIdle();
        Log.clear();
    }
};

TEST(MouseInput, ADoubleClickIsAMessageOnlyForADoubleClickClass)
{
    TWindow top(nullptr, "Top");
    top.Attr.W = 200;
    top.Attr.H = 100;
    TInputWindow plain(&top, CS_HREDRAW | CS_VREDRAW, "TestPlainInput");
    TInputWindow doubles(&top, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, "TestDoubleClickInput");
    doubles.Attr.X = 60;
    Shown shown(top);

    MouseDoubleClick(plain.HWindow, 3, 4);
    MouseDoubleClick(doubles.HWindow, 3, 4);
    EXPECT_EQ(MessagesOf(plain.HWindow), (std::vector<uint16_t>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(MessagesOf(doubles.HWindow),
              (std::vector<uint16_t>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    // The x coordinate is in the low word and y in the high word: (3, 4) gives 3 + 4 * 65536 =
    // 262147.
    EXPECT_EQ(Log.front().LParam, MakeLParam(3, 4)) << "client coordinates";
}

TEST(MouseInput, TheCaptureWindowGetsMovesInItsOwnSignedCoordinates)
{
    TWindow top(nullptr, "Top");
    top.Attr.W = 200;
    top.Attr.H = 100;
    TInputWindow left(&top, CS_HREDRAW, "TestCaptureLeft");
    TInputWindow right(&top, CS_HREDRAW, "TestCaptureRight");
    right.Attr.X = 60;
    Shown shown(top);

    SetCapture(right.HWindow);
    // The move is aimed at the left window but belongs to the capture holder. Right starts 60
    // further along, so x 5 becomes -55 there, while y stays 7.
    MouseMove(left.HWindow, 5, 7);
    ReleaseCapture();
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].Window, right.HWindow);
    // The word has to be read as signed: taken as unsigned, -55 would come out as 65481.
    EXPECT_EQ(LowSigned(Log[0].LParam), 5 - 60);
    EXPECT_EQ(HighSigned(Log[0].LParam), 7);
}

// Records the capture notices it gets.
class TCaptureWindow : public TWindow {
public:
    using TWindow::TWindow;

protected:
    void DefWndProc(TMessage& message) override
    {
        if (message.Message == WM_CAPTURECHANGED)
            Log.push_back({message.Receiver, message.Message, message.WParam, message.LParam});
        TWindow::DefWndProc(message);
    }
};

TEST(MouseInput, TheWindowThatLosesTheCaptureIsTold)
{
    TWindow top(nullptr, "Top");
    top.Attr.W = 200;
    top.Attr.H = 100;
    TCaptureWindow left(&top);
    TCaptureWindow right(&top);
    right.Attr.X = 60;
    Shown shown(top);

    SetCapture(left.HWindow);
    SetCapture(left.HWindow);  // already its own: no notice
    SetCapture(right.HWindow); // taken away: left is told who has it now
    ReleaseCapture();          // ended: right is told nobody has it
    ReleaseCapture();          // nobody had it: no notice
    ASSERT_EQ(Log.size(), 2u);
    EXPECT_EQ(Log[0].Window, left.HWindow);
    EXPECT_EQ(Log[0].Message, WM_CAPTURECHANGED);
    // The low word carries the handle of the window that takes the capture over; it is 0 when the
    // capture simply ends, as in the second entry.
    EXPECT_EQ(Log[0].LParam, MakeLParam(right.HWindow, 0));
    EXPECT_EQ(Log[1].Window, right.HWindow);
    EXPECT_EQ(Log[1].LParam, 0);
    EXPECT_EQ(GetCapture(), NoWindow);
}

TEST(KeyInput, AutoRepeatGivesRepeatedKeyDownsAndOneKeyUp)
{
    TInputWindow window(nullptr, CS_HREDRAW, "TestKeys");
    Shown shown(window);
    KeyPress(window.HWindow, Qt::Key_Space);
    KeyPress(window.HWindow, Qt::Key_Space, Qt::NoModifier, KeyRepeat::AutoRepeat);
    KeyPress(window.HWindow, Qt::Key_Space, Qt::NoModifier, KeyRepeat::AutoRepeat);
    // Qt reports auto-repeat as release and press pairs; the releases are not key-ups.
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QString(), true);
    // Sent straight to the window's surface widget, because this release must carry the
    // auto-repeat flag. sendEvent returns after delivery, so an event on the stack is enough.
    QCoreApplication::sendEvent(FindWindowRecord(window.HWindow)->Surface, &repeatedRelease);
    KeyRelease(window.HWindow, Qt::Key_Space);
    EXPECT_EQ(MessagesOf(window.HWindow), (std::vector<uint16_t>{WM_KEYDOWN, WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP}));
    for (const Seen& seen : Log)
        EXPECT_EQ(seen.WParam, VK_SPACE);
    // The bit tells a repeat from a first press: clear in the first key-down, set in the second.
    EXPECT_EQ(Log[0].LParam & KeyWasDownBit, 0);
    EXPECT_NE(Log[1].LParam & KeyWasDownBit, 0);
}

TEST(KeyInput, KeysMapToVirtualKeyCodes)
{
    TInputWindow window(nullptr, CS_HREDRAW, "TestKeyCodes");
    Shown shown(window);
    const std::pair<int, WPARAM> keys[] = {{Qt::Key_Space, VK_SPACE}, {Qt::Key_Return, VK_RETURN},
                                           {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Left, VK_LEFT},
                                           {Qt::Key_Down, VK_DOWN},     {Qt::Key_T, 'T'},
                                           {Qt::Key_7, '7'}};
    for (const auto& [qtKey, virtualKey] : keys) {
        // Emptied for each key, so that the size check shows that one press gives exactly one
        // recorded message.
        Log.clear();
        KeyPress(window.HWindow, qtKey);
        ASSERT_EQ(Log.size(), 1u) << qtKey;
        EXPECT_EQ(Log[0].WParam, virtualKey) << qtKey;
    }
}

TEST(DialogKeyboard, TabMovesAmongTabStopsInCreationOrderAndArrowsStayInTheGroup)
{
    TWindow top(nullptr, "Top");
    top.Attr.W = 300;
    top.Attr.H = 100;
    // a: tab stop, group start; b: no tab stop, same group; c: tab stop, group start; d: hidden tab stop.
    TInputWindow a(&top, CS_HREDRAW, "TestTabA");
    TInputWindow b(&top, CS_HREDRAW, "TestTabB");
    TInputWindow c(&top, CS_HREDRAW, "TestTabC");
    TInputWindow d(&top, CS_HREDRAW, "TestTabD");
    // Adding to the style keeps what the constructor set. The style of d is assigned instead,
    // without WS_VISIBLE, which is what hides it.
    a.Attr.Style |= WS_TABSTOP | WS_GROUP;
    c.Attr.Style |= WS_TABSTOP | WS_GROUP;
    d.Attr.Style = WS_CHILD | WS_TABSTOP | WS_GROUP;
    Shown shown(top);
    EnableDialogKeyboard(top.HWindow);

    SetFocus(a.HWindow);
    // The steps form a chain, each starting from the focus the one before left: a, c, a, c, c, a,
    // b, a. Moving or removing a row changes what the later ones should expect.
    struct Step {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        HWND Expected;
        const char* Why;
    };
    const Step steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, c.HWindow, "skips the non-tab-stop"},
        {Qt::Key_Tab, Qt::NoModifier, a.HWindow, "wraps past the hidden one"},
        {Qt::Key_Backtab, Qt::ShiftModifier, c.HWindow, "Shift+Tab goes back"},
        {Qt::Key_Right, Qt::NoModifier, c.HWindow, "c is alone in its group"},
        {Qt::Key_Tab, Qt::NoModifier, a.HWindow, ""},
        {Qt::Key_Right, Qt::NoModifier, b.HWindow, "arrows reach group members without a tab stop"},
        {Qt::Key_Down, Qt::NoModifier, a.HWindow, "and wrap within the group"},
    };
    for (const Step& step : steps) {
        KeyPress(GetFocus(), step.Key, step.Modifiers);
        EXPECT_EQ(GetFocus(), step.Expected) << step.Why;
    }
    // The last step left the focus on a. Clearing here makes the space key the sole entry, which
    // shows that keys without a dialog meaning are passed on.
    Log.clear();
    KeyPress(GetFocus(), Qt::Key_Space);
    ASSERT_EQ(Log.size(), 1u) << "other keys reach the focus window";
    EXPECT_EQ(Log[0].Window, a.HWindow);
}

TEST(Menus, AnItemPostsItsCommandAndModifyMenuChangesItsText)
{
    static constexpr MenuItemTemplate fileItems[] = {{"E&xit", 100}};
    static constexpr MenuItemTemplate optionItems[] = {{"Hide &Button Bar", 101}, MenuSeparator, {"&Configuration...", 102}};
    static constexpr PopupTemplate popups[] = {{"&File", fileItems}, {"&Options", optionItems}};
    TInputWindow window(nullptr, CS_HREDRAW, "TestMenuWindow");
    // The menu is set before Shown creates the window, so that the frame is built with its menu
    // bar.
    window.Attr.Menu = LoadMenu(MenuTemplate{"TEST_MENU", popups});
    ASSERT_NE(window.Attr.Menu, 0);
    Shown shown(window);

    // The cast checks nothing at run time; it relies on this window's frame being a FrameWindow.
    auto* frame = static_cast<FrameWindow*>(FindWindowRecord(window.HWindow)->Frame.data());
    ASSERT_NE(frame->MenuBarWidget(), nullptr);
    QList<QAction*> popupActions = frame->MenuBarWidget()->actions();
    ASSERT_EQ(popupActions.size(), 2);
    EXPECT_EQ(popupActions[1]->text(), "&Options");
    QList<QAction*> items = popupActions[1]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());

    // The item is found by its command, 101. The QAction fetched earlier shows the new text, so
    // the item is changed in place and not replaced.
    EXPECT_TRUE(ModifyMenu(window.Attr.Menu, 101, MF_BYCOMMAND | MF_STRING, 101, "Show &ButtonBar"));
    EXPECT_EQ(items[0]->text(), "Show &ButtonBar");
    EXPECT_EQ(GetMenuString(window.Attr.Menu, 101), "Show &ButtonBar");
    // No item has the command 999, which makes the call report failure.
    EXPECT_FALSE(ModifyMenu(window.Attr.Menu, 999, MF_BYCOMMAND | MF_STRING, 999, "x"));

    // Triggering only queues the command, so Log stays empty until the queue runs. An lParam of 0
    // marks a menu command, as opposed to a child's notification.
    items[2]->trigger();
    EXPECT_TRUE(Log.empty()) << "the command is posted";
    RunUntilIdle();
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].Message, WM_COMMAND);
    EXPECT_EQ(Log[0].WParam, 102);
    EXPECT_EQ(Log[0].LParam, 0);
}

TEST(Boxes, MessageBoxesAndBeepsGoThroughTheServices)
{
    // The recorded calls outlive a test, so they are cleared before counting; the beeps below are
    // compared with the count taken beforehand instead.
    TestMessageBoxes().Calls.clear();
    EXPECT_EQ(MessageBox(NoWindow, "Too many internal timers in use.", "Meridex Timer Error", MB_OK | MB_ICONHAND), IDOK);
    ASSERT_EQ(TestMessageBoxes().Calls.size(), 1u);
    EXPECT_EQ(TestMessageBoxes().Calls[0].Title, "Meridex Timer Error");
    // MB_OK is 0, so combining it with MB_ICONHAND leaves just the icon's value.
    EXPECT_EQ(TestMessageBoxes().Calls[0].Style, MB_ICONHAND);
    const size_t beeps = TestBeeper().Types.size();
    MessageBeep(MB_OK);
    EXPECT_EQ(TestBeeper().Types.size(), beeps + 1);
}

}

namespace {

class TSizeWatcher : public TWindow {
public:
    using TWindow::TWindow;
    // Filled from creation on and not cleared by the test, so the expected two entries also say
    // that creating and first showing the window record no size message.
    std::vector<WPARAM> Sizes;

protected:
    void DefWndProc(TMessage& message) override
    {
        if (message.Message == WM_SIZE)
            Sizes.push_back(message.WParam);
        TWindow::DefWndProc(message);
    }
};

TEST(WindowState, MinimisingAndRestoringAreSizeMessagesAndIconicFollows)
{
    TSizeWatcher window(nullptr, "Watcher");
    window.Attr.W = 100;
    window.Attr.H = 80;
    ASSERT_TRUE(window.Create());
    ShowWindow(window.HWindow, SW_SHOW);
    RunUntilIdle();
    ShowWindow(window.HWindow, SW_MINIMIZE);
    // The queue is run dry after each change of state, so that the window's state has settled
    // before IsIconic reads it.
    RunUntilIdle();
    EXPECT_TRUE(IsIconic(window.HWindow));
    ShowWindow(window.HWindow, SW_RESTORE);
    RunUntilIdle();
    EXPECT_FALSE(IsIconic(window.HWindow));
    EXPECT_EQ(window.Sizes, (std::vector<WPARAM>{SIZE_MINIMIZED, SIZE_RESTORED}));
}

}
