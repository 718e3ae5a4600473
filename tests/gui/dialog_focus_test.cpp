// Where the keyboard goes after each dialog of the main window: back to the control that had
// the focus when the dialog opened, after OK and after Cancel alike, so that a keyboard user
// (and a screen reader) goes on where they were; after the empty-name warning, to the name field.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QAccessible>

#include <functional>
#include <string>

#include "app/clock_window.h"
#include "controls/bit_button.h"
#include "tests/doubles/fake_clock_setter.h"
#include "tests/gui/options_dialog_driving.h"
#include "tests/harness/screen_reader_listening.h"
#include "platform/ui/window/messaging.h"
#include "resources/menu_resource.h"

namespace {

class DialogFocusTest : public ClockWindowTest {
protected:
    HWND BarButton(int row) const { return Probe(*Window).Button(row)->HWindow; }

    // Opens the dialog `open` opens with the focus on `focus`, ends it with `key`, and gives
    // the focus then.
    HWND FocusAfter(HWND focus, const std::function<void()>& open, int key)
    {
        SetFocus(focus);
        bool ran = false;
        WithNextDialog([&](HWND dialog) {
            ran = true;
            EXPECT_NE(TopLevelOf(GetFocus()), Handle()) << "the dialog has the focus while it runs";
            KeyPress(GetFocus() != NoWindow ? GetFocus() : dialog, key);
        });
        open();
        RunUntilIdle();
        EXPECT_TRUE(ran);
        return GetFocus();
    }

    void Command(uint16_t id) { SendMessage(Handle(), WM_COMMAND, id, 0); }
};

TEST_F(DialogFocusTest, EveryDialogGivesTheFocusBackToTheBarButtonThatHadIt)
{
    LayDownFiles();
    Start();
    FakeClockSetter setter{&Clock};
    ScopedServices setterGuard{{.ClockSetter = &setter}};
    struct Case {
        const char* Dialog;
        int Row;                      // the bar button with the focus
        std::function<void()> Open;
    };
    const Case cases[] = {
        {"configuration", 1, [this] { Command(CM_CONFIGURATION); }},
        {"location of row 3", 3, [this] { Window->SelectLocation(3); }},
        {"location of row 6, by its button", 6,
         [this] { SendMessage(Handle(), WM_COMMAND, RowButtonId(6), MakeLParam(BarButton(6), 0)); }},
        {"set time", 2, [this] { Command(CM_SET_SYSTEM_TIME); }},
        {"About", 5, [this] { Command(CM_ABOUT); }},
    };
    for (const Case& c : cases)
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(c.Dialog) + (key == Qt::Key_Return ? ", OK" : ", Cancel"));
            EXPECT_EQ(FocusAfter(BarButton(c.Row), c.Open, key), BarButton(c.Row));
        }
}

TEST_F(DialogFocusTest, WithNoControlFocusedTheMainWindowGetsTheFocusBack)
{
    LayDownFiles();
    Start();
    EXPECT_EQ(FocusAfter(Handle(), [this] { Command(CM_ABOUT); }, Qt::Key_Return), Handle());
    EXPECT_EQ(FocusAfter(NoWindow, [this] { Command(CM_CONFIGURATION); }, Qt::Key_Escape), Handle())
        << "the keyboard is never left nowhere";
}

TEST_F(DialogFocusTest, AfterTheEmptyNameWarningTheNameFieldHasTheFocus)
{
    LayDownFiles();
    Start();
    HWND focusAfterWarning = NoWindow, nameField = NoWindow;
    bool warned = false;
    WithNextDialog([&](HWND dialog) {
        nameField = GetDlgItem(dialog, 1003);
        ClearField(dialog, 1003);
        if (IsDlgButtonChecked(dialog, 1004) != 1)
            Click(dialog, 1004);
        SetFocus(GetDlgItem(dialog, IDOK));
        WithNextDialog([&](HWND warning) {
            warned = GetWindowText(GetDlgItem(warning, 1001)) == "CUSTOM NAME WARNING:  Meridex";
            KeyPress(GetFocus(), Qt::Key_Return);
        });
        KeyPress(GetFocus(), Qt::Key_Return); // OK: refused with the warning
        RunUntilIdle();
        focusAfterWarning = GetFocus();
        KeyPress(GetFocus(), Qt::Key_Escape);
    });
    Window->SelectLocation(2);
    RunUntilIdle();
    EXPECT_TRUE(warned);
    EXPECT_EQ(focusAfterWarning, nameField);
}

}

