#pragma once
// Driving the options dialogs from a test as a user would: clicks on their controls, keys in
// their lists, typing in the name field; and reading what they show.

#include <QLineEdit>
#include <QTest>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "tests/harness/window_harness.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

// The dialog the modal loop runs: the top-level window of the focus.
inline HWND RunningDialog() { return TopLevelOf(GetFocus()); }

inline QWidget* WidgetOf(HWND window) { return FindWindowRecord(window)->Surface.data(); }

inline void Click(HWND dialog, int16_t id) { QTest::mouseClick(WidgetOf(GetDlgItem(dialog, id)), Qt::LeftButton); }

inline void TypeInto(HWND dialog, int16_t id, const std::string& text)
{
    QTest::keyClicks(WidgetOf(GetDlgItem(dialog, id)), QString::fromStdString(text));
}

inline void ClearField(HWND dialog, int16_t id) { static_cast<QLineEdit*>(WidgetOf(GetDlgItem(dialog, id)))->clear(); }

// A key on a list, as the user presses it once the list has the focus.
inline void PressInList(HWND dialog, int16_t id, int qtKey)
{
    const HWND list = GetDlgItem(dialog, id);
    SetFocus(list);
    KeyPress(list, qtKey);
}

inline LRESULT ListSelection(HWND dialog, int16_t id) { return SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0); }
inline LRESULT ListCount(HWND dialog, int16_t id) { return SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0); }

// What the location dialog shows.
struct LocationView {
    std::string Title;
    LRESULT Selected = 0;
    std::string Name;
    uint16_t EnableCustom = 0;
    uint16_t CustomHalf = 0;
    bool CustomHalfEnabled = false;
    std::array<uint16_t, 4> Colors {}; // black, gray, red, blue
    bool operator==(const LocationView&) const = default;
};

inline LocationView ReadLocationDialog(HWND dialog)
{
    LocationView view;
    view.Title = GetDlgItemText(dialog, 1001);
    view.Selected = ListSelection(dialog, 1002);
    view.Name = GetDlgItemText(dialog, 1003);
    view.EnableCustom = IsDlgButtonChecked(dialog, 1004);
    view.CustomHalf = IsDlgButtonChecked(dialog, 1005);
    view.CustomHalfEnabled = IsWindowEnabled(GetDlgItem(dialog, 1005));
    for (int16_t color = 0; color < 4; ++color)
        view.Colors[static_cast<std::size_t>(color)] = IsDlgButtonChecked(dialog, static_cast<int16_t>(1006 + color));
    return view;
}

// Runs `act` on the dialog the next modal loop shows; `act` ends it.
inline void WithNextDialog(std::function<void(HWND)> act)
{
    WhenModalLoopRuns([act = std::move(act)] { act(RunningDialog()); });
}
