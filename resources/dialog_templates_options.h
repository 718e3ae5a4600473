#pragma once
// The templates of the options dialog: DIALOG_CONFIGURATION (the local zone, its summer-time
// and half-hour flags, topmost, the caption clock and the 12- or 24-hour clock) and
// DIALOG_SET_INTERNATIONAL (one row's place, custom name, half-hour option and colour).
// The options dialog (dialogs/options_dialog.h) is handed one of them.

#include "platform/ui/dialog/dialog_template.h"

extern const DialogTemplate ConfigurationDialogTemplate;  // "DIALOG_CONFIGURATION"
extern const DialogTemplate InternationalDialogTemplate;  // "DIALOG_SET_INTERNATIONAL"
