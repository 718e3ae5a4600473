// Options, Set System Time: the set-time dialog, and on OK the computer's clock set to the
// chosen hour and minute with seconds 0, the date unchanged.
//
// The set is asynchronous: the system's time service may first ask the user for authorisation,
// and the window goes on ticking and painting meanwhile. While a set waits for its answer, the
// command refuses a second one with a beep and opens nothing; the answer refreshes the window
// and tells a refusal as a set that answers at once does.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/clock_window.h"
#include "app/program_state.h"
#include "app/set_time_notice.h"
#include "dialogs/message_dialog.h"
#include "dialogs/set_time_dialog.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window_creation.h"
#include "resources/dialog_templates_message.h"
#include "resources/dialog_templates_set_time.h"

void TClockWindow::OnSetSystemTime(TMessage&)
{
    if (SetTimePending) {
        MessageBeep(0);
        return;
    }
    const LocalDateTime now = Services().Clock ? Services().Clock->Read().Local : LocalDateTime{};
    auto dialog = std::make_unique<TSetTimeDialog>(this, SetTimeDialogTemplate, Settings.TimeFormat, now.Hour,
                                                   now.Minute);
    if (ExecDialog(std::move(dialog)) != IDOK)
        return;

    SystemClockSetter* setter = Services().ClockSetter;
    if (!setter) {
        OnClockSetAnswer(ClockSetRefused(ClockRefusal::ServiceAbsent));
        return;
    }
    SetTimePending = true;
    // The answer may come after the window is gone (the program closed while the user read the
    // authorisation prompt): it then finds no window and does nothing.
    std::weak_ptr<TClockWindow*> target = AnswerTarget;
    setter->SetLocalTime(SetTimeHour, SetTimeMinute, [target](const ClockSetOutcome& outcome) {
        if (const std::shared_ptr<TClockWindow*> window = target.lock())
            (*window)->OnClockSetAnswer(outcome);
    });
}

void TClockWindow::OnClockSetAnswer(const ClockSetOutcome& outcome)
{
    SetTimePending = false;
    if (!IsWindow(HWindow))
        return; // the native window is gone: nothing left to refresh or to own a notice
    SendMessage(HWND_BROADCAST, WM_TIMECHANGE, 0, 0);
    RefreshClock(true);

    // A refusal (no authorisation, automatic synchronisation, no privilege) would otherwise
    // leave the user believing the clock was set.
    if (!outcome.Succeeded) {
        const ClockLeft change
            = outcome.Refusal == ClockRefusalKind::Unanswered ? ClockLeft::MayStillHappen : ClockLeft::NotMade;
        const std::array<std::string, 5> lines = ClockNotChangedLines(outcome.Reason, change);
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        ShowMessageDialog(this, MessageDialogTemplate, views);
    }
}
