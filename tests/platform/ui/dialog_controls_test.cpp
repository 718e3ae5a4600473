/*
 * Drives the standard controls of a live modal form through window messages and Qt input, and
 * checks the colors, selections, notices and texts that come back. The dialog tests pass their
 * form to RunWith, whose callback runs inside the modal loop and copies what it sees into locals
 * of the test. Most expectations follow after the run, when the dialog is gone and only those
 * copies can be read. The icon test needs no dialog and creates a plain window instead.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QIcon>
#include <QTest>

#include <map>

#include "tests/platform/ui/dialog_fixture.h"
#include "platform/ui/dialog/dialog_colors.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/gdi/icons.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

using form::TFormDialog;

// The handle must name a live window, because its record is dereferenced without a check.
QWidget* WidgetOf(HWND window) { return FindWindowRecord(window)->Surface.data(); }

// Answers WM_CTLCOLOR as the program's dialogs do: a light gray face, gray text background
// for buttons, transparent statics, defaults for everything else.
class TColoredForm : public TFormDialog {
public:
    using TFormDialog::TFormDialog;
    // A repeated question overwrites the entry of its subject, so the map shows the last kind
    // asked and not how often.
    std::map<int16_t, uint16_t> KindsAsked; // by control id, -2 for the dialog itself

protected:
    // Returning true with a brush in Result means the question is answered. Returning false leaves
    // the control to the default colors, which is what the edit field and the zone list get here.
    bool Dispatch(TMessage& message) override
    {
        if (message.Message != WM_CTLCOLOR)
            return TFormDialog::Dispatch(message);
        // The low word of LParam carries the window being colored and the high word the kind of
        // question.
        const HWND subject = LowWord(message.LParam);
        const uint16_t kind = HighWord(message.LParam);
        // Recorded before any kind is turned down, so the questions left to default processing
        // show up in the map too.
        KindsAsked[subject == HWindow ? int16_t{-2} : GetWindowId(subject)] = kind;
        HDC dc = ControlColorContext(message.WParam);
        if (kind == CTLCOLOR_BTN)
            SetBkColor(dc, RGB(192, 192, 192));
        else if (kind == CTLCOLOR_STATIC)
            SetBkMode(dc, TRANSPARENT);
        else if (kind != CTLCOLOR_DLG)
            return false; // default processing
        // Buttons, statics and the dialog's own face all get this brush; its gray matches the text
        // background set for buttons above.
        message.Result = GetStockObject(LTGRAY_BRUSH);
        return true;
    }
};

// Callers name Dialog explicitly, because a lambda does not deduce the parameter of a
// std::function.
template <class Dialog>
void RunWith(std::unique_ptr<Dialog> dialog, const std::function<void(Dialog&)>& during)
{
    // ExecDialog takes the ownership, so the plain pointer is fetched before the move and is used
    // only while the loop runs.
    Dialog* running = dialog.get();
    // Has to be queued before ExecDialog, which does not return until the dialog ends. The
    // EndDialog after the callback is what ends it, so callbacks need not close the form
    // themselves.
    WhenModalLoopRuns([&] {
        during(*running);
        running->EndDialog(IDCANCEL);
    });
    ExecDialog(std::move(dialog));
}

TEST(ControlColors, TheDialogIsAskedPerKindAndWhatItChoseIsApplied)
{
    std::map<int16_t, uint16_t> asked;
    QColor face, plainFace;
    // Each flag starts as the opposite of what is expected, so a callback that never ran fails the
    // test instead of passing it.
    bool staticFilled = true, checkBoxFilled = false, editFilled = true;
    QColor checkBoxBackground;
    RunWith<TColoredForm>(std::make_unique<TColoredForm>(nullptr), [&](TColoredForm& dialog) {
        RunUntilIdle();
        asked = dialog.KindsAsked;
        // The point 2, 2 is bare face: the template's first item starts at 8, 8.
        face = WindowPixel(dialog.HWindow, 2, 2);
        staticFilled = WidgetOf(GetDlgItem(dialog.HWindow, form::Title))->autoFillBackground();
        QWidget* checkBox = WidgetOf(GetDlgItem(dialog.HWindow, form::Topmost));
        checkBoxFilled = checkBox->autoFillBackground();
        checkBoxBackground = checkBox->palette().color(QPalette::Window);
        editFilled = WidgetOf(GetDlgItem(dialog.HWindow, form::Name))->autoFillBackground();
    });
    // The same form without the color answers gives the comparison value for the face.
    RunWith<TFormDialog>(std::make_unique<TFormDialog>(nullptr), [&](TFormDialog& dialog) {
        RunUntilIdle();
        plainFace = WindowPixel(dialog.HWindow, 2, 2);
    });
    // Twelve entries: the dialog and its eleven items. Check boxes, radio buttons and push buttons
    // all ask as buttons, the icon asks as a static, and the drop-down list asks as a list box.
    const std::map<int16_t, uint16_t> expected = {
        {-2, CTLCOLOR_DLG},          {form::NameLabel, CTLCOLOR_STATIC}, {form::Name, CTLCOLOR_EDIT},
        {form::Topmost, CTLCOLOR_BTN}, {form::Iconic, CTLCOLOR_BTN},     {form::Hours12, CTLCOLOR_BTN},
        {form::Hours24, CTLCOLOR_BTN}, {form::Zone, CTLCOLOR_LISTBOX},   {form::Title, CTLCOLOR_STATIC},
        {form::Picture, CTLCOLOR_STATIC}, {IDOK, CTLCOLOR_BTN},          {IDCANCEL, CTLCOLOR_BTN},
    };
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(face, QColor(192, 192, 192)) << "the face is erased with the dialog's brush";
    EXPECT_EQ(plainFace, QColor(255, 255, 255)) << "a dialog that does not answer keeps the default face";
    EXPECT_FALSE(staticFilled) << "a transparent static lets the face show through";
    EXPECT_TRUE(checkBoxFilled);
    EXPECT_EQ(checkBoxBackground, QColor(192, 192, 192));
    EXPECT_FALSE(editFilled) << "unanswered kinds keep their defaults";
}

TEST(StandardControls, AComboBoxAddsSelectsAndReportsNoSelection)
{
    // The steps share one combo box and build on each other, so their order is part of the test.
    struct Step {
        const char* What;
        std::function<LRESULT(HWND)> Do;
        LRESULT Expected;
    };
    // UTC gets index 0 and CET index 1, which makes the count 2. Index 5 is therefore out of
    // range: selecting it returns CB_ERR and also drops the earlier selection of entry 1.
    const Step steps[] = {
        {"first entry", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_ADDSTRING, 0, std::string_view("UTC")); }, 0},
        {"second entry", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_ADDSTRING, 0, std::string_view("CET")); }, 1},
        {"adding selects nothing", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_GETCURSEL, 0, 0); }, CB_ERR},
        {"count", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_GETCOUNT, 0, 0); }, 2},
        {"select 1", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_SETCURSEL, 1, 0); }, 1},
        {"selected", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_GETCURSEL, 0, 0); }, 1},
        {"select past the end", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_SETCURSEL, 5, 0); }, CB_ERR},
        {"which clears the selection", [](HWND d) { return SendDlgItemMessage(d, form::Zone, CB_GETCURSEL, 0, 0); }, CB_ERR},
        {"a text message to a button", [](HWND d) { return SendDlgItemMessage(d, IDOK, CB_ADDSTRING, 0, std::string_view("x")); }, CB_ERR},
    };
    std::vector<LRESULT> results;
    std::string selectedText;
    RunWith<TFormDialog>(std::make_unique<TFormDialog>(nullptr), [&](TFormDialog& dialog) {
        for (const Step& step : steps)
            results.push_back(step.Do(dialog.HWindow));
        // The steps leave nothing selected, so CET is selected again before the text is read.
        SendDlgItemMessage(dialog.HWindow, form::Zone, CB_SETCURSEL, 1, 0);
        selectedText = GetDlgItemText(dialog.HWindow, form::Zone);
    });
    // If the callback never ran, results would be empty and the loop below would check nothing;
    // this stops the test first.
    ASSERT_EQ(results.size(), std::size(steps));
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], steps[i].Expected) << steps[i].What;
    EXPECT_EQ(selectedText, "CET");
}

namespace {

// The zone list of the form with UTC, CET and EET, the first selected, holding the focus.
HWND FocusedZoneList(TFormDialog& form)
{
    const HWND list = GetDlgItem(form.HWindow, form::Zone);
    for (std::string_view zone : {"UTC", "CET", "EET"})
        SendDlgItemMessage(form.HWindow, form::Zone, CB_ADDSTRING, 0, zone);
    // Starting from entry 0, one Down gives 1, and a page down from there gives 2, the last entry.
    SendDlgItemMessage(form.HWindow, form::Zone, CB_SETCURSEL, 0, 0);
    SetFocus(list);
    RunUntilIdle();
    return list;
}

// The notices the zone list sent the dialog: its id and each notice's code.
std::vector<std::pair<WPARAM, uint16_t>> ZoneListNotices(const std::vector<TMessage>& commands)
{
    std::vector<std::pair<WPARAM, uint16_t>> fromList;
    // Notices are filtered by control id only, not by code, so an unexpected kind of notice from
    // the list would also appear and fail the comparison.
    for (const TMessage& command : commands)
        if (command.WParam == static_cast<WPARAM>(form::Zone))
            fromList.emplace_back(command.WParam, HighWord(command.LParam));
    return fromList;
}

}

TEST(StandardControls, AComboBoxTellsTheDialogOfTheUsersChoiceButNotOfTheProgramsSelection)
{
    std::vector<TMessage> commands;
    std::vector<LRESULT> selected;
    auto dialog = std::make_unique<TFormDialog>(nullptr);
    // Connected before the run, so a notice caused by the CB_SETCURSEL in FocusedZoneList would be
    // caught as well. The vector has to outlive the dialog that writes to it.
    dialog->Commands = &commands;
    RunWith<TFormDialog>(std::move(dialog), [&](TFormDialog& form) {
        const HWND list = FocusedZoneList(form);
        KeyPress(list, Qt::Key_Down);
        RunUntilIdle();
        selected.push_back(SendDlgItemMessage(form.HWindow, form::Zone, CB_GETCURSEL, 0, 0));
        KeyPress(list, Qt::Key_PageDown); // the list keeps its page keys
        RunUntilIdle();
        selected.push_back(SendDlgItemMessage(form.HWindow, form::Zone, CB_GETCURSEL, 0, 0));
    });
    const std::vector<std::pair<WPARAM, uint16_t>> fromList = ZoneListNotices(commands);
    EXPECT_EQ(selected, (std::vector<LRESULT> {1, 2}));
    EXPECT_EQ(fromList, (std::vector<std::pair<WPARAM, uint16_t>> {{form::Zone, CBN_SELCHANGE}, {form::Zone, CBN_SELCHANGE}}))
        << "one notice per choice by key, none for CB_SETCURSEL";
}

// A letter typed in the closed list moves to the next entry it begins, and that is the user's
// choice too: the dialog hears of it.
TEST(StandardControls, AComboBoxTellsTheDialogOfAnEntryChosenByItsFirstLetter)
{
    std::vector<TMessage> commands;
    LRESULT selected = -1;
    auto dialog = std::make_unique<TFormDialog>(nullptr);
    dialog->Commands = &commands;
    RunWith<TFormDialog>(std::move(dialog), [&](TFormDialog& form) {
        const HWND list = FocusedZoneList(form);
        // From UTC the letter skips CET and lands on EET, which is index 2.
        QTest::keyClicks(WidgetOf(list), "e");
        RunUntilIdle();
        selected = SendDlgItemMessage(form.HWindow, form::Zone, CB_GETCURSEL, 0, 0);
    });
    const std::vector<std::pair<WPARAM, uint16_t>> fromList = ZoneListNotices(commands);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(fromList, (std::vector<std::pair<WPARAM, uint16_t>> {{form::Zone, CBN_SELCHANGE}}));
}

TEST(StandardControls, ADisabledCheckBoxIgnoresClicksButKeepsItsCheckAndTextsGoThroughHandles)
{
    uint16_t checkAfterClick = 0;
    bool enabledAfter = true;
    std::string label;
    RunWith<TFormDialog>(std::make_unique<TFormDialog>(nullptr), [&](TFormDialog& dialog) {
        const HWND iconic = GetDlgItem(dialog.HWindow, form::Iconic);
        // The check is set first because a click that got through would toggle it from 1 to 0.
        CheckDlgButton(dialog.HWindow, form::Iconic, 1);
        EnableWindow(iconic, false);
        QTest::mouseClick(WidgetOf(iconic), Qt::LeftButton);
        checkAfterClick = IsDlgButtonChecked(dialog.HWindow, form::Iconic);
        // True if either the window layer or the Qt widget still counts as enabled, so the
        // expectation holds only when both are disabled.
        enabledAfter = IsWindowEnabled(iconic) || WidgetOf(iconic)->isEnabled();
        SetDlgItemText(dialog.HWindow, form::Title, "Display Field 3");
        label = GetDlgItemText(dialog.HWindow, form::Title);
    });
    EXPECT_EQ(checkAfterClick, 1);
    EXPECT_FALSE(enabledAfter);
    EXPECT_EQ(label, "Display Field 3");
}


TEST(Icons, AnIconLoadsByNameWithItsSizesAndAClassIconBecomesTheWindowIcon)
{
    const HICON icon = LoadIcon("MX_ICON_1");
    ASSERT_NE(icon, 0);
    EXPECT_EQ(LoadIcon("MX_ICON_1"), icon) << "one handle per name";
    EXPECT_EQ(LoadIcon("NO_SUCH_ICON"), 0);
    QList<QSize> sizes = IconOf(icon).availableSizes();
    // Sorted by width so that the comparison does not depend on the order in which the icon lists
    // its sizes.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));

    class TIconWindow : public TWindow {
    public:
        using TWindow::TWindow;
        std::string_view GetClassName() const override { return "TestIconWindow"; }
        void GetWindowClass(WindowClassAttributes& attributes) const override
        {
            // The base class fills the attributes first, so the icon set afterwards is the one
            // that stays.
            TWindow::GetWindowClass(attributes);
            attributes.Icon = LoadIcon("MX_ICON_1");
        }
    } window(nullptr, "Icon");
    window.Attr.W = 100;
    window.Attr.H = 80;
    ASSERT_TRUE(window.Create());
    // Three sizes, the same number that the icon loaded by name has above.
    EXPECT_EQ(FindWindowRecord(window.HWindow)->Frame->windowIcon().availableSizes().size(), 3);
}

}
