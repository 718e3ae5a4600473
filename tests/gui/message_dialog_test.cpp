#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

#include "dialogs/message_dialog.h"
#include "resources/dialog_templates_message.h"
#include "tests/doubles/fake_screen.h"
#include "tests/harness/stand_in_main_window.h"
#include "tests/harness/window_harness.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

// One text for each of the controls 1001 to 1005, in that order, for tests where the wording does
// not matter.
const std::string_view FiveLines[] = {"one", "two", "three", "four", "five"};

// The dialog the modal loop is running: the top-level window of the focus.
HWND RunningDialog() { return TopLevelOf(GetFocus()); }

// The record is used without a check, so the window must still exist: call this while the dialog
// is open.
QWidget* WidgetOf(HWND window) { return FindWindowRecord(window)->Surface.data(); }

TEST(MessageDialog, EnterAClickOnOkAndEscapeAllCloseIt)
{
    MainWindow main;
    struct Way {
        const char* Name;
        std::function<void(HWND)> Close;
        int Expected;
    };
    // The result tells how the dialog was closed: Enter and a click on the button give IDOK,
    // Escape gives IDCANCEL.
    const Way ways[] = {
        {"Enter", [](HWND) { KeyPress(GetFocus(), Qt::Key_Return); }, IDOK},
        {"click on OK", [](HWND dialog) { QTest::mouseClick(WidgetOf(GetDlgItem(dialog, IDOK)), Qt::LeftButton); }, IDOK},
        {"Escape", [](HWND) { KeyPress(GetFocus(), Qt::Key_Escape); }, IDCANCEL},
    };
    for (const Way& way : ways) {
        // Stays false if the action never runs, so a dialog that closed by itself would fail the
        // check too.
        bool open = false;
        WhenModalLoopRuns([&] {
            const HWND dialog = RunningDialog();
            // Read before the dialog is closed. Enter is sent to the window with the focus, so it
            // has to be the OK button from the start.
            open = IsWindowVisible(dialog) && GetDlgItem(dialog, IDOK) == GetFocus();
            way.Close(dialog);
        });
        EXPECT_EQ(ShowMessageDialog(&main.window, MessageDialogTemplate, FiveLines), way.Expected) << way.Name;
        EXPECT_TRUE(open) << way.Name << ": the dialog was open with the focus on OK";
    }
}

// `count` times `character`.
std::string Repeated(std::string_view character, std::size_t count)
{
    // The count is in characters, not bytes: "я" repeated 80 times is 160 bytes long.
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += character;
    return text;
}

