#include "platform/core/program_texts.h"

#include "resources/dialog_templates_options.h"

namespace {

// The drop-down lists' heights count the dropped list.
// TRANSLATORS: & marks the mnemonic letter; the letters must differ within each dialog. A text must fit its box: check with the text-fit test.
constexpr DialogItemTemplate ConfigurationItems[] = {
    GroupBox(Marked("Local Time Zone Selection"), -1, 10, 10, 175, 64),
    DropDownList(1001, 16, 24, 164, 55, WS_VSCROLL | WS_TABSTOP),
    AutoCheckBox(Marked("Local &Daylight Savings Time"), 1002, 27, 42, 143, 13, WS_TABSTOP),
    AutoCheckBox(Marked("Local &Half-Hour Time Zone (+.30)"), 1003, 27, 55, 143, 13, WS_TABSTOP),
    GroupBox(Marked("Display Options"), -1, 10, 76, 175, 60),
    AutoCheckBox(Marked("Keep Window/Icon &Topmost"), 1004, 27, 89, 143, 13, WS_TABSTOP | WS_GROUP),
    AutoCheckBox(Marked("&Iconic Time Display (Caption Text)"), 1005, 27, 102, 143, 13, WS_GROUP),
    AutoRadioButton(Marked("&12-Hour Clock"), 1006, 27, 116, 69, 13, WS_TABSTOP | WS_GROUP),
    AutoRadioButton(Marked("&24-Hour Clock"), 1007, 99, 116, 69, 13),
    PushButton(Marked("&HELP"), 2000, 10, 145, 54, 17, WS_TABSTOP),
    DefaultPushButton(Marked("&OK"), 1, 70, 145, 55, 17, WS_TABSTOP),
    PushButton(Marked("&CANCEL"), 2, 132, 145, 53, 17, WS_TABSTOP),
};

// The edit field has no ES_AUTOHSCROLL: typing stops when the name fills the field.
constexpr DialogItemTemplate InternationalItems[] = {
    CenteredText(Marked("International Location Selection"), -1, 11, 10, 144, 12, WS_GROUP),
    CenteredText("Display Field X", 1001, 11, 22, 144, 12, WS_GROUP),
    DropDownList(1002, 11, 37, 144, 86, WS_VSCROLL | WS_TABSTOP),
    GroupBox(Marked("Custom Location Name"), -1, 11, 52, 144, 66),
    EditText(1003, 27, 69, 110, 12, WS_BORDER | WS_TABSTOP),
    AutoCheckBox(Marked("&Enable Custom Name"), 1004, 27, 84, 87, 11, WS_TABSTOP),
    AutoCheckBox(Marked("&Half-Hour Time Zone (Optional)"), 1005, 27, 97, 118, 11, WS_TABSTOP),
    GroupBox(Marked("Text Display Color"), -1, 11, 120, 144, 48),
    AutoRadioButton(Marked("&Black"), 1006, 27, 134, 57, 13, WS_TABSTOP | WS_GROUP),
    AutoRadioButton(Marked("&Gray"), 1007, 89, 134, 57, 13),
    AutoRadioButton(Marked("&Red"), 1008, 27, 147, 57, 13),
    AutoRadioButton(Marked("B&lue"), 1009, 89, 147, 57, 13),
    DefaultPushButton(Marked("&OK"), 1, 11, 176, 68, 17, WS_TABSTOP),
    PushButton(Marked("&CANCEL"), 2, 85, 176, 69, 17, WS_TABSTOP),
};

}

// Both: modal frame with caption, no system menu, 8-point "Helv".
const DialogTemplate ConfigurationDialogTemplate{"DIALOG_CONFIGURATION", "Meridex", 11, 28, 195, 174, ModalDialogStyle,
                                                 ConfigurationItems};
// The size follows from the controls: the boxes end at x 11 + 144 = 155 and the buttons at y 176 +
// 17 = 193, leaving 10 of 165 on the right and 12 of 205 below. A control moved or added at the
// edge needs these figures changed too.
const DialogTemplate InternationalDialogTemplate{"DIALOG_SET_INTERNATIONAL", "Meridex", 14, 29, 165, 205,
                                                 ModalDialogStyle, InternationalItems};
