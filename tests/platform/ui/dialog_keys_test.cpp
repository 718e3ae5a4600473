/*
 * Types and clicks into a running form and checks where the focus goes, which result the run gives
 * and which commands reach the dialog. RunForm does the shared work: it queues the input for the
 * modal loop, runs the form and returns what has to survive it. The input itself must end the
 * dialog, with Escape, Enter or a click on a button, or the run would not return.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "tests/platform/ui/dialog_fixture.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

using form::TFormDialog;

// The surface is the control's own widget, which takes the clicks, while the frame below is the
// widget that the Alt sequences are sent to. Both helpers need a live handle.
QWidget* WidgetOf(HWND window) { return FindWindowRecord(window)->Surface.data(); }
QWidget* FrameOf(HWND window) { return FindWindowRecord(window)->Frame.data(); }

// Holds copies, because the dialog object is gone once the run has returned.
struct FormRun {
    int Result = 0;
    int CloseChecks = 0;
    std::vector<TMessage> Commands;
};

// Runs the form with `during` inside its loop; the keys in there end it.
FormRun RunForm(const std::function<void(HWND)>& during)
{
    FormRun run;
    auto dialog = std::make_unique<TFormDialog>(nullptr);
    dialog->Commands = &run.Commands;
    TFormDialog* running = dialog.get();
    WhenModalLoopRuns([&] {
        during(running->HWindow);
        // Read inside the loop, while the dialog object still exists.
        run.CloseChecks = running->CloseChecks;
    });
    run.Result = ExecDialog(std::move(dialog));
    return run;
}

TEST(DialogKeys, TabVisitsTheTabStopsInTemplateOrderAndArrowsStayInTheGroup)
{
    std::vector<int16_t> visited;
    bool radioChecked = false;
    bool otherCleared = false;
    int16_t afterArrowInEdit = 0;
    RunForm([&](HWND dialog) {
        // The first entry is the focus the dialog gave by itself, before any key.
        visited.push_back(GetWindowId(GetFocus()));
        // Six tab stops need six steps to come back to the name field, which gives seven entries
        // and shows the wrap.
        for (int step = 0; step < 6; ++step) {
            KeyPress(GetFocus(), Qt::Key_Tab);
            visited.push_back(GetWindowId(GetFocus()));
        }
        KeyPress(GetFocus(), Qt::Key_Backtab, Qt::ShiftModifier);
        visited.push_back(GetWindowId(GetFocus()));
        // The edit keeps its arrow keys.
        SetFocus(GetDlgItem(dialog, form::Name));
        KeyPress(GetFocus(), Qt::Key_Right);
        afterArrowInEdit = GetWindowId(GetFocus());
        // An arrow in the radio group moves to the next radio button and checks it.
        SetFocus(GetDlgItem(dialog, form::Hours12));
        // Checked beforehand so that the arrow can be seen to move the check and not only the
        // focus.
        CheckDlgButton(dialog, form::Hours12, 1);
        KeyPress(GetFocus(), Qt::Key_Right);
        visited.push_back(GetWindowId(GetFocus()));
        radioChecked = IsDlgButtonChecked(dialog, form::Hours24) == 1;
        otherCleared = IsDlgButtonChecked(dialog, form::Hours12) == 0;
        // Hours24 is the last of its group, so Down wraps back to Hours12 instead of going on to
        // the zone list.
        KeyPress(GetFocus(), Qt::Key_Down);
        visited.push_back(GetWindowId(GetFocus()));
        // Topmost is a group of its own: the arrow leaves the focus where it is.
        SetFocus(GetDlgItem(dialog, form::Topmost));
        KeyPress(GetFocus(), Qt::Key_Down);
        visited.push_back(GetWindowId(GetFocus()));
        KeyPress(GetFocus(), Qt::Key_Escape);
    });
    const std::vector<int16_t> expected = {
        form::Name, form::Topmost, form::Hours12, form::Zone, IDOK, IDCANCEL, form::Name, // wraps round
        IDCANCEL,                                                                       // Shift+Tab
        form::Hours24, form::Hours12,                                                   // arrows, wrapping in the group
        form::Topmost,
    };
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(afterArrowInEdit, form::Name);
    EXPECT_TRUE(radioChecked);
    EXPECT_TRUE(otherCleared);
}

TEST(DialogKeys, EnterPressesTheDefaultButtonOrTheFocusedOneAndEscapeCancels)
{
    struct Case {
        const char* Name;
        int16_t Focus;
        int Key;
        int ExpectedResult;
        int ExpectedCloseChecks;
    };
    // Only the OK path asks CanClose, hence one check for it and none for the two ways to cancel.
    // The edit field does not use Enter itself, so the key goes to the default button.
    const Case cases[] = {
        {"Enter in the edit field is OK, with the close check", form::Name, Qt::Key_Return, IDOK, 1},
        {"Enter on Cancel presses Cancel", IDCANCEL, Qt::Key_Enter, IDCANCEL, 0},
        {"Escape on a check box cancels without the check", form::Topmost, Qt::Key_Escape, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        const FormRun run = RunForm([&](HWND dialog) {
            SetFocus(GetDlgItem(dialog, c.Focus));
            KeyPress(GetFocus(), c.Key);
        });
        EXPECT_EQ(run.Result, c.ExpectedResult) << c.Name;
        EXPECT_EQ(run.CloseChecks, c.ExpectedCloseChecks) << c.Name;
    }
}

TEST(DialogKeys, AMnemonicTogglesItsCheckBoxFocusesAfterItsStaticAndClicksItsButton)
{
    uint16_t toggled = 0;
    int16_t focusedAfterLabel = 0;
    std::vector<TMessage> clicks;
    const FormRun run = RunForm([&](HWND dialog) {
        QWidget* frame = FrameOf(dialog);
        // The Alt sequences need an active window. On failure, Escape has to be pressed before
        // leaving, or the modal loop would go on running.
        if (!QTest::qWaitForWindowActive(frame)) {
            ADD_FAILURE() << "the dialog never became the active window";
            KeyPress(GetFocus(), Qt::Key_Escape);
            return;
        }
        // Starts away from both targets, so the later move to the name field can only come from
        // the mnemonic.
        SetFocus(GetDlgItem(dialog, IDCANCEL));
        QTest::keySequence(frame, QKeySequence(Qt::ALT | Qt::Key_T));
        // Checked before any timer runs: a key typed next must see the click done.
        toggled = IsDlgButtonChecked(dialog, form::Topmost);
        // The label cannot take the focus itself, so its mnemonic passes it to the item after it,
        // the edit field.
        QTest::keySequence(frame, QKeySequence(Qt::ALT | Qt::Key_N));
        RunUntilIdle();
        focusedAfterLabel = GetWindowId(GetFocus());
        QTest::keySequence(frame, QKeySequence(Qt::ALT | Qt::Key_C));
        RunUntilIdle();
    });
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(focusedAfterLabel, form::Name);
    EXPECT_EQ(run.Result, IDCANCEL) << "Alt+C clicked Cancel";
    ASSERT_FALSE(run.Commands.empty());
    // The toggle by Alt+T sends its command just as a mouse click does, and it is the first to
    // arrive.
    EXPECT_EQ(run.Commands.front().WParam, form::Topmost);
}

TEST(DialogKeys, AClickNotifiesTheDialogWithTheControlsIdHandleAndBnClicked)
{
    HWND topmost = NoWindow;
    const FormRun run = RunForm([&](HWND dialog) {
        topmost = GetDlgItem(dialog, form::Topmost);
        QTest::mouseClick(WidgetOf(topmost), Qt::LeftButton);
        QTest::mouseClick(WidgetOf(GetDlgItem(dialog, IDCANCEL)), Qt::LeftButton);
    });
    // One command per click, the second from the Cancel button that also ends the run.
    ASSERT_EQ(run.Commands.size(), 2u);
    EXPECT_EQ(run.Commands[0].Message, WM_COMMAND);
    EXPECT_EQ(run.Commands[0].WParam, form::Topmost);
    // LParam packs the control's handle with the notice code; the handle is only compared here, as
    // its window is already gone.
    EXPECT_EQ(run.Commands[0].LParam, MakeLParam(topmost, BN_CLICKED));
    EXPECT_EQ(run.Commands[1].WParam, IDCANCEL);
}

}
