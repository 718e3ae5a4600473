// The three settings dialogs by keyboard, as a user who cannot use the mouse sees them: the
// focus drawn at every Tab stop, the default look on the push button Enter would press, radio
// groups under the arrow keys and Tab, the dropped lists' heights, the arrows for a screen
// reader, and a frame that cannot be minimised.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "dialogs/message_dialog.h"
#include "dialogs/options_dialog.h"
#include "resources/dialog_templates_message.h"
#include "resources/dialog_templates_options.h"
#include "resources/dialog_templates_set_time.h"
#include "tests/doubles/recording_help_engine.h"
#include "dialogs/options_records.h"
#include "dialogs/set_time_dialog.h"
#include "tests/harness/stand_in_main_window.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/core/help_file.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_creation.h"

namespace {

// The tests here open one settings dialog at a time through RunDialog, which arms a callback for
// the next dialog and then runs that dialog modally until the callback ends it. Inside the
// callback a test sends keys or messages and stores what it finds in locals of the test. Most
// expectations are checked after the dialog has closed, against tables of control ids. A main
// window made at the top of each test owns the dialogs. The message dialogs take the same path,
// but through ShowMessageDialog.
enum class Which { Configuration, Location, SetTime };

// What a dialog starts from. Both records begin zeroed, so no radio button is set until a test
// sets its flag. The loops make a new one for each case so that no flag carries over. The set time
// dialog takes nothing from it.
struct DialogRun {
    ConfigurationRecord Configuration{};
    LocationRecord Location{};
};

// Runs one of the dialogs over `main` with `inside` in its loop; `inside` must end it.
void RunDialog(MainWindow& main, Which which, DialogRun& run, const std::function<void(HWND)>& inside)
{
    // Armed before the dialog exists, because ExecDialog below returns only once the dialog has
    // ended; code placed after that call would find no dialog to drive. Pending events run first,
    // so that `inside` meets a dialog that has settled.
    WithNextDialog([&](HWND dialog) {
        RunUntilIdle();
        inside(dialog);
    });
    std::unique_ptr<TDialog> dialog;
    switch (which) {
    case Which::Configuration: {
        auto options = std::make_unique<TOptionsDialog>(&main.window, ConfigurationDialogTemplate, OptionsMode::Configuration, 0);
        // The record has to be in place before ExecDialog, as the state the dialog opens with
        // comes from it. The flags a test set in `run` decide which radio button is checked.
        options->TransferBuffer = run.Configuration;
        dialog = std::move(options);
        break;
    }
    case Which::Location: {
        auto options = std::make_unique<TOptionsDialog>(&main.window, InternationalDialogTemplate, OptionsMode::Location, 0);
        options->TransferBuffer = run.Location;
        dialog = std::move(options);
        break;
    }
    case Which::SetTime:
        // Opens at 9:30, the time from which the arrow test counts its steps.
        dialog = std::make_unique<TSetTimeDialog>(&main.window, SetTimeDialogTemplate, 12, 9, 30);
        break;
    }
    ExecDialog(std::move(dialog));
}

// Draws the whole frame with the controls in it, so a focus mark on any of them makes two images
// differ.
QImage FrameImage(HWND dialog) { return FindWindowRecord(dialog)->Frame->grab().toImage(); }

// The push buttons that look like the default button now, by id.
std::vector<int16_t> DefaultLooking(HWND dialog)
{
    // Not every dialog has all three buttons. An id that is missing gives a null pointer, which
    // the cast passes on as null, and the id is skipped. More than one default button would give a
    // longer list and fail the comparison with a single id.
    std::vector<int16_t> ids;
    for (int16_t id : {int16_t{IDOK}, int16_t{IDCANCEL}, int16_t{2000}})
        if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(dialog, id) ? WidgetOf(GetDlgItem(dialog, id)) : nullptr))
            if (button->isDefault())
                ids.push_back(id);
    return ids;
}