namespace {

// Ctrl+1 .. Ctrl+6 open the rows' dialogs as the bar's buttons do, with the bar shown or hidden,
// wherever the main window's focus is; Ctrl+7 and a plain digit open nothing.
TEST_F(DialogFocusTest, CtrlAndARowNumberOpensThatRowsDialogWithOrWithoutTheBar)
{
    LayDownFiles();
    Start();
    auto opened = [this](int qtKey, Qt::KeyboardModifiers modifiers) {
        std::string title;
        WithNextDialog([&](HWND dialog) {
            title = GetDlgItemText(dialog, 1001);
            KeyPress(GetFocus(), Qt::Key_Escape);
        });
        KeyPress(GetFocus() != NoWindow ? GetFocus() : Handle(), qtKey, modifiers);
        RunUntilIdle();
        if (title.empty())
            WhenModalLoopRuns([] {}); // nothing opened: the armed reader is not left for later tests
        return title;
    };
    SetFocus(BarButton(1));
    EXPECT_EQ(opened(Qt::Key_3, Qt::ControlModifier), "Display Field 3");
    EXPECT_EQ(GetFocus(), BarButton(1)) << "the focus back where it was";
    SetFocus(Handle());
    EXPECT_EQ(opened(Qt::Key_5, Qt::ControlModifier), "Display Field 5");
    Command(CM_TOGGLE_BUTTON_BAR);
    RunUntilIdle();
    SetFocus(Handle());
    EXPECT_EQ(opened(Qt::Key_6, Qt::ControlModifier), "Display Field 6");
    EXPECT_EQ(opened(Qt::Key_7, Qt::ControlModifier), "");
    EXPECT_EQ(opened(Qt::Key_2, Qt::NoModifier), "");
}

// The window itself has the focus as it starts, and a reader hears its first row focused; Up
// and Down move the reader among the rows and the bottom line while the window holds the focus.
// On a bar button they are the bar's, as before, and leave the reader's row where it was.
TEST_F(DialogFocusTest, TheWindowStartsWithTheFocusAndUpAndDownMoveAReaderAmongItsRows)
{
    ScreenReaderListening listening;
    LayDownFiles();
    Start();
    EXPECT_EQ(GetFocus(), Handle());
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(WidgetOf(Handle()));
    ASSERT_NE(client, nullptr);
    const auto focusedText = [&] {
        QAccessibleInterface* focused = client->focusChild();
        return focused ? focused->text(QAccessible::Name).toStdString() : std::string();
    };
    const std::vector<AccessibleItem> items = AccessibleItems(Handle());
    ASSERT_EQ(items.size(), 7u) << "six rows and the bottom line";
    EXPECT_EQ(focusedText(), items[0].Text);
    const struct {
        int Key;
        std::size_t Item;
    } steps[] = {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const auto& step : steps) {
        KeyPress(Handle(), step.Key);
        EXPECT_EQ(focusedText(), items[step.Item].Text) << "after key " << step.Key;
    }
    for (int i = 0; i < 8; ++i)
        KeyPress(Handle(), Qt::Key_Down);
    EXPECT_EQ(focusedText(), items[6].Text) << "Down stops at the bottom line";
    EXPECT_EQ(GetFocus(), Handle());

    SetFocus(BarButton(1));
    KeyPress(BarButton(1), Qt::Key_Down);
    EXPECT_EQ(TopLevelOf(GetFocus()), Handle());
    EXPECT_NE(GetFocus(), Handle()) << "on the bar an arrow is the bar's: it leaves the focus there";
    EXPECT_NE(focusedText(), items[6].Text) << "the row reads as focused while a button has the focus";
    SetFocus(Handle());
    EXPECT_EQ(focusedText(), items[6].Text) << "the reader's row is kept while a button had the focus";
}

}
