/*
 * Handles Enter, Escape and the arrows as a dialog's key extension, which IsDialogMessage calls
 * before its own keys. Enter and Escape become WM_COMMAND messages to the dialog, in the form of a
 * button click when there is a button for them; arrows move the focus and may check a radio
 * button. A false return leaves the key, such as Tab, to IsDialogMessage.
 */
#include "platform/ui/dialog/dialog_keys.h"

#include "platform/ui/dialog/dialog_keyboard.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/internal/standard_control.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

bool IsPushButton(HWND window) { return StandardKindOf(window) == StandardKind::PushButton; }

HWND DefaultPushButton(HWND dialog)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return NoWindow;
    // The button kind is a value, not a flag, so it is cut out with the mask and compared whole;
    // the first match in child order wins.
    for (HWND child : record->Children)
        if (IsPushButton(child) && (FindWindowRecord(child)->Style & ButtonKindMask) == BS_DEFPUSHBUTTON)
            return child;
    return NoWindow;
}

void PressEnter(HWND dialog)
{
    const HWND focus = GetFocus();
    HWND button = (GetParent(focus) == dialog && IsPushButton(focus)) ? focus : DefaultPushButton(dialog);
    // A disabled button ends the matter: neither the default button nor IDOK is tried in its
    // place.
    if (button != NoWindow && !IsWindowEnabled(button)) {
        MessageBeep(MB_OK);
        return;
    }
    const WPARAM id = button != NoWindow ? static_cast<WPARAM>(GetWindowId(button)) : IDOK;
    SendMessage(dialog, WM_COMMAND, id, button != NoWindow ? MakeLParam(button, BN_CLICKED) : 0);
}

void PressEscape(HWND dialog)
{
    const HWND cancel = GetDlgItem(dialog, IDCANCEL);
    SendMessage(dialog, WM_COMMAND, IDCANCEL, cancel != NoWindow ? MakeLParam(cancel, BN_CLICKED) : 0);
}

// An arrow moves to the next control of the focused one's group; an auto radio button it
// lands on is checked, whichever control the arrow came from.
bool MoveInGroup(HWND dialog, WPARAM key)
{
    const HWND focus = GetFocus();
    if (GetParent(focus) != dialog)
        return false;
    const HWND next = GetNextDlgGroupItem(dialog, focus, key == VK_LEFT || key == VK_UP);
    // No other control to go to: the key is used up, and a radio button that already has the focus
    // is not clicked.
    if (next == NoWindow || next == focus)
        return true;
    SetFocus(next);
    if (StandardKindOf(next) == StandardKind::RadioButton)
        ClickButton(next);
    return true;
}

}

bool DialogManagerKeys(HWND dialog, const TMessage& message)
{
    if (message.Message != WM_KEYDOWN)
        return false;
    switch (message.WParam) {
    case VK_RETURN:
        PressEnter(dialog);
        return true;
    case VK_ESCAPE:
        PressEscape(dialog);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return MoveInGroup(dialog, message.WParam);
    default: return false;
    }
}
