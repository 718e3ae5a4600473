#include "resources/dialog_templates_plan_time.h"

namespace {

// The arrows' class; their objects are made by the dialog before the template makes the windows.
constexpr std::string_view ArrowClass = "CustomControl";

constexpr DialogItemTemplate PlanTimeItems[] = {
    LeftText("Time &at:", -1, 14, 15, 36, 10),
    DropDownList(PlanReferenceId, 52, 13, 237, 90, WS_TABSTOP | WS_VSCROLL),
    GroupBox("", -1, 11, 30, 278, 21),
    CenteredText("", PlanMomentId, 16, 38, 268, 10, WS_GROUP),
    CenteredText("", PlanOccurrenceId, 14, 54, 272, 10),
    LeftText("&Days:", -1, 70, 71, 26, 10, WS_GROUP),
    Control("01", PlanDayLaterId, ArrowClass, WS_TABSTOP, 98, 68, 12, 12),
    Control("02", PlanDayEarlierId, ArrowClass, WS_TABSTOP, 113, 68, 12, 12),
    LeftText("&Hours:", -1, 170, 71, 28, 10, WS_GROUP),
    Control("03", PlanHourLaterId, ArrowClass, WS_TABSTOP, 200, 68, 12, 12),
    Control("04", PlanHourEarlierId, ArrowClass, WS_TABSTOP, 215, 68, 12, 12),
    GroupBox("Places", PlanPlacesId, 11, 88, 278, 82, WS_GROUP),
    LeftText("", PlanRowNameIdBase + 1, 18, 100, 158, 10),
    LeftText("", PlanRowTimeIdBase + 1, 178, 100, 108, 10),
    LeftText("", PlanRowNameIdBase + 2, 18, 111, 158, 10),
    LeftText("", PlanRowTimeIdBase + 2, 178, 111, 108, 10),
    LeftText("", PlanRowNameIdBase + 3, 18, 122, 158, 10),
    LeftText("", PlanRowTimeIdBase + 3, 178, 122, 108, 10),
    LeftText("", PlanRowNameIdBase + 4, 18, 133, 158, 10),
    LeftText("", PlanRowTimeIdBase + 4, 178, 133, 108, 10),
    LeftText("", PlanRowNameIdBase + 5, 18, 144, 158, 10),
    LeftText("", PlanRowTimeIdBase + 5, 178, 144, 108, 10),
    LeftText("", PlanRowNameIdBase + 6, 18, 155, 158, 10),
    LeftText("", PlanRowTimeIdBase + 6, 178, 155, 108, 10),
    DefaultPushButton("&COPY", PlanCopyId, 11, 178, 86, 17, WS_TABSTOP | WS_GROUP),
    PushButton("C&LOSE", 2, 107, 178, 86, 17, WS_TABSTOP),
    PushButton("H&ELP", PlanHelpId, 203, 178, 86, 17, WS_TABSTOP),
};

}

// Modal frame with caption, no system menu; placed on the screen, where set-up centres it.
const DialogTemplate PlanTimeDialogTemplate {
    "DIALOG_PLAN_TIME", "Meridex", 12, 27, 300, 204, ModalDialogStyle | DS_ABSALIGN, PlanTimeItems};
