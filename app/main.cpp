// Meridex: a world clock of six places and the local time.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_body.h"
#include "platform/core/display_check.h"
#include "platform/ui/desktop_session.h"
#include "platform/ui/system_services_install.h"

namespace {

constexpr int OutputFailed = 1;
constexpr int NoDisplay = 1;

}

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // --help and --version are answered before anything needs a display.
    if (std::optional<std::string> answer = CommandLineAnswer(arguments, MERIDEX_VERSION)) {
        const bool written = std::fputs(answer->c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        return written ? 0 : OutputFailed;
    }
    if (std::optional<std::string> problem = DisplayProblem(arguments, ProcessEnvironment)) {
        std::fprintf(stderr, "meridex: %s; meridex-texts prints what the window would show\n", problem->c_str());
        return NoDisplay;
    }
    DesktopSession session(argc, argv);
    InstalledSystemServices services;
    return RunProgram(session.Arguments());
}
