/*
 * Lays out the planning dialog as one constant table of controls, which the template at the end
 * joins to a caption, size and style. Many of the texts start empty, and those controls are told
 * apart by their ids from the header, while plain labels and frames carry -1. The arrows, strips
 * and key name window classes of the program's own instead of standard controls, so those classes
 * must be known before the windows are made. The header has to be included here, because its
 * extern declaration gives the const template external linkage.
 */
#include "platform/core/program_texts.h"

#include "resources/dialog_templates_plan_time.h"

namespace {

// The arrows' class; their objects are made by the dialog before the template makes the windows.
constexpr std::string_view ArrowClass = "CustomControl";
// The strips of hours and their key, drawn by the program.
constexpr std::string_view StripClass = "HourStrip";
// A class apart from the strips', though the key stands in the same box and takes no tab stop.
constexpr std::string_view StripKeyClass = "HourStripKey";

// The order matters: a label's mnemonic leads to the control after it, so "Time &at:" must stay
// directly before the list. Row n adds n to the id bases and 11 to y per row: row 6's name has id
// 1206 at y 128 + 5 * 11 = 183 and ends at 193, inside the Places box, which ends at 197. The
// strips step alike from 209, so the sixth ends at 274 and the key starts at 275. CLOSE has id 2,
// as CANCEL has in the other dialogs.
constexpr DialogItemTemplate PlanTimeItems[] = {
    LeftText(Marked("Time &at:"), -1, 14, 15, 36, 10),
    DropDownList(PlanReferenceId, 52, 13, 237, 90, WS_TABSTOP | WS_VSCROLL),
    GroupBox("", -1, 11, 30, 278, 32),
    CenteredText("", PlanMomentId, 16, 38, 268, 10, WS_GROUP),
    CenteredText("", PlanLocalId, 16, 49, 268, 10),
    CenteredText("", PlanOccurrenceId, 14, 65, 272, 10),
    LeftText(Marked("&Days:"), -1, 24, 83, 26, 10, WS_GROUP),
    Control("01", PlanDayLaterId, ArrowClass, WS_TABSTOP, 52, 80, 12, 12),
    Control("02", PlanDayEarlierId, ArrowClass, WS_TABSTOP, 67, 80, 12, 12),
    LeftText(Marked("&Hours:"), -1, 112, 83, 28, 10, WS_GROUP),
    Control("03", PlanHourLaterId, ArrowClass, WS_TABSTOP, 142, 80, 12, 12),
    Control("04", PlanHourEarlierId, ArrowClass, WS_TABSTOP, 157, 80, 12, 12),
    LeftText(Marked("&Minutes:"), -1, 200, 83, 34, 10, WS_GROUP),
    Control("05", PlanMinuteLaterId, ArrowClass, WS_TABSTOP, 236, 80, 12, 12),
    Control("06", PlanMinuteEarlierId, ArrowClass, WS_TABSTOP, 251, 80, 12, 12),
    LeftText(Marked("&Go to:"), -1, 14, 101, 28, 10, WS_GROUP),
    EditText(PlanGoToId, 44, 99, 180, 12, WS_BORDER | WS_TABSTOP),
    PushButton(Marked("SH&OW"), PlanShowId, 229, 97, 60, 15, WS_TABSTOP),
    GroupBox(Marked("Places"), PlanPlacesId, 11, 117, 278, 80, WS_GROUP),
    LeftText("", PlanRowNameIdBase + 1, 18, 128, 158, 10),
    LeftText("", PlanRowTimeIdBase + 1, 178, 128, 108, 10),
    LeftText("", PlanRowNameIdBase + 2, 18, 139, 158, 10),
    LeftText("", PlanRowTimeIdBase + 2, 178, 139, 108, 10),
    LeftText("", PlanRowNameIdBase + 3, 18, 150, 158, 10),
    LeftText("", PlanRowTimeIdBase + 3, 178, 150, 108, 10),
    LeftText("", PlanRowNameIdBase + 4, 18, 161, 158, 10),
    LeftText("", PlanRowTimeIdBase + 4, 178, 161, 108, 10),
    LeftText("", PlanRowNameIdBase + 5, 18, 172, 158, 10),
    LeftText("", PlanRowTimeIdBase + 5, 178, 172, 108, 10),
    LeftText("", PlanRowNameIdBase + 6, 18, 183, 158, 10),
    LeftText("", PlanRowTimeIdBase + 6, 178, 183, 108, 10),
    GroupBox(Marked("Hours"), -1, 11, 199, 278, 87),
    LeftText("", PlanStripNameIdBase + 1, 16, 210, 70, 10),
    Control("", PlanStripIdBase + 1, StripClass, WS_TABSTOP | WS_GROUP, 88, 209, 196, 10),
    LeftText("", PlanStripNameIdBase + 2, 16, 221, 70, 10),
    Control("", PlanStripIdBase + 2, StripClass, WS_TABSTOP, 88, 220, 196, 10),
    LeftText("", PlanStripNameIdBase + 3, 16, 232, 70, 10),
    Control("", PlanStripIdBase + 3, StripClass, WS_TABSTOP, 88, 231, 196, 10),
    LeftText("", PlanStripNameIdBase + 4, 16, 243, 70, 10),
    Control("", PlanStripIdBase + 4, StripClass, WS_TABSTOP, 88, 242, 196, 10),
    LeftText("", PlanStripNameIdBase + 5, 16, 254, 70, 10),
    Control("", PlanStripIdBase + 5, StripClass, WS_TABSTOP, 88, 253, 196, 10),
    LeftText("", PlanStripNameIdBase + 6, 16, 265, 70, 10),
    Control("", PlanStripIdBase + 6, StripClass, WS_TABSTOP, 88, 264, 196, 10),
    Control("", PlanStripKeyId, StripKeyClass, WS_GROUP, 16, 275, 268, 9),
    CenteredText("", PlanStatusId, 14, 289, 272, 10),
    PushButton(Marked("&NEXT MEETING"), PlanNextMeetingId, 11, 302, 86, 17, WS_TABSTOP | WS_GROUP),
    DefaultPushButton(Marked("&COPY"), PlanCopyId, 107, 302, 86, 17, WS_TABSTOP),
    PushButton(Marked("COPY &INVITE"), PlanCopyInviteId, 203, 302, 86, 17, WS_TABSTOP),
    PushButton(Marked("C&LOSE"), 2, 59, 323, 86, 17, WS_TABSTOP),
    PushButton(Marked("H&ELP"), PlanHelpId, 155, 323, 86, 17, WS_TABSTOP),
};

}

// Modal frame with caption, no system menu; placed on the screen, where set-up centres it.
const DialogTemplate PlanTimeDialogTemplate {
    "DIALOG_PLAN_TIME", Marked("Plan a Time"), 12, 27, 300, 354, ModalDialogStyle | DS_ABSALIGN, PlanTimeItems};