TEST(DialogKeyboard, EveryTabStopShowsTheFocusAndTheDefaultLookFollowsIt)
{
    MainWindow main;
    struct Case {
        const char* Name;
        Which Dialog;
        std::vector<int16_t> TabStops; // from the first, in Tab order
    };
    // A radio group is one Tab stop, at its checked button. That is why 1006 stands here without
    // 1007 in the configuration dialog, and without 1007 to 1009 in the location dialog.
    const Case cases[] = {
        {"configuration", Which::Configuration, {1001, 1002, 1003, 1004, 1006, 2000, IDOK, IDCANCEL}},
        {"location", Which::Location, {1002, 1003, 1004, 1006, IDOK, IDCANCEL}}, // 1005 is disabled
        {"set time", Which::SetTime, {5001, 5002, 5003, 5004, IDOK, IDCANCEL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogRun run;
        // Flag 4 checks 1006 and flag 5 would check 1007. The Tab order listed above holds only
        // with 1006 checked.
        SetRecordFlag(run.Configuration, 0, 4, 1); // 12-hour clock
        // The colour flags lie behind the title and the custom name in the record, and index 2
        // among them is button 1006.
        SetRecordFlag(run.Location, TitleLineSize + CustomNameFieldSize, 2, 1); // black
        std::vector<int16_t> visited;
        std::vector<QImage> images;
        std::vector<std::vector<int16_t>> defaults;
        std::vector<QImage> okButton; // OK as it looks at each stop
        RunDialog(main, c.Dialog, run, [&](HWND dialog) {
            for (std::size_t stop = 0; stop < c.TabStops.size(); ++stop) {
                // No Tab is sent before the first stop, so the first entry also checks where the
                // dialog puts the focus as it opens.
                if (stop > 0)
                    KeyPress(GetFocus(), Qt::Key_Tab);
                RunUntilIdle();
                // The four lists grow together, one entry a stop, so one index means the same
                // moment in all of them.
                visited.push_back(GetWindowId(GetFocus()));
                images.push_back(FrameImage(dialog));
                defaults.push_back(DefaultLooking(dialog));
                okButton.push_back(WidgetOf(GetDlgItem(dialog, IDOK))->grab().toImage());
            }
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(visited, c.TabStops);
        // Each pair is compared, not just neighbours: two stops far apart that both show no focus
        // would look alike. Eight stops make 28 pairs, six make 15.
        for (std::size_t a = 0; a < images.size(); ++a)
            for (std::size_t b = a + 1; b < images.size(); ++b)
                EXPECT_NE(images[a], images[b]) << "the dialog looks the same with the focus on " << visited[a]
                                                << " and on " << visited[b];
        for (std::size_t stop = 0; stop < visited.size(); ++stop) {
            // A push button with the focus takes the default look itself; any other control leaves
            // it to OK. With the focus on 1003 the list must be just IDOK, on HELP (2000) just
            // 2000, on CANCEL just IDCANCEL.
            const bool onPushButton = visited[stop] == IDOK || visited[stop] == IDCANCEL || visited[stop] == 2000;
            const std::vector<int16_t> expected{onPushButton ? visited[stop] : int16_t{IDOK}};
            EXPECT_EQ(defaults[stop], expected) << "focus on " << visited[stop];
            // OK has the default look with the focus and while a control that is no push button
            // has it; the focus itself still shows on it.
            const auto okStop = static_cast<std::size_t>(std::find(visited.begin(), visited.end(), IDOK) - visited.begin());
            // If the focus never reached OK, the search gives the size of the list, and this test
            // keeps that from being used as an index.
            if (!onPushButton && okStop < okButton.size()) {
                EXPECT_NE(okButton[stop], okButton[okStop])
                    << "OK looks the same with the focus and with the focus on " << visited[stop];
            }
        }
    }
}

TEST(DialogKeyboard, ArrowsCheckTheRadioButtonTheyLandOnAndTabLandsOnTheCheckedOne)
{
    MainWindow main;
    constexpr std::size_t ColorsOffset = TitleLineSize + CustomNameFieldSize;
    struct Case {
        const char* Name;
        Which Dialog;
        int16_t CheckedAtOpening;
        int16_t Focus;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int16_t ExpectedFocus;
        int16_t ExpectedChecked; // of the group's radio buttons, the one checked afterwards
    };
    // The radio buttons and the push buttons after them form one ring for the arrow keys. Up from
    // HELP therefore reaches 1007, and Left from 1006 goes round to CANCEL. Landing on a radio
    // button checks it; landing on a push button leaves the checked one as it was.
    const Case cases[] = {
        {"Tab from the check box before lands on the checked 24-hour button", Which::Configuration, 1007, 1004,
         Qt::Key_Tab, Qt::NoModifier, 1007, 1007},
        {"Shift+Tab from HELP lands on the checked 24-hour button", Which::Configuration, 1007, 2000, Qt::Key_Backtab,
         Qt::ShiftModifier, 1007, 1007},
        {"Tab lands on the 12-hour button when it is the checked one", Which::Configuration, 1006, 1004, Qt::Key_Tab,
         Qt::NoModifier, 1006, 1006},
        {"Up from HELP, in the radio buttons' group, checks 24-hour", Which::Configuration, 1006, 2000, Qt::Key_Up,
         Qt::NoModifier, 1007, 1007},
        {"Right on 12-hour checks 24-hour", Which::Configuration, 1006, 1006, Qt::Key_Right, Qt::NoModifier, 1007,
         1007},
        {"Left on 12-hour wraps to CANCEL and leaves 12-hour checked", Which::Configuration, 1006, 1006, Qt::Key_Left,
         Qt::NoModifier, IDCANCEL, 1006},
        {"Up from OK checks Blue", Which::Location, 1006, IDOK, Qt::Key_Up, Qt::NoModifier, 1009, 1009},
        {"Down from CANCEL wraps to Black and checks it", Which::Location, 1008, IDCANCEL, Qt::Key_Down,
         Qt::NoModifier, 1006, 1006},
        {"Tab from the custom-name box lands on the checked Red", Which::Location, 1008, 1004, Qt::Key_Tab,
         Qt::NoModifier, 1008, 1008},
        {"Down in the check boxes passes over the group box to the list", Which::Configuration, 1006, 1003,
         Qt::Key_Down, Qt::NoModifier, 1001, 1006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogRun run;
        // Turns the button's id into its flag: 1006 is flag 4 and 1007 flag 5 in the configuration
        // record. For the location dialog it is 2 plus the distance from 1006, so Red, 1008, is
        // flag 4 of the colours.
        if (c.Dialog == Which::Configuration)
            SetRecordFlag(run.Configuration, 0, c.CheckedAtOpening == 1006 ? 4 : 5, 1);
        else
            SetRecordFlag(run.Location, ColorsOffset, static_cast<std::size_t>(2 + c.CheckedAtOpening - 1006), 1);
        const std::vector<int16_t> radios = c.Dialog == Which::Configuration ? std::vector<int16_t>{1006, 1007}
                                                                             : std::vector<int16_t>{1006, 1007, 1008, 1009};
        int16_t focus = 0;
        std::vector<int16_t> checked;
        RunDialog(main, c.Dialog, run, [&](HWND dialog) {
            // The focus is placed directly, so each case tests one key press and does not depend
            // on the way there.
            SetFocus(GetDlgItem(dialog, c.Focus));
            KeyPress(GetFocus(), c.Key, c.Modifiers);
            RunUntilIdle();
            focus = GetWindowId(GetFocus());
            // Gathers all the checked buttons of the group, so that two checked at once, or none,
            // fails the comparison below as surely as the wrong one.
            for (int16_t radio : radios)
                if (IsDlgButtonChecked(dialog, radio))
                    checked.push_back(radio);
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(focus, c.ExpectedFocus);
        EXPECT_EQ(checked, std::vector<int16_t>{c.ExpectedChecked});
    }
}

TEST(DialogKeyboard, F1OpensTheHelpTopicOfTheDialogWhereverTheFocusIs)
{
    MainWindow main;
    RecordingHelpEngine help;
    // Puts the recorder in the place of the help service until the test ends. It is declared after
    // the recorder and so goes first, never leaving the service pointing at a destroyed object.
    ScopedServices fake({.Help = &help});
    struct Case {
        Which Dialog;
        int16_t Focus;
        uint32_t Context;
    };
    const Case cases[] = {
        {Which::Configuration, 1002, 101}, {Which::Configuration, IDOK, 101}, {Which::Location, 1003, 20},
        {Which::Location, 1002, 20},       {Which::SetTime, 5003, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Focus);
        help.Calls.clear();
        DialogRun run;
        HWND helped = NoWindow;
        bool stillOpen = false;
        RunDialog(main, c.Dialog, run, [&](HWND dialog) {
            // The handle is kept because the expected call names the dialog as the window that
            // asked for help.
            helped = dialog;
            SetFocus(GetDlgItem(dialog, c.Focus));
            KeyPress(GetFocus(), Qt::Key_F1);
            RunUntilIdle();
            // Asked before the cancel message, which closes the dialog anyway; afterwards the
            // answer would say nothing about F1.
            stillOpen = IsWindow(dialog);
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        // Compares the whole list of calls, so a topic opened twice fails too.
        EXPECT_EQ(help.Calls, (std::vector<RecordingHelpEngine::Call>{{helped, std::string(HelpFileName), HelpCommand::Context, c.Context}}));
        EXPECT_TRUE(stillOpen);
    }
    // F1 in an open list closes the list and opens the dialog's page.
    for (const Case& c : {Case{Which::Configuration, 1001, 101}, Case{Which::Location, 1002, 20}}) {
        SCOPED_TRACE(c.Focus);
        help.Calls.clear();
        DialogRun run;
        HWND helped = NoWindow;
        bool closed = false;
        RunDialog(main, c.Dialog, run, [&](HWND dialog) {
            helped = dialog;
            auto* list = static_cast<QComboBox*>(FindWindowRecord(GetDlgItem(dialog, c.Focus))->Surface.data());
            SetFocus(GetDlgItem(dialog, c.Focus));
            list->showPopup();
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            // The key goes straight to the list's view, since that is the widget showing while the
            // list is open, not the closed box.
            QApplication::sendEvent(list->view(), &f1);
            RunUntilIdle();
            // Read while the dialog is still open: closing it would hide the list too.
            closed = !list->view()->isVisible();
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(help.Calls, (std::vector<RecordingHelpEngine::Call>{{helped, std::string(HelpFileName), HelpCommand::Context, c.Context}}));
        EXPECT_TRUE(closed) << "the list closed";
    }
    // The message dialogs: a notice opens the page about problems, the About box the contents.
    struct MessageCase {
        const DialogTemplate& Template;
        HelpCommand Command;
        uint32_t Context;
    };
    for (const MessageCase& c : {MessageCase{MessageDialogTemplate, HelpCommand::Context, 60},
                                 MessageCase{AboutDialogTemplate, HelpCommand::Contents, 0}}) {
        SCOPED_TRACE(c.Template.Name);
        help.Calls.clear();
        HWND helped = NoWindow;
        // ShowMessageDialog runs its own modal loop, so the callback must be armed before it, as
        // in RunDialog. These dialogs are ended with OK.
        WithNextDialog([&](HWND dialog) {
            helped = dialog;
            KeyPress(GetFocus(), Qt::Key_F1);
            RunUntilIdle();
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        const std::string_view lines[] = {"one", "two", "three", "four", "five"};
        ShowMessageDialog(&main.window, c.Template, lines);
        EXPECT_EQ(help.Calls, (std::vector<RecordingHelpEngine::Call>{{helped, std::string(HelpFileName), c.Command, c.Context}}));
    }
}

TEST(DialogKeyboard, AltHMovesBetweenTheTwoControlsThatShareTheLetterWithoutActing)
{
    MainWindow main;
    RecordingHelpEngine help;
    ScopedServices fake({.Help = &help});
    DialogRun run;
    std::vector<int16_t> focus;
    // Starts at 1, so the 0 expected at the end can come only from reading the box.
    uint16_t halfHour = 1;
    RunDialog(main, Which::Configuration, run, [&](HWND dialog) {
        QWidget* frame = FindWindowRecord(dialog)->Frame.data();
        // Qt matches shortcuts against the active window, so Alt+H would do nothing in an inactive
        // one. The failure is recorded without leaving the callback, because the cancel message
        // below must still be sent to end the dialog.
        if (!QTest::qWaitForWindowActive(frame)) {
            ADD_FAILURE() << "the dialog never became the active window";
        } else {
            for (int press = 0; press < 3; ++press) {
                QTest::keySequence(frame, QKeySequence(Qt::ALT | Qt::Key_H));
                // Lets the effects of the key play out before the focus is read.
                RunFor(150);
                focus.push_back(GetWindowId(GetFocus()));
            }
        }
        halfHour = IsDlgButtonChecked(dialog, 1003);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // The first press goes to the half-hour box, the second to HELP, and the third comes round to
    // the box again.
    EXPECT_EQ(focus, (std::vector<int16_t>{1003, 2000, 1003}));
    EXPECT_EQ(halfHour, 0) << "the half-hour box was toggled";
    EXPECT_TRUE(help.Calls.empty()) << "HELP was pressed";
}

TEST(DialogKeyboard, ADroppedListHasTheTemplatesHeightUnderItsBoxWithAScrollBar)
{
    MainWindow main;
    const DialogBaseUnits base = DialogFontBaseUnits("Helv", 8);
    struct Case {
        Which Dialog;
        int16_t List;
        int16_t TemplateHeight; // dialog units, the closed box and the dropped list together
    };
    for (const Case& c : {Case{Which::Configuration, 1001, 55}, Case{Which::Location, 1002, 86}}) {
        SCOPED_TRACE(c.List);
        // Only the height of this rectangle counts; its width of 4 is arbitrary. A vertical dialog
        // unit is an eighth of the font's base height, so with a base height of 16 pixels 55 units
        // would be 110 pixels.
        const int allowed = Height(DialogUnitsToPixels({0, 0, 4, c.TemplateHeight}, base));
        DialogRun run;
        QRect box, popup;
        int rowHeight = 0;
        bool scrollBar = false;
        RunDialog(main, c.Dialog, run, [&](HWND dialog) {
            auto* combo = static_cast<QComboBox*>(WidgetOf(GetDlgItem(dialog, c.List)));
            combo->showPopup();
            RunUntilIdle();
            QWidget* container = combo->view()->window();
            // The popup is a window of its own with a position on the screen, so the box is mapped
            // to screen coordinates before the two are compared.
            box = QRect(combo->mapToGlobal(QPoint(0, 0)), combo->size());
            popup = container->geometry();
            rowHeight = combo->view()->sizeHintForRow(0);
            scrollBar = combo->view()->verticalScrollBar()->isVisible();
            combo->hidePopup();
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        // Under the box, sharing at most the box's bottom line.
        EXPECT_GE(popup.top(), box.bottom());
        // QRect's bottom is the last row of pixels inside the rectangle. A popup starting there
        // shares one line with the box; one starting a pixel lower just touches it.
        EXPECT_LE(popup.top(), box.bottom() + 1);
        EXPECT_EQ(popup.left(), box.left());
        // Both ends are inside, hence the 1: from row 100 to row 199 is 100 pixels.
        const int total = popup.bottom() - box.top() + 1;
        EXPECT_LE(total, allowed);
        // Less than a row, give or take 4 pixels, may stay unused. With 110 allowed and rows of
        // 13, the total must lie between 94 and 110.
        EXPECT_GT(total, allowed - rowHeight - 4) << "as many whole rows as the height holds";
        EXPECT_TRUE(scrollBar);
    }
}

TEST(DialogKeyboard, TheSetTimeArrowsReadAsNamedSpinButtonsThatPressOnce)
{
    MainWindow main;
    struct Arrow {
        int16_t Id;
        const char* Name;
    };
    const Arrow arrows[] = {{5001, "Hour up"}, {5002, "Hour down"}, {5003, "Minute up"}, {5004, "Minute down"}};
    std::vector<std::string> names;
    std::vector<QAccessible::Role> roles;
    std::vector<std::pair<int16_t, int16_t>> times;
    DialogRun run;
    RunDialog(main, Which::SetTime, run, [&](HWND dialog) {
        for (const Arrow& arrow : arrows) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(WidgetOf(GetDlgItem(dialog, arrow.Id)));
            ASSERT_NE(face, nullptr);
            names.push_back(face->text(QAccessible::Name).toStdString());
            roles.push_back(face->role());
            ASSERT_NE(face->actionInterface(), nullptr);
            // Presses through the accessibility interface, as a screen reader does, with no mouse
            // or key event.
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            RunUntilIdle();
            // The four presses act on the same open dialog, so the times add up: from 9:30 to
            // 10:30, back to 9:30, on to 9:31 and back to 9:30. An arrow that stepped twice would
            // show in its own entry and those after it.
            times.emplace_back(SetTimeHour, SetTimeMinute);
        }
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Hour up", "Hour down", "Minute up", "Minute down"}));
    EXPECT_EQ(roles, std::vector<QAccessible::Role>(4, QAccessible::SpinBox));
    const std::vector<std::pair<int16_t, int16_t>> expected = {{10, 30}, {9, 30}, {9, 31}, {9, 30}};
    EXPECT_EQ(times, expected) << "each press steps once";
}

TEST(DialogKeyboard, ADialogFrameHasATitleAndACloseButtonOnlyAndComesBackWhenMinimised)
{
    MainWindow main;
    Qt::WindowFlags flags;
    // Both flags start at the value that fails, so the test cannot pass unless the callback has
    // run.
    bool minimisedAfter = true;
    bool visibleAfter = false;
    DialogRun run;
    RunDialog(main, Which::Configuration, run, [&](HWND dialog) {
        QWidget* frame = FindWindowRecord(dialog)->Frame.data();
        flags = frame->windowFlags();
        // Minimises from code, since the frame has no button for it; once events have run, the
        // frame must have restored itself.
        frame->showMinimized();
        RunUntilIdle();
        minimisedAfter = frame->isMinimized();
        visibleAfter = frame->isVisible();
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(minimisedAfter);
    EXPECT_TRUE(visibleAfter);
}

}
