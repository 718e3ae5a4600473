/*
 * Checks how dialog units become pixels, from the rounding rule up to a running dialog. A face and
 * point size give the base units; horizontal values are multiplied by the base width and divided
 * by 4, vertical ones by the base height and divided by 8. The last test opens a form over an
 * owner window, copies its rectangles out while the modal loop runs and compares them with the
 * same conversion.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/ui/dialog_fixture.h"
#include "platform/ui/dialog/internal/dialog_font.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/gdi/internal/font_faces.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

TEST(DialogUnits, ConvertWithMulDivRoundingToTheNearestPixel)
{
    const struct {
        int16_t Units;
        int16_t Base;
        int16_t Divisor;
        int32_t Pixels;
    } cases[] = {
        {10, 6, 4, 15},     // exact
        {7, 6, 4, 11},      // 10.5: a half rounds up
        {14, 13, 8, 23},    // 22.75
        {9, 13, 8, 15},     // 14.625
        {12, 13, 8, 20},    // 19.5
        {-7, 6, 4, -11},    // halves round away from zero
        {0, 13, 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.Units, c.Base, c.Divisor), c.Pixels) << c.Units << " * " << c.Base << " / " << c.Divisor;
    // A zero divisor yields 0 instead of a division.
    EXPECT_EQ(MulDiv(5, 5, 0), 0);
}

TEST(DialogUnits, HelvBecomesASansSerifOfArialWidthsWithTheWindowsDialogFontsAverageWidth)
{
    const std::string standIn = StandInFace("Helv", "");
    // The measurements below need a real face, so the test stops here without one.
    ASSERT_FALSE(standIn.empty()) << "no sans-serif of Arial's widths installed (scripts/setup.sh installs one)";
    EXPECT_TRUE(std::ranges::any_of(ArialWidthFaces, [&](std::string_view face) { return standIn.starts_with(face); }))
        << standIn;
    EXPECT_EQ(standIn, "Liberation Sans") << "preferred to the other faces of Arial's widths";
    EXPECT_EQ(DialogFontEm(8), 11) << "8 points at 96 dots an inch: 10.67 pixels";
    EXPECT_EQ(DialogFont("Helv", 8).pixelSize(), 11);
    const DialogBaseUnits helv = DialogFontBaseUnits("Helv", 8);
    EXPECT_EQ(helv, DialogFontBaseUnits(standIn, 8)) << "measured from the face the dialogs really use";
    // Within a pixel of the 6 x 13 of the 8-point dialog font the templates were drawn for.
    EXPECT_EQ(helv, (DialogBaseUnits{6, 12})) << "the letters average 6.4 pixels; the cell is 9.96 + 2.33 high";
    EXPECT_EQ(DialogFontBaseUnits("DejaVu Sans", 8), (DialogBaseUnits{7, 13}))
        << "a face the machine has is kept, and its wider letters widen the units";
    EXPECT_EQ(StandInFace("DejaVu Sans", "x"), "DejaVu Sans");
}

TEST(DialogUnits, ATemplatesDialogAndControlsSitAtTheirConvertedPixels)
{
    TWindow owner(nullptr, "Owner");
    // Away from the screen's origin, so a dialog placed relative to the screen instead of the
    // owner would fail below.
    owner.Attr.X = 40;
    owner.Attr.Y = 30;
    owner.Attr.W = 300;
    owner.Attr.H = 200;
    owner.Create();
    ShowWindow(owner.HWindow, SW_SHOW);
    const DialogBaseUnits base = DialogFontBaseUnits("Helv", 8);
    auto dialog = std::make_unique<form::TFormDialog>(&owner);
    form::TFormDialog* running = dialog.get();
    RECT client{};
    RECT window{};
    RECT edit{};
    RECT icon{};
    RECT combo{};
    // The rectangles are copied out while the dialog's windows exist. EndDialog then ends the
    // loop; without it ExecDialog would not return.
    WhenModalLoopRuns([&] {
        const HWND self = running->HWindow;
        GetClientRect(self, client);
        GetWindowRect(self, window);
        edit = FindWindowRecord(GetDlgItem(self, form::Name))->Placement;
        icon = FindWindowRecord(GetDlgItem(self, form::Picture))->Placement;
        combo = FindWindowRecord(GetDlgItem(self, form::Zone))->Placement;
        running->EndDialog(IDCANCEL);
    });
    ExecDialog(std::move(dialog));

    // With base units of 6 x 12, 160 x 120 units are 240 x 180 pixels: 160 * 6 / 4 and 120 * 12 /
    // 8.
    EXPECT_EQ(client, DialogUnitsToPixels({0, 0, 160, 120}, base)) << "the template's size is the client area";
    // GetWindowRect answers in screen coordinates, so the owner's client origin is converted to
    // them too. At 6 x 12 the dialog sits 15 pixels right of it and 18 below.
    POINT ownerClient{0, 0};
    ClientToScreen(owner.HWindow, ownerClient);
    EXPECT_EQ(window.left, ownerClient.x + HorizontalDialogUnitsToPixels(10, base)) << "placed in the owner's client area";
    EXPECT_EQ(window.top, ownerClient.y + VerticalDialogUnitsToPixels(12, base));
    // The units are x, y, width and height: at 6 x 12 the edit starts at (75, 12) and is 90 x 18
    // pixels.
    EXPECT_EQ(edit, DialogUnitsToPixels({50, 8, 60, 12}, base));
    EXPECT_EQ(Width(icon), 32) << "an icon static takes its icon's size";
    EXPECT_EQ(Height(icon), 32);
    const RECT dropped = DialogUnitsToPixels({8, 64, 100, 50}, base);
    EXPECT_EQ(combo.left, dropped.left);
    EXPECT_EQ(Width(combo), Width(dropped));
    EXPECT_LT(Height(combo), Height(dropped)) << "a drop-down list's template height counts the dropped list";
}

}
