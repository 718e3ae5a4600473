// The options dialog's own look in both modes: its size from the template, its place in the
// middle of the screen, the gray face and the raised frame, and a mode without controls.

#include <gtest/gtest.h>

#include <array>

#include "dialogs/dialog_look.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_records.h"
#include "resources/dialog_templates_options.h"
#include "tests/doubles/fake_screen.h"
#include "tests/harness/stand_in_main_window.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_creation.h"

namespace {

// The checks need the dialog while it is open, yet ExecDialog returns only after it closes. So the
// lambda measures and samples from inside the modal loop, and the expectations run afterwards on
// the copies.
TEST(OptionsDialog, BothModesOpenOverTheMainWindowWithTheGrayFaceAndTheRaisedFrame)
{
    MainWindow main;
    FakeScreen screen(801, 601);
    ScopedServices fake({.Screen = &screen});
    // SWP_NOSIZE makes the two zeros for width and height ignored: the main window moves to 220,
    // 190 and keeps its size. The owner rectangle must be read after this move, since the centring
    // check uses it.
    SetWindowPos(main.window.HWindow, HWND_TOP, 220, 190, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT owner {};
    GetWindowRect(main.window.HWindow, owner);
    const QColor white(255, 255, 255), black(0, 0, 0), gray(192, 192, 192);
    struct Case {
        const DialogTemplate& Template;
        OptionsMode Mode;
        RECT Client; // template units at the dialog font's base units, rounded to the nearest pixel
    };
    const DialogBaseUnits base = DialogFontBaseUnits("Helv", 8);
    const Case cases[] = {
        {ConfigurationDialogTemplate, OptionsMode::Configuration, DialogUnitsToPixels({0, 0, 195, 174}, base)},
        {InternationalDialogTemplate, OptionsMode::Location, DialogUnitsToPixels({0, 0, 165, 205}, base)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Template.Name);
        // One buffer serves both modes. The Configuration pass lends the dialog its first
        // ConfigurationRecordSize bytes, so that size must not exceed LocationRecordSize.
        std::array<std::byte, LocationRecordSize> record {};
        RECT client {}, window {}, frame {};
        std::vector<QColor> seen;
        // The lambda writes to locals by reference, so it must run before this pass of the loop
        // ends; ExecDialog below sees to that.
        WithNextDialog([&](HWND dialog) {
            RunUntilIdle();
            GetClientRect(dialog, client);
            GetWindowRect(dialog, window);
            frame = static_cast<TOptionsDialog*>(GetWindowObject(dialog))->FrameRect;
            const int middleY = (frame.top + frame.bottom) / 2;
            // The order is left, top, bottom, right, then 3, 3, which lies outside the frame
            // because that starts at 8. The expected colours below follow the same order.
            for (POINT point : {POINT{frame.left, static_cast<int16_t>(middleY)}, POINT{20, frame.top},
                                POINT{20, frame.bottom}, POINT{frame.right, static_cast<int16_t>(middleY)},
                                POINT{3, 3}})
                seen.push_back(WindowPixel(dialog, point.x, point.y));
            // This click ends the modal loop; without it ExecDialog would not return.
            Click(dialog, IDCANCEL);
        });
        auto dialog = std::make_unique<TOptionsDialog>(&main.window, c.Template, c.Mode, 0);
        dialog->TransferBuffer = std::span(record).first(c.Mode == OptionsMode::Configuration ? ConfigurationRecordSize : LocationRecordSize);
        EXPECT_EQ(ExecDialog(std::move(dialog)), IDCANCEL);
        EXPECT_EQ(client, c.Client);
        // The frame is inset by 8 pixels on each side: a client area of 300 by 200 would give 8,
        // 8, 292, 192.
        EXPECT_EQ(frame, (RECT{8, 8, static_cast<int16_t>(c.Client.right - 8), static_cast<int16_t>(c.Client.bottom - 8)}));
        EXPECT_EQ((POINT{window.left, window.top}), CentredOver(owner, Width(window), Height(window)));
        EXPECT_TRUE(window.top >= 0 && window.bottom <= 601) << "wholly on the screen";
        EXPECT_EQ(seen, (std::vector<QColor>{white, white, black, black, gray}))
            << "left and top white, bottom and right black, the face gray";
    }
}

// The mode is a value cast from 3, for which the dialog makes no control objects. The template's
// own controls still exist, so the clicks find them and OK still closes the dialog.
TEST(OptionsDialog, AnotherModeMakesNoControlObjectsAndTransfersNothing)
{
    MainWindow main;
    ConfigurationRecord record {};
    // A non-zero pattern in each byte makes even a transfer of zeros show up as a difference from
    // the copy.
    record.fill(std::byte{0x5A});
    const ConfigurationRecord before = record;
    WithNextDialog([](HWND dialog) {
        Click(dialog, 1004);
        Click(dialog, IDOK);
    });
    auto dialog = std::make_unique<TOptionsDialog>(&main.window, ConfigurationDialogTemplate, static_cast<OptionsMode>(3), 0);
    dialog->TransferBuffer = record;
    EXPECT_EQ(ExecDialog(std::move(dialog)), IDOK);
    EXPECT_EQ(record, before);
}

}
