/*
 * Gates the run on the reported system version, then builds the clock application on its own copy
 * of the arguments and stays in its Run until that returns.
 */
#include "app/program_body.h"

#include <vector>

#include "app/clock_app.h"
#include "engine/text_language.h"
#include "platform/core/system_services.h"
#include "platform/ui/dialog/message_boxes.h"

int RunProgram(std::span<const std::string> arguments)
{
    // Without a version service the value is 0, which counts as unsupported.
    const uint16_t version = Services().Version ? Services().Version->GetVersion() : 0;
    if (!VersionSupported(version)) {
        MessageBox(NoWindow, TextInLanguage("This program requires Microsoft Windows 3.1 or higher."),
                   TextInLanguage("Windows Version Error"),
                   MB_OK | MB_ICONHAND);
        return 0;
    }
    TClockApp application("MERDX21", std::vector<std::string>(arguments.begin(), arguments.end()));
    application.Run();
    return 0;
}
