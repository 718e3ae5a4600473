#pragma once
// The dialog keyboard interface for a window's children, in one place: Tab and Shift+Tab move
// the focus among the visible, enabled WS_TABSTOP children in creation order (wrapping round);
// the arrow keys move it within the focused child's group (a WS_GROUP child starts a group).
// F1 sends WM_HELP to the window, wherever its focus is.
// Controls that cannot hold the focus (group boxes, statics) are passed over; a radio group is
// one Tab stop, landing on its checked button.

#include <functional>
#include <vector>

#include "platform/ui/window/window_types.h"

// Offers a key message to the dialog keyboard interface of `dialog`; true when it used it.
// A key extension installed for the dialog sees the message first.
bool IsDialogMessage(HWND dialog, const TMessage& message);

// Gives a window the dialog keyboard interface for its children (Tab, Shift+Tab, arrows): its
// key presses go to IsDialogMessage first.
void EnableDialogKeyboard(HWND window);

// Extends the interface of one window (dialogs: Enter, Escape, mnemonics). The extension
// returns true when it used the message.
using DialogKeyExtension = std::function<bool(HWND dialog, const TMessage& message)>;
void SetDialogKeyExtension(HWND dialog, DialogKeyExtension extension);

// The next child in Tab order after `from` (backwards when `previous`), 0 when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND from, bool previous);
// The next child of `from`'s group, wrapping within the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND from, bool previous);
// The children of `control`'s group, in creation order: from the WS_GROUP child at or before it
// up to the next. Empty when `control` is not a child.
std::vector<HWND> GroupOf(HWND control);

// Whether Shift, Control or Alt is down, as the last key or mouse event said. Negative when down.
int16_t GetKeyState(WPARAM virtualKey);
