#pragma once
// Calls back on the user-interface thread whenever someone sets the computer's clock (this
// program included), from the kernel's notice through a ClockChangeWatcher. The program
// turns the call into WM_TIMECHANGE for its windows.
//
//   ClockChangeNotifier notifier([&] { /* send WM_TIMECHANGE to the top-level windows */ });

#include <functional>
#include <memory>

#include "platform/core/clock_change_watcher.h"

class QSocketNotifier;

class ClockChangeNotifier {
public:
    // Needs a running Qt application for its callback to arrive. When the system gives no
    // timer, IsWatching() is false and the callback never comes.
    explicit ClockChangeNotifier(std::function<void()> onClockSet);
    ~ClockChangeNotifier();
    ClockChangeNotifier(const ClockChangeNotifier&) = delete;
    ClockChangeNotifier& operator=(const ClockChangeNotifier&) = delete;

    bool IsWatching() const { return Watcher.IsWatching(); }

private:
    void OnReadable();

    ClockChangeWatcher Watcher;
    std::function<void()> OnClockSet;
    std::unique_ptr<QSocketNotifier> Notifier;
};
