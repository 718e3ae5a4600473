// Options, Set System Time: the set-time dialog, and on OK the computer's clock set to the
// chosen hour and minute with seconds 0, the date unchanged.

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
#include "platform/ui/messaging.h"

void TClockWindow::OnSetSystemTime(TMessage&)
{
    const LocalDateTime now = Services().Clock ? Services().Clock->Now() : LocalDateTime{};
    auto dialog = std::make_unique<TSetTimeDialog>(this, "DIALOG_SET_SYSTEMTIME", Settings.TimeFormat, now.Hour,
                                                   now.Minute);
    if (ExecDialog(std::move(dialog)) != IDOK)
        return;

    SystemClockSetter* setter = Services().ClockSetter;
    const ClockSetOutcome outcome = setter ? setter->SetLocalTime(SetTimeHour, SetTimeMinute)
                                           : ClockSetRefused(ClockRefusal::ServiceAbsent);
    SendMessage(HWND_BROADCAST, WM_TIMECHANGE, 0, 0);
    RefreshClock(true);

    // A refusal (no authorisation, automatic synchronisation, no privilege) would otherwise
    // leave the user believing the clock was set.
    if (!outcome.Succeeded) {
        const std::array<std::string, 5> lines = ClockNotChangedLines(outcome.Reason);
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        ShowMessageDialog(this, "DIALOG_MESSAGE_EX", views);
    }
}
