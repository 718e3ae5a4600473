#pragma once
// TClockApp: the application object. It reads the command line into PrivateMode and makes the
// main window; the platform's application shows it and runs the loop until it is gone.
//
//   TClockApp app("MERDX21", {"/P"});
//   app.Run();   // PrivateMode == 1 while it runs; returns 0 once the window is closed

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/window/application.h"

class TClockWindow;

// 1 when the arguments (without the program name) are exactly one "/P" or "/p"; 0 otherwise:
//   {"/p"} -> 1,  {} -> 0,  {"/P", "/P"} -> 0,  {"-P"} -> 0,  {"/Private"} -> 0
int16_t PrivateModeFromArguments(std::span<const std::string> arguments);

class TClockApp : public TApplication {
public:
    TClockApp(std::string_view name, std::vector<std::string> arguments);
    ~TClockApp() override;

protected:
    void CreateMainWindow() override;

private:
    // Claims the settings file for this run; false when another running copy holds it (and
    // has been asked to show its window, or did not answer, which a notice says): this run
    // then makes no window. A claim that leaves the run unguarded, or later starts unable to
    // reach it, is told in a notice and the run goes on.
    bool ClaimSettingsFile();

    std::vector<std::string> Arguments;
    std::unique_ptr<TClockWindow> Window;
};
