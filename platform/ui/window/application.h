#pragma once
// TApplication: makes the main window, shows it and runs the message loop until the main
// window is destroyed. While it lives, the time source's notice that someone set the computer's
// clock reaches every top-level window as WM_TIMECHANGE. TModalRun: the nested loop a modal dialog runs in.
//
//   class TClockApp : public TApplication { void CreateMainWindow() override { MainWindow = ...; } };
//   TClockApp app("MERDX21");
//   app.Run();   // returns once the main window is gone

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/system_services.h"
#include "platform/ui/window/window_types.h"

class TWindow;
class QEventLoop;
class ClockChangeMessages;

class TApplication {
public:
    explicit TApplication(std::string_view name, int16_t showCommand = SW_SHOWNORMAL);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    std::string Name;
    TWindow* MainWindow = nullptr; // set by CreateMainWindow; owned by the derived application
    int16_t ShowCommand;           // the start-up show command

    // CreateMainWindow, the main window's native window (its set-up runs), ShowWindow with the
    // start-up show command, then the loop until the main window is destroyed. Returns at once
    // when no main window could be made. Result 0.
    int Run();

    // The application running now, or null.
    static TApplication* Current();
    HWND MainWindowHandle() const;
    // Ends the loop, and every modal run's loop; DestroyWindow calls it when the main window goes.
    void MainWindowDestroyed();

protected:
    virtual void CreateMainWindow() = 0;

private:
    std::unique_ptr<QEventLoop> Loop;
    std::unique_ptr<ClockChangeMessages> ClockChanges; // the clock set by anyone reaches the windows
    HWND MainHandle = NoWindow;
    bool MainGone = false;
};

// One modal run: disables the owner (when given) for the run, runs a nested event loop in which
// every window's messages and timers keep arriving, and returns the result given to End.
//
//   TModalRun run(owner);
//   ... a response calls run.End(IDOK) ...
//   int result = run.Execute();   // IDOK
class TModalRun {
public:
    explicit TModalRun(HWND owner);
    ~TModalRun();
    TModalRun(const TModalRun&) = delete;
    TModalRun& operator=(const TModalRun&) = delete;

    int Execute();
    void End(int result);

private:
    HWND Owner;
    std::unique_ptr<QEventLoop> Loop;
    bool Running = false;
    bool Ended = false;
    int Result = IDCANCEL;
};
