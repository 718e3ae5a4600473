#include "app/clock_window.h"

#include <array>
#include <string>
#include <string_view>

#include "app/program_state.h"
#include "dialogs/message_dialog.h"
#include "engine/text_language.h"
#include "exact/zone_reload.h"
#include "platform/core/clock_reader.h"
#include "platform/core/help_file.h"
#include "platform/core/system_services.h"
#include "platform/core/version_source.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_operations.h"
#include "resources/dialog_templates_message.h"
#include "resources/menu_resource.h"

// The settings dialogs' commands are in clock_window_dialog_commands.cpp, exact time zones
// in clock_window_exact_zones.cpp, the planner in clock_window_plan_time.cpp.
const MessageResponse<TClockWindow> TClockWindow::Responses[] = {
    OnCommand(CM_EXIT, &TClockWindow::OnExit),
    OnCommand(CM_TOGGLE_BUTTON_BAR, &TClockWindow::OnToggleButtonBar),
    OnCommand(CM_EXACT_ZONES, &TClockWindow::OnToggleExactZones),
    OnCommand(CM_CONFIGURATION, &TClockWindow::OnConfiguration),
    OnChild(RowButtonId(1), &TClockWindow::OnRowButton),
    OnChild(RowButtonId(2), &TClockWindow::OnRowButton),
    OnChild(RowButtonId(3), &TClockWindow::OnRowButton),
    OnChild(RowButtonId(4), &TClockWindow::OnRowButton),
    OnChild(RowButtonId(5), &TClockWindow::OnRowButton),
    OnChild(RowButtonId(6), &TClockWindow::OnRowButton),
    OnMessage(WM_LBUTTONDBLCLK, &TClockWindow::OnDoubleClick),
    OnCommand(CM_HELP_CONTENTS, &TClockWindow::OnHelpContents),
    OnMessage(WM_HELP, &TClockWindow::OnHelpContents), // F1
    OnCommand(CM_ABOUT, &TClockWindow::OnAbout),
    OnCommand(CM_SET_SYSTEM_TIME, &TClockWindow::OnSetSystemTime),
    OnCommand(CM_PLAN_TIME, &TClockWindow::OnPlanTime),
    OnMessage(WM_TIMER, &TClockWindow::OnTimer),
    OnMessage(WM_SIZE, &TClockWindow::OnSize),
    OnMessage(WM_DESTROY, &TClockWindow::OnDestroy),
};

bool TClockWindow::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TWindow::Dispatch(message);
}

void TClockWindow::DefWndProc(TMessage& message)
{
    if (message.Message == WM_TIMECHANGE)
        OnTimeChange(message);
    TWindow::DefWndProc(message);
}

void TClockWindow::OnExit(TMessage&) { CloseWindow(); }

void TClockWindow::OnToggleButtonBar(TMessage&)
{
    Settings.ButtonBar = ButtonBarShown(Settings.ButtonBar) ? 0 : 1;
    Layout(true, false);
    InvalidateRect(HWindow, &Client, true);
    UpdateButtonBarItem();
    SettingsSaving.Save(this, Settings, FilePaths.IniPath);
}

void TClockWindow::OnHelpContents(TMessage&)
{
    if (HelpEngine* help = Services().Help)
        help->WinHelp(HWindow, HelpFileName, HelpCommand::Contents, 0);
}

void TClockWindow::OnAbout(TMessage&)
{
    // The first line names the system the program runs on.
    const std::string platformLine = FormatInLanguage("Meridex for {0}", {OperatingSystemName()});
    const std::array<std::string_view, 5> lines = {
        platformLine,
        MarkedText("Version 2.1"),
        MarkedText("The Meridex Project"),
        MarkedText("Meridex developers"),
        PrivateMode == 1 ? MarkedText("Private Mode") : MarkedText("Normal Mode"),
    };
    ShowMessageDialog(this, AboutDialogTemplate, lines);
}

void TClockWindow::OnTimer(TMessage&)
{
    // A time-zone database upgraded since the last minute shows its new rules at once.
    RefreshClock(ReloadChangedZones());
    // Each wake is due a second before the next turn or at the turn, measured afresh: a late
    // wake, or a clock that the system slews, never carries over into the next minute.
    ScheduleClockTimer();
}

// Someone set the clock (or it stepped, or the computer woke up): the minute turns at another
// moment of the timer's own time now.
void TClockWindow::OnTimeChange(TMessage&)
{
    RefreshClock(true);
    ScheduleClockTimer();
}

bool TClockWindow::ScheduleClockTimer()
{
    const ClockReader* clock = Services().Clock;
    const auto interval = clock ? UntilNextClockWake(clock->Read().Moment) : std::chrono::milliseconds(ClockTimerInterval);
    return SetTimer(HWindow, ClockTimerId, static_cast<uint16_t>(interval.count())) != 0;
}

void TClockWindow::OnSize(TMessage&)
{
    if (IsIconic(HWindow) && Settings.IconTime > 0)
        ShowCaptionClock();
    else
        SetWindowText(HWindow, WindowTitle);
}
