#pragma once
// The standard controls of dialog templates as Qt widgets, each with a handle in the window
// registry: its record's Surface and Frame are the widget, its class procedure answers the
// control messages, its text goes through the record's text hooks. Internal to platform/ui.

#include <QFont>

#include <optional>
#include <string_view>

#include "platform/ui/gdi/device_context.h"
#include "platform/ui/dialog/dialog_template.h"

enum class StandardKind { PushButton, CheckBox, RadioButton, GroupBox, Static, Icon, Edit, ComboBox };

// Whether the class name is one of the standard classes this layer builds.
bool IsStandardClass(std::string_view className);

// Makes the item's control as a child of `dialog` at `pixels` (the parent's client
// coordinates). 0 when the item's class and kind are not one this layer builds.
HWND CreateStandardControl(HWND dialog, const DialogItemTemplate& item, const RECT& pixels, const QFont& font);

std::optional<StandardKind> StandardKindOf(HWND window);

// Whether the window can have the keyboard focus at all: group boxes, static texts and icons
// cannot; every other control, standard or not, can.
bool CanHoldFocus(HWND window);

// Once all controls exist: a static's mnemonic then focuses the control after it.
void LinkStaticMnemonics(HWND dialog);

// The colours a WM_CTLCOLOR response chose for a control. A null brush keeps the defaults.
struct ControlColors {
    HBRUSH Brush = 0;
    COLORREF TextColor = RGB(0, 0, 0);
    COLORREF BackColor = RGB(255, 255, 255);
    int16_t BackMode = OPAQUE;
};
void ApplyControlColors(HWND control, const ControlColors& colors);

// Clicks a button as the user would: an auto check box toggles, an auto radio button is
// checked and its group's others cleared, then the parent hears BN_CLICKED.
void ClickButton(HWND button);
