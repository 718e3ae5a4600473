#pragma once
// A help engine that opens nothing and records every request, answering `Result`.
//
//   RecordingHelpEngine help;
//   help.WinHelp(window, "MERDX21.HLP", HelpCommand::Context, 101);
//   // help.Calls == {{window, "MERDX21.HLP", HelpCommand::Context, 101}}

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system_services.h"

class RecordingHelpEngine final : public HelpEngine {
public:
    struct Call {
        HWND Owner = NoWindow;
        std::string File;
        HelpCommand Command = HelpCommand::Contents;
        uint32_t Data = 0;
        bool operator==(const Call&) const = default;
    };

    bool WinHelp(HWND owner, std::string_view file, HelpCommand command, uint32_t data) override
    {
        Calls.push_back({ owner, std::string(file), command, data });
        return Result;
    }

    std::vector<Call> Calls;
    bool Result = true;
};