// Eighty characters are eighty bytes of code page 1252 text, and up to 320 of UTF-8 text
// ("я" two bytes, "東" three, a clock face four): a line is cut after its 80th character, never
// after its 80th byte, and never inside a character.
TEST(MessageDialog, ShowsAnEightyCharacterLineWholeAndCutsALongerOne)
{
    MainWindow main;
    struct Record {
        const char* What;
        std::vector<std::string> Lines;
        std::vector<std::string> Shown;
    };
    const std::string ya = "\xD1\x8F";
    const std::string east = "\xE6\x9D\xB1";
    const std::string clock = "\xF0\x9F\x95\x90";
    // In the UTF-8 record the second line is 79 * 2 + 3 = 161 bytes up to its 80th character, and
    // "TAIL" after it is dropped. The third has 81 clock faces, 324 bytes, and keeps 80 of them,
    // 320 bytes. The last line holds the single byte 0xFC, which is not valid UTF-8, and comes
    // back unchanged even beside lines that are.
    const Record records[] = {
        {"code page 1252", {std::string(80, 'W'), std::string(80, 'x') + "TAIL", "", "four", "Z\xFCrich"},
         {std::string(80, 'W'), std::string(80, 'x'), "", "four", "Z\xFCrich"}},
        {"UTF-8", {Repeated(ya, 80), Repeated(ya, 79) + east + "TAIL", Repeated(clock, 81), "four", "Z\xFCrich"},
         {Repeated(ya, 80), Repeated(ya, 79) + east, Repeated(clock, 80), "four", "Z\xFCrich"}},
    };
    for (const Record& record : records) {
        // These views point into the record's own strings, which stay alive until the dialog has
        // closed.
        const std::vector<std::string_view> lines(record.Lines.begin(), record.Lines.end());
        std::vector<std::string> shown;
        WhenModalLoopRuns([&] {
            const HWND dialog = RunningDialog();
            for (int16_t id = 1001; id <= 1005; ++id)
                shown.push_back(GetDlgItemText(dialog, id));
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        ShowMessageDialog(&main.window, MessageDialogTemplate, lines);
        EXPECT_EQ(shown, record.Shown) << record.What;
    }
}


// A centred line wider than its box keeps its start and is cut at its end, where an ellipsis
// shows it: two lines that differ only in their first digit look different, and two that differ
// only past the cut look alike. Centred and clipped at both ends, the first pair would look
// alike (digits are all as wide, so neither line moves).
TEST(MessageDialog, ALineWiderThanItsBoxKeepsItsStartAndEndsInAnEllipsis)
{
    MainWindow main;
    const std::string wide(80, '8'); // the longest line a notice takes
    // Still 80 characters long, a "1" and then 79 times "8", so only the first digit tells it from
    // the first line.
    const std::string otherStart = '1' + wide.substr(1);
    const std::string otherEnd = wide.substr(0, 79) + '1';
    const std::string_view lines[] = {wide, otherStart, otherEnd, "four", "five"};
    std::vector<QImage> painted;
    std::string text;
    WhenModalLoopRuns([&] {
        const HWND dialog = RunningDialog();
        // Just the first three boxes are painted into images; the two short lines fill up the
        // template.
        for (int16_t id = 1001; id <= 1003; ++id)
            painted.push_back(WidgetOf(GetDlgItem(dialog, id))->grab().toImage());
        text = GetDlgItemText(dialog, 1001);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ShowMessageDialog(&main.window, MessageDialogTemplate, lines);
    // The images are indexed next, so the test stops here if the action did not collect all three.
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_NE(painted[0], painted[1]) << "the first digit is shown";
    // Images are equal only with the same size as well as the same pixels, so the boxes 1001 and
    // 1003 must be equally large for this to hold.
    EXPECT_EQ(painted[0], painted[2]) << "the end is cut";
    // The cut belongs to the painting alone: reading the control gives back all 80 digits, without
    // an ellipsis.
    EXPECT_EQ(text, wide) << "the line's text stays whole";
}

// Reads the running message dialog's frame rectangle.
RECT FrameRectOf(HWND dialog) { return static_cast<TMessageDialog*>(GetWindowObject(dialog))->FrameRect; }

TEST(MessageDialog, PaintsARaisedFrameEightPixelsInsideOnTheGrayFace)
{
    MainWindow main;
    RECT client{};
    RECT frame{};
    std::vector<std::pair<const char*, QColor>> seen;
    const QColor white(255, 255, 255), black(0, 0, 0), gray(192, 192, 192);
    std::vector<std::pair<const char*, QColor>> expected;
    WhenModalLoopRuns([&] {
        const HWND dialog = RunningDialog();
        // Lets the dialog paint before its pixels are read.
        RunUntilIdle();
        GetClientRect(dialog, client);
        frame = FrameRectOf(dialog);
        // The middles of the edges lie well away from the corners, where two segments meet and the
        // drawing order decides the colour.
        const int16_t middleX = static_cast<int16_t>((frame.left + frame.right) / 2);
        const int16_t middleY = static_cast<int16_t>((frame.top + frame.bottom) / 2);
        // The frame's right and bottom are themselves drawn on, unlike the usual edges of a RECT,
        // so black is looked for at frame.right and frame.bottom and not one pixel before them.
        const struct {
            const char* Where;
            int X, Y;
            QColor Color;
        } points[] = {
            {"left edge", frame.left, middleY, white},
            {"top edge", middleX, frame.top, white},
            {"top-left corner", frame.left, frame.top, white},
            {"bottom edge", middleX, frame.bottom, black},
            {"right edge", frame.right, middleY, black},
            {"bottom-left corner: black drawn last", frame.left, frame.bottom, black},
            {"bottom-right corner", frame.right, frame.bottom, black},
            {"top-right corner: no segment reaches it", frame.right, frame.top, gray},
            {"outside the frame", frame.left - 1, middleY, gray},
            {"inside the frame", frame.left + 1, frame.top + 1, gray},
        };
        // Both lists grow together, so the same index stands for the same point when they are
        // compared after the dialog has closed.
        for (const auto& point : points) {
            seen.emplace_back(point.Where, WindowPixel(dialog, point.X, point.Y));
            expected.emplace_back(point.Where, point.Color);
        }
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    ShowMessageDialog(&main.window, MessageDialogTemplate, FiveLines);
    const RECT units = DialogUnitsToPixels({0, 0, 176, 110}, DialogFontBaseUnits("Helv", 8));
    EXPECT_EQ(client, units) << "176 x 110 units at the dialog font's base units";
    // The frame keeps 8 pixels from each side of the client area: a client 400 pixels wide would
    // give 8 and 392.
    EXPECT_EQ(frame, (RECT{8, 8, static_cast<int16_t>(units.right - 8), static_cast<int16_t>(units.bottom - 8)}));
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].second, expected[i].second) << seen[i].first;
}

// A dialog opens over the window it belongs to, wholly on the screen; with nothing shown to
// open over, or where the display server places windows, in the middle of the screen by its
// client size.
TEST(MessageDialog, OpensCentredOverItsOwnerAndWhollyOnTheScreen)
{
    struct Case {
        const char* What;
        POINT Owner;
        bool OwnerShown;
        bool Places;
        std::vector<RECT> Screens;
    };
    const RECT primary {0, 0, 801, 601};
    // An empty list of screens goes with the single screen of 801 by 601. The second screen begins
    // where the first ends, at x = 801, and reaches to 1825, so an owner at x = 1000 lies wholly
    // to the right of the first.
    const Case cases[] = {
        {"over the owner", {300, 200}, true, true, {}},
        {"over an owner in the top-left corner", {0, 0}, true, true, {}},
        {"kept on the screen below an owner at its bottom edge", {30, 500}, true, true, {}},
        {"on the second screen with its owner", {1000, 100}, true, true, {primary, {801, 0, 1825, 768}}},
        {"mid-screen without a shown owner", {300, 200}, false, true, {}},
        {"mid-screen where the display server places windows", {30, 500}, true, false, {}},
    };
    const RECT units = DialogUnitsToPixels({0, 0, 176, 110}, DialogFontBaseUnits("Helv", 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        MainWindow main;
        FakeScreen screen(801, 601);
        screen.Areas = c.Screens;
        screen.Places = c.Places;
        // Set before the owner is moved and the dialog opens, and undone at the end of each case.
        ScopedServices fake({.Screen = &screen});
        // Moves the window only: the flags make the zero size and HWND_TOP count for nothing.
        SetWindowPos(main.window.HWindow, HWND_TOP, c.Owner.x, c.Owner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        if (!c.OwnerShown)
            ShowWindow(main.window.HWindow, SW_HIDE);
        RECT owner {}, window {}, client {};
        GetWindowRect(main.window.HWindow, owner);
        WhenModalLoopRuns([&] {
            const HWND dialog = RunningDialog();
            GetWindowRect(dialog, window);
            GetClientRect(dialog, client);
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        ShowMessageDialog(&main.window, MessageDialogTemplate, FiveLines);
        // The expected middle positions below are worked out from units, so a client of another
        // size must stop the test here.
        ASSERT_EQ(client, units);
        // The window is taller than its client area, so centring by the one or by the other gives
        // different places, and the two rules below can be told apart.
        EXPECT_GT(Height(window), Height(client));
        if (!c.OwnerShown || !c.Places) {
            // Half of 801 and 601 in whole numbers is 400 and 300. A client 300 pixels wide would
            // thus put the left edge at 400 - 150 = 250.
            EXPECT_EQ(window.left, 400 - units.right / 2);
            EXPECT_EQ(window.top, 300 - units.bottom / 2);
            continue;
        }
        // In the case with two screens the owner is on the last one, so the dialog must stay
        // within that.
        const RECT area = c.Screens.empty() ? primary : c.Screens.back();
        EXPECT_TRUE(area.left <= window.left && window.right <= area.right && area.top <= window.top
                    && window.bottom <= area.bottom) << "wholly on the screen";
        const POINT centred = CentredOver(owner, Width(window), Height(window));
        // When the centred place does not fit, the check expects the dialog to rest on the bottom
        // edge, as for the owner at y = 500. A new case that passes another edge would need an
        // expectation of its own.
        const bool fits = centred.y + Height(window) <= area.bottom && centred.x >= area.left && centred.y >= area.top;
        if (fits)
            EXPECT_EQ((POINT{window.left, window.top}), centred);
        else
            EXPECT_EQ(window.bottom, area.bottom) << "moved up just enough";
        EXPECT_EQ(window.left, centred.x) << "nothing to move sideways";
    }
}

TEST(MessageDialog, TheCustomNameWarningHasItsLinesTheCaptionAndBelongsToItsDialog)
{
    MainWindow main;
    std::string caption;
    std::vector<std::string> lines;
    // Starts as true, so the check for false also shows that the action ran.
    bool mainEnabled = true;
    WhenModalLoopRuns([&] {
        const HWND dialog = RunningDialog();
        caption = GetWindowText(dialog);
        for (int16_t id = 1001; id <= 1005; ++id)
            lines.push_back(GetDlgItemText(dialog, id));
        // Must be read while the warning is open, since the owner is enabled again once the call
        // has returned.
        mainEnabled = IsWindowEnabled(main.window.HWindow);
        KeyPress(GetFocus(), Qt::Key_Return);
    });
    ShowCustomNameWarning(&main.window);
    EXPECT_EQ(caption, "Meridex");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "CUSTOM NAME WARNING:  Meridex");
    EXPECT_EQ(lines[4], "the custom location name feature.");
    EXPECT_FALSE(mainEnabled) << "the warning is modal to the window it is about";
    EXPECT_TRUE(IsWindowEnabled(main.window.HWindow)) << "and gives it back when it closes";
}

TEST(MessageDialog, TheAboutBoxShowsItsLinesTheFixedLabelAndTheIcon)
{
    MainWindow main;
    const std::string_view about[] = {"Meridex for Linux", "Version 2.1", "credit one", "credit two", "Normal Mode"};
    std::vector<std::string> lines;
    QSize iconSize;
    bool labelShown = false;
    RECT client{};
    WhenModalLoopRuns([&] {
        const HWND dialog = RunningDialog();
        GetClientRect(dialog, client);
        for (int16_t id = 1001; id <= 1005; ++id)
            lines.push_back(GetDlgItemText(dialog, id));
        // The icon and the fixed label are found by what they show and not by a control number, so
        // all children are looked through.
        for (HWND child : FindWindowRecord(dialog)->Children) {
            // Gives null for a child that is not a QLabel, such as a button, and the next line
            // passes over it.
            auto* label = qobject_cast<QLabel*>(WidgetOf(child));
            if (label && !label->pixmap().isNull())
                iconSize = label->pixmap().size();
            // Once found, the label stays found, whatever the later children say.
            labelShown = labelShown || GetWindowText(child) == "Concept, Design, and Programming:";
        }
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(ShowMessageDialog(&main.window, AboutDialogTemplate, about), IDOK);
    EXPECT_EQ(lines, (std::vector<std::string>(std::begin(about), std::end(about))));
    EXPECT_TRUE(labelShown);
    // A QSize starts out invalid, so a dialog without an icon fails here.
    EXPECT_EQ(iconSize, QSize(32, 32));
    EXPECT_EQ(client, DialogUnitsToPixels({0, 0, 167, 131}, DialogFontBaseUnits("Helv", 8))) << "167 x 131 units";
}

}
