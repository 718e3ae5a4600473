#pragma once
// The template of the Plan a Time dialog, DIALOG_PLAN_TIME: the choice of whose time is
// planned, the planned moment in its box with a line about a repeated or skipped local hour
// under it, the day and hour arrows, the six rows, and COPY, CLOSE and HELP.

#include <cstdint>

#include "platform/ui/dialog/dialog_template.h"

extern const DialogTemplate PlanTimeDialogTemplate; // "DIALOG_PLAN_TIME"

constexpr int16_t PlanReferenceId = 1101;  // drop-down list: "Local time" and the shown rows
constexpr int16_t PlanMomentId = 1102;     // the planned moment at the chosen place
constexpr int16_t PlanOccurrenceId = 1103; // a repeated or skipped local hour, else empty
constexpr int16_t PlanPlacesId = 1104;     // group box "Places" around the rows, read as a list of them
constexpr int16_t PlanDayLaterId = 5101;
constexpr int16_t PlanDayEarlierId = 5102;
constexpr int16_t PlanHourLaterId = 5103;
constexpr int16_t PlanHourEarlierId = 5104;
constexpr int16_t PlanRowNameIdBase = 1200; // + row [1:6]
constexpr int16_t PlanRowTimeIdBase = 1210; // + row [1:6]
constexpr int16_t PlanCopyId = 1301;
constexpr int16_t PlanHelpId = 1302;
