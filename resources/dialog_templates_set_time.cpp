#include "platform/core/program_texts.h"

#include "resources/dialog_templates_set_time.h"

namespace {

// The arrows' class; their objects are made by the dialog before the template makes the windows.
constexpr std::string_view ArrowClass = "CustomControl";

constexpr DialogItemTemplate SetTimeItems[] = {
    GroupBox("", 1002, 11, 9, 120, 21),
    CenteredText("Set Time: 00:00 x.x.", 1001, 21, 17, 101, 10, WS_GROUP),
    GroupBox(Marked("Hours"), -1, 11, 33, 57, 34, WS_GROUP),
    GroupBox(Marked("Minutes"), -1, 75, 33, 56, 34, WS_GROUP),
    Control("01", 5001, ArrowClass, WS_TABSTOP, 26, 47, 12, 12),
    Control("02", 5002, ArrowClass, WS_TABSTOP, 40, 47, 12, 12),
    Control("03", 5003, ArrowClass, WS_TABSTOP, 89, 47, 12, 12),
    Control("04", 5004, ArrowClass, WS_TABSTOP, 103, 47, 12, 12),
    DefaultPushButton(Marked("&OK"), 1, 11, 75, 57, 17, WS_TABSTOP),
    PushButton(Marked("&CANCEL"), 2, 74, 75, 57, 17, WS_TABSTOP),
};

}

// Modal frame with caption, no system menu; placed on the screen, where set-up centres it.
const DialogTemplate SetTimeDialogTemplate{"DIALOG_SET_SYSTEMTIME", "Meridex", 12, 27, 142, 104,
                                           ModalDialogStyle | DS_ABSALIGN, SetTimeItems};
