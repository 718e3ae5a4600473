#pragma once
// The templates of the message dialog: DIALOG_MESSAGE_EX (five centred lines and OK) and
// DIALOG_ABOUT (the About box's lines, the icon and OK).

#include "platform/ui/dialog/dialog_template.h"

extern const DialogTemplate MessageDialogTemplate; // "DIALOG_MESSAGE_EX"
extern const DialogTemplate AboutDialogTemplate;   // "DIALOG_ABOUT"
