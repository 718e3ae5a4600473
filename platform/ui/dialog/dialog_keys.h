#pragma once
// The dialog manager's own keys, on top of the dialog keyboard interface's Tab and arrows:
//   Enter   presses the focused push button, else the default push button, else sends IDOK
//           (a disabled button only beeps);
//   Escape  sends IDCANCEL;
//   arrows  move to the next control of the focused one's group that can take the focus,
//           and check an auto radio button they land on (from wherever they came);
// Alt plus a control's mnemonic letter is Qt's: a button is clicked (a check box toggles),
// a static's mnemonic focuses the control after it.

#include "platform/ui/window/window_types.h"

// A key extension for SetDialogKeyExtension; true when it used the message.
bool DialogManagerKeys(HWND dialog, const TMessage& message);
