#include "app/clock_app.h"

#include "app/clock_window.h"
#include "app/program_state.h"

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
    Window = std::make_unique<TClockWindow>();
    // A screen too small for the window has been told to the user already; no window then.
    if (Window->StartRefused()) {
        Window.reset();
        MainWindow = nullptr;
        return;
    }
    MainWindow = Window.get();
}
