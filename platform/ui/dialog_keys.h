#pragma once
// The dialog manager's own keys, on top of the dialog keyboard interface's Tab and arrows:
//   Enter   presses the focused push button, else the default push button, else sends IDOK
//           (a disabled button only beeps);
//   Escape  sends IDCANCEL;
//   arrows  on an auto radio button move to the next of its group and check it.
// Alt plus a control's mnemonic letter is Qt's: a button is clicked (a check box toggles),
// a static's mnemonic focuses the control after it.

#include "platform/ui/window_types.h"

// A key extension for SetDialogKeyExtension; true when it used the message.
bool DialogManagerKeys(HWND dialog, const TMessage& message);
