// The Options menu's "&Plan a Time...": the planner over the window, on the window's settings
// and mode. It changes nothing, so nothing is refreshed or saved afterwards.

#include "app/clock_window.h"

#include "app/program_state.h"
#include "dialogs/plan_time_dialog.h"

void TClockWindow::OnPlanTime(TMessage&) { ShowPlanTimeDialog(this, Settings); }
