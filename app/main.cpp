// Meridex: a world clock of six places and the local time.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_body.h"
#include "engine/text_language.h"
#include "platform/core/display_check.h"
#include "platform/core/program_texts.h"
#include "platform/ui/services/desktop_session.h"
#include "platform/ui/services/system_services_install.h"

namespace {

// Both failures exit with 1, so only the message on standard error tells them apart.
constexpr int OutputFailed = 1;
constexpr int NoDisplay = 1;

}

int main(int argc, char** argv)
{
    // The texts in the user's language, chosen once from the locale (English under C and en_US).
    ChooseProgramTexts(ProcessEnvironment);
    SetTextLookup(&Translated);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // --help and --version are answered before anything needs a display.
    if (std::optional<std::string> answer = CommandLineAnswer(arguments, MERIDEX_VERSION)) {
        errno = 0;
        if (std::fwrite(answer->data(), 1, answer->size(), stdout) == answer->size() && std::fflush(stdout) == 0)
            return 0;
        const int error = errno;
        std::fprintf(stderr, "meridex: %s\n",
            FormatInLanguage("cannot write to standard output: {0}", {error != 0 ? std::strerror(error) : "write failed"}).c_str());
        return OutputFailed;
    }
    if (std::optional<std::string> problem = DisplayProblem(arguments, ProcessEnvironment)) {
        std::fprintf(stderr, "meridex: %s\n",
            FormatInLanguage("{0}; meridex-texts prints what the window would show", {TextInLanguage(*problem)}).c_str());
        return NoDisplay;
    }
    DesktopSession session(argc, argv);
    InstalledSystemServices services;
    return RunProgram(session.Arguments());
}
