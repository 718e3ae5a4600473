#pragma once
// The template of the set-time dialog, DIALOG_SET_SYSTEMTIME: the time line in its box, the
// hour and minute arrows in their groups, OK and CANCEL.

#include "platform/ui/dialog/dialog_template.h"

extern const DialogTemplate SetTimeDialogTemplate; // "DIALOG_SET_SYSTEMTIME"
