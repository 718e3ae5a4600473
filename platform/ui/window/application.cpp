/*
 * Runs the program and its modal dialogs as nested Qt event loops. Run makes and shows the main
 * window, then blocks until MainWindowDestroyed quits its loop. A TModalRun blocks the same way in
 * a loop of its own until End is called. Runs inside their loops are listed in one process-wide
 * vector, through which the end of the main window cancels them.
 */
#include "platform/ui/window/application.h"

#include <QEventLoop>
#include <QTimer>

#include <vector>

#include "platform/ui/window/internal/window_testing.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

TApplication*& CurrentApplication()
{
    static TApplication* current = nullptr;
    return current;
}

// The modal runs whose loops are running now, innermost last.
std::vector<TModalRun*>& RunningModalRuns()
{
    static std::vector<TModalRun*> runs;
    return runs;
}

std::vector<std::function<void()>>& ModalStartCallbacks()
{
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

}

TApplication::TApplication(std::string_view name, int16_t showCommand)
    : Name(name), ShowCommand(showCommand), ClockChanges(std::make_unique<ClockChangeMessages>())
{
    CurrentApplication() = this;
}

TApplication::~TApplication()
{
    // An application constructed later has taken over the entry, which then stays as it is.
    if (CurrentApplication() == this)
        CurrentApplication() = nullptr;
}

TApplication* TApplication::Current() { return CurrentApplication(); }

HWND TApplication::MainWindowHandle() const { return MainHandle; }

int TApplication::Run()
{
    CreateMainWindow();
    if (!MainWindow)
        return 0;
    MainGone = false;
    // The handle is known only once creation returns, but set-up may already end the program
    // (a failed start destroys the window inside WM_CREATE): watch the object's handle too.
    if (!MainWindow->Create() || MainWindow->HWindow == NoWindow)
        return 0;
    MainHandle = MainWindow->HWindow;
    ShowWindow(MainHandle, ShowCommand);
    // Showing may already destroy the window. Loop is still null then, so MainWindowDestroyed
    // leaves only MainGone behind, and entering the loop would wait for a quit that has passed.
    if (MainGone || !IsWindow(MainHandle))
        return 0;
    Loop = std::make_unique<QEventLoop>();
    Loop->exec();
    Loop.reset();
    MainHandle = NoWindow;
    return 0;
}

void TApplication::MainWindowDestroyed()
{
    MainGone = true;
    // The program is ending: no modal loop may keep it waiting.
    const std::vector<TModalRun*> runs = RunningModalRuns();
    // End only asks a loop to quit; each Execute then returns, innermost first, and takes itself
    // off the list.
    for (TModalRun* run : runs)
        run->End(IDCANCEL);
    if (Loop)
        Loop->quit();
}

TModalRun::TModalRun(HWND owner)
    : Owner(owner), Loop(std::make_unique<QEventLoop>())
{
}

TModalRun::~TModalRun()
{
    if (Running)
        Loop->quit();
}

int TModalRun::Execute()
{
    if (Running)
        return Result;
    // An owner that was already disabled, as by an outer run with the same owner, stays disabled
    // afterwards.
    const bool ownerWasEnabled = Owner != NoWindow && IsWindowEnabled(Owner);
    if (ownerWasEnabled)
        EnableWindow(Owner, false);
    Running = true;
    // End may come before Execute. Quitting a loop that isn't running has no effect, so Ended
    // skips it and Result is returned at once.
    if (!Ended) {
        std::vector<std::function<void()>> callbacks;
        // The swap empties the shared list, so each callback runs once, and the zero timers fire
        // only when the loop below processes events.
        callbacks.swap(ModalStartCallbacks());
        for (auto& callback : callbacks)
            QTimer::singleShot(0, callback);
        RunningModalRuns().push_back(this);
        Loop->exec();
        std::erase(RunningModalRuns(), this);
    }
    Running = false;
    if (ownerWasEnabled)
        EnableWindow(Owner, true);
    return Result;
}

void TModalRun::End(int result)
{
    Result = result;
    Ended = true;
    if (Running)
        Loop->quit();
}

void WhenNextModalRunStarts(std::function<void()> callback) { ModalStartCallbacks().push_back(std::move(callback)); }
