/*
 * Runs a form dialog modally on a raw byte record and checks what its controls show and what is
 * written back, then how far its edit field lets typing go. Each test gives RunForm a record and a
 * callback; the callback works the live controls from inside the modal loop and clicks a button,
 * which ends the loop and lets RunForm return. Control values are copied to locals in the
 * callback, and the record is compared afterwards.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "tests/platform/ui/dialog_fixture.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

using form::MakeRecord;
using form::TFormDialog;

QWidget* WidgetOf(HWND window) { return FindWindowRecord(window)->Surface.data(); }

// Goes through the widget's own mouse handling, so a check box toggles and a radio button clears
// its group as they would for a user.
void Click(HWND dialog, int16_t id) { QTest::mouseClick(WidgetOf(GetDlgItem(dialog, id)), Qt::LeftButton); }

// Runs the form on `record`, with `during` inside the loop; the form's buttons end it.
int RunForm(std::span<std::byte> record, const std::function<void(HWND)>& during)
{
    auto dialog = std::make_unique<TFormDialog>(nullptr);
    // Set before ExecDialog, since setting up the dialog copies the record into the controls.
    dialog->TransferBuffer = record;
    // ExecDialog takes the owning pointer, so the callback uses this raw one. HWindow is read when
    // the loop runs, not when the callback is registered.
    TFormDialog* running = dialog.get();
    WhenModalLoopRuns([&] { during(running->HWindow); });
    return ExecDialog(std::move(dialog));
}

TEST(TransferRecord, IsCopiedIntoTheControlsAtSetUpAndBackInItsBytesOnOk)
{
    form::Record record = MakeRecord("Zurich", {1, 0, 0, 1});
    std::string name;
    std::array<uint16_t, 4> shown{};
    const int result = RunForm(record, [&](HWND dialog) {
        name = GetDlgItemText(dialog, form::Name);
        // The buttons have consecutive ids from Topmost, in the order of the record's flags.
        for (int16_t i = 0; i < 4; ++i)
            shown[i] = IsDlgButtonChecked(dialog, static_cast<int16_t>(form::Topmost + i));
        SetDlgItemText(dialog, form::Name, "Oslo");
        Click(dialog, form::Iconic);
        Click(dialog, form::Hours12);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(name, "Zurich");
    EXPECT_EQ(shown, (std::array<uint16_t, 4>{1, 0, 0, 1}));
    // The old name's tail is cleared; the radio click cleared its group's other button.
    EXPECT_EQ(record, MakeRecord("Oslo", {1, 1, 1, 0}));
}

TEST(TransferRecord, CancelLeavesTheRecordAsItWas)
{
    form::Record record = MakeRecord("Zurich", {1, 0, 0, 1});
    const form::Record before = record;
    RunForm(record, [](HWND dialog) {
        // Changes a flag and the name, so that writing back either would show.
        Click(dialog, form::Topmost);
        SetDlgItemText(dialog, form::Name, "Oslo");
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(record, before);
}

TEST(TransferRecord, ItemsThatDoNotFitAShortRecordAreLeftOut)
{
    // Room for the name and the first check box only; the bytes after it stay untouched.
    std::array<std::byte, 16> buffer;
    buffer.fill(std::byte{0xAA});
    const form::Record full = MakeRecord("Rome", {1, 1, 1, 1});
    std::copy(full.begin(), full.begin() + 11, buffer.begin());
    // Starts true, so only a read of the unchecked box can make it false.
    bool iconicChecked = true;
    // The name takes 9 bytes and each flag 2, so 11 bytes hold whole items. The twelfth is too
    // small for the second flag and must keep its 0xAA after OK.
    RunForm(std::span(buffer).first(12), [&](HWND dialog) {
        iconicChecked = IsDlgButtonChecked(dialog, form::Iconic);
        SetDlgItemText(dialog, form::Name, "Bern");
        Click(dialog, IDOK);
    });
    EXPECT_FALSE(iconicChecked) << "the second check box's item lies past the record";
    const form::Record expected = MakeRecord("Bern", {1, 0, 0, 0});
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + 11, expected.begin()));
    for (std::size_t i = 11; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], std::byte{0xAA}) << "byte " << i;
}

TEST(EditField, TypingStopsAtTheTextLengthLessOneAndWhereTheVisibleWidthIsFull)
{
    // The form's edit holds 8 characters (text length 9) in 90 pixels.
    form::Record record = MakeRecord("", {0, 0, 0, 0});
    std::string narrow;
    std::string wide;
    int visibleWidth = 0;
    int wideWidth = 0;
    RunForm(record, [&](HWND dialog) {
        auto* edit = static_cast<QLineEdit*>(WidgetOf(GetDlgItem(dialog, form::Name)));
        QTest::keyClicks(edit, "iiiiiiiiiiii");
        narrow = GetDlgItemText(dialog, form::Name);
        // Without this the field would still be full and refuse the wide letters.
        edit->clear();
        QTest::keyClicks(edit, "@@@@@@@@");
        wide = GetDlgItemText(dialog, form::Name);
        // Measured in the callback, while the widget still exists.
        wideWidth = edit->fontMetrics().horizontalAdvance(QString::fromStdString(wide));
        visibleWidth = edit->width();
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(narrow, "iiiiiiii");
    EXPECT_FALSE(wide.empty());
    EXPECT_LT(wide.size(), 8u) << "the field does not scroll: wide letters stop before the limit";
    EXPECT_LT(wideWidth, visibleWidth);
}

}
