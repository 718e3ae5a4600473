#include "resources/dialog_templates_plan_time.h"

namespace {

// The arrows' class; their objects are made by the dialog before the template makes the windows.
constexpr std::string_view ArrowClass = "CustomControl";

constexpr DialogItemTemplate PlanTimeItems[] = {
    LeftText("Time &at:", -1, 14, 15, 36, 10),
    DropDownList(PlanReferenceId, 52, 13, 198, 90, WS_TABSTOP | WS_VSCROLL),
    GroupBox("", -1, 11, 30, 242, 21),
    CenteredText("", PlanMomentId, 16, 38, 232, 10, WS_GROUP),
    CenteredText("", PlanOccurrenceId, 14, 54, 236, 10),
    LeftText("&Days:", -1, 40, 71, 30, 10, WS_GROUP),
    Control("01", PlanDayLaterId, ArrowClass, WS_TABSTOP, 72, 68, 12, 12),
    Control("02", PlanDayEarlierId, ArrowClass, WS_TABSTOP, 87, 68, 12, 12),
    LeftText("&Hours:", -1, 140, 71, 30, 10, WS_GROUP),
    Control("03", PlanHourLaterId, ArrowClass, WS_TABSTOP, 172, 68, 12, 12),
    Control("04", PlanHourEarlierId, ArrowClass, WS_TABSTOP, 187, 68, 12, 12),
    GroupBox("Places", -1, 11, 88, 242, 82, WS_GROUP),
    LeftText("", PlanRowNameIdBase + 1, 18, 100, 118, 10),
    LeftText("", PlanRowTimeIdBase + 1, 138, 100, 110, 10),
    LeftText("", PlanRowNameIdBase + 2, 18, 111, 118, 10),
    LeftText("", PlanRowTimeIdBase + 2, 138, 111, 110, 10),
    LeftText("", PlanRowNameIdBase + 3, 18, 122, 118, 10),
    LeftText("", PlanRowTimeIdBase + 3, 138, 122, 110, 10),
    LeftText("", PlanRowNameIdBase + 4, 18, 133, 118, 10),
    LeftText("", PlanRowTimeIdBase + 4, 138, 133, 110, 10),
    LeftText("", PlanRowNameIdBase + 5, 18, 144, 118, 10),
    LeftText("", PlanRowTimeIdBase + 5, 138, 144, 110, 10),
    LeftText("", PlanRowNameIdBase + 6, 18, 155, 118, 10),
    LeftText("", PlanRowTimeIdBase + 6, 138, 155, 110, 10),
    DefaultPushButton("&COPY", PlanCopyId, 11, 178, 76, 17, WS_TABSTOP | WS_GROUP),
    PushButton("C&LOSE", 2, 94, 178, 76, 17, WS_TABSTOP),
    PushButton("&HELP", PlanHelpId, 177, 178, 76, 17, WS_TABSTOP),
};

}

// Modal frame with caption, no system menu; placed on the screen, where set-up centres it.
const DialogTemplate PlanTimeDialogTemplate{"DIALOG_PLAN_TIME", "Meridex", 12, 27, 264, 204,
                                            ModalDialogStyle | DS_ABSALIGN, PlanTimeItems};

void RegisterPlanTimeDialogTemplate() { RegisterDialogTemplate(PlanTimeDialogTemplate); }
