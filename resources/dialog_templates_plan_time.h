#pragma once
// The template of the Plan a Time dialog, DIALOG_PLAN_TIME: the choice of whose time is
// planned, the planned moment and the local time in a box with a line about a repeated or
// skipped hour under it, the day, hour and minute arrows, the field to type a moment in with
// SHOW, the six rows, each row's strip of hours with its name and the key under them, a line
// that says what the last command did, and NEXT MEETING, COPY, COPY INVITE, CLOSE and HELP.

#include <cstdint>

#include "platform/ui/dialog/dialog_template.h"

extern const DialogTemplate PlanTimeDialogTemplate; // "DIALOG_PLAN_TIME"

constexpr int16_t PlanReferenceId = 1101;  // drop-down list: "Local time" and the shown rows
constexpr int16_t PlanMomentId = 1102;     // the planned moment at the chosen place
constexpr int16_t PlanOccurrenceId = 1103; // a repeated or skipped hour at the chosen place, else empty
constexpr int16_t PlanLocalId = 1105;      // the local time, when "Time at" is a row's place
constexpr int16_t PlanGoToId = 1106;       // edit: a date, a time or both to go to
constexpr int16_t PlanShowId = 1107;       // SHOW: goes to what is typed
constexpr int16_t PlanStatusId = 1108;     // what COPY copied, or why a typed moment was refused
constexpr int16_t PlanPlacesId = 1104;     // group box "Places" around the rows, read as a list of them
constexpr int16_t PlanDayLaterId = 5101;
constexpr int16_t PlanDayEarlierId = 5102;
constexpr int16_t PlanHourLaterId = 5103;
constexpr int16_t PlanHourEarlierId = 5104;
constexpr int16_t PlanMinuteLaterId = 5105;  // by 15 minutes
constexpr int16_t PlanMinuteEarlierId = 5106;
constexpr int16_t PlanRowNameIdBase = 1200; // + row [1:6]
constexpr int16_t PlanRowTimeIdBase = 1210; // + row [1:6]
constexpr int16_t PlanStripNameIdBase = 1400; // + row [1:6]: the row's short name beside its strip
constexpr int16_t PlanStripIdBase = 1410;     // + row [1:6]: the row's strip of hours
constexpr int16_t PlanStripKeyId = 1420;      // the key of the strips' shades
constexpr int16_t PlanNextMeetingId = 1303;   // NEXT MEETING: to the next hour every place is at work
constexpr int16_t PlanCopyInviteId = 1304;    // COPY INVITE: one line for a calendar invitation
constexpr int16_t PlanCopyId = 1301;
constexpr int16_t PlanHelpId = 1302;
