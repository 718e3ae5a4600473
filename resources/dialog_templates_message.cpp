#include "platform/core/program_texts.h"

#include "resources/dialog_templates_message.h"

namespace {

constexpr DialogItemTemplate MessageItems[] = {
    CenteredText("Line 1", 1001, 10, 14, 155, 9, WS_GROUP),
    CenteredText("Line 2", 1002, 10, 26, 155, 9, WS_GROUP),
    CenteredText("Line 3", 1003, 10, 38, 155, 9, WS_GROUP),
    CenteredText("Line 4", 1004, 10, 50, 155, 9, WS_GROUP),
    CenteredText("Line 5", 1005, 10, 62, 155, 9, WS_GROUP),
    DefaultPushButton(Marked("&OK"), 1, 11, 81, 154, 17, WS_TABSTOP),
};

constexpr DialogItemTemplate AboutItems[] = {
    LeftText("Line 1", 1001, 11, 14, 124, 9, WS_GROUP),
    LeftText("Line 2", 1002, 11, 24, 124, 9, WS_GROUP),
    IconStatic("MX_ICON_1", -1, 138, 12, 18, 20),
    CenteredText(Marked("Concept, Design, and Programming:"), -1, 11, 48, 145, 9, WS_GROUP),
    CenteredText("Line 3", 1003, 11, 58, 145, 9, WS_GROUP),
    CenteredText("Line 4", 1004, 11, 68, 145, 9, WS_GROUP),
    CenteredText("Line 5", 1005, 11, 87, 145, 9, WS_GROUP),
    DefaultPushButton(Marked("&OK"), 1, 11, 104, 145, 17, WS_TABSTOP),
};

}

// Modal frame with caption, no system menu.
const DialogTemplate MessageDialogTemplate{"DIALOG_MESSAGE_EX", "Meridex", 11, 27, 176, 110, ModalDialogStyle, MessageItems};

// The box's controls reach x 156 and y 121; the client area keeps the left margin of 11 on the
// right and 10 below the button.
const DialogTemplate AboutDialogTemplate{"DIALOG_ABOUT", Marked("About Meridex"), 11, 27, 167, 131, ModalDialogStyle, AboutItems};
