#include "app/clock_app.h"

#include <array>
#include <vector>

#include "app/clock_window.h"
#include "app/instance_notices.h"
#include "app/program_state.h"
#include "dialogs/message_dialog.h"
#include "platform/core/system_services.h"
#include "platform/ui/window/window_operations.h"
#include "resources/dialog_templates_message.h"
#include "settings/settings_file.h"

namespace {

// A notice of the start, before the window exists: it has no owner.
void TellAtStart(const std::array<std::string, 5>& lines)
{
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    ShowMessageDialog(nullptr, MessageDialogTemplate, views);
}

}

int16_t PrivateModeFromArguments(std::span<const std::string> arguments)
{
    return (arguments.size() == 1 && (arguments[0] == "/P" || arguments[0] == "/p")) ? 1 : 0;
}

TClockApp::TClockApp(std::string_view name, std::vector<std::string> arguments)
    : TApplication(name), Arguments(std::move(arguments))
{
}

TClockApp::~TClockApp() = default;

void TClockApp::CreateMainWindow()
{
    PrivateMode = PrivateModeFromArguments(Arguments);
    if (!ClaimSettingsFile())
        return;
    Window = std::make_unique<TClockWindow>();
    // A screen too small for the window has been told to the user already; no window then.
    if (Window->StartRefused()) {
        Window.reset();
        MainWindow = nullptr;
        return;
    }
    MainWindow = Window.get();
}

bool TClockApp::ClaimSettingsFile()
{
    InstanceRegistry* instances = Services().Instances;
    const PathSource* paths = Services().Paths;
    if (!instances || !paths)
        return true;
    // Without a settings file nothing is saved, so another copy loses nothing either.
    const std::string iniPath = BuildFilePaths(PrivateMode, *paths).IniPath;
    if (iniPath.empty())
        return true;
    // Two windows on one file would each write all of it from their own record, and the last
    // save would undo the other's changes: a second start shows the first copy's window instead.
    const InstanceClaimOutcome claim = instances->Claim(iniPath, [this] {
        if (MainWindow)
            ActivateWindow(MainWindow->HWindow);
    });
    switch (claim.Claim) {
    case InstanceClaim::Claimed:
        return true;
    case InstanceClaim::Unreachable:
        TellAtStart(UnreachableClockLines(claim.Reason));
        return true;
    case InstanceClaim::Unavailable:
        TellAtStart(UnguardedClockLines(claim.Reason));
        return true;
    case InstanceClaim::Unanswered:
        // A clock that does not answer still holds the file: a second window would fight it.
        TellAtStart(UnansweredStartLines());
        break;
    case InstanceClaim::HeldElsewhere:
        break;
    }
    MainWindow = nullptr;
    return false;
}
