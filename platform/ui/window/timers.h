#pragma once
// Message timers per window and id: WM_TIMER with wParam = the id arrives every interval,
// also while a modal dialog runs its own loop.
//
//   SetTimer(window, 435, 10000)   // 435; WM_TIMER(435) every ten seconds until KillTimer
//
// The ticks come from a time source: Qt's clock unless another is installed. A test installs
// a source it advances by hand (tests/doubles/manual_time_source.h), so a minute's timer runs
// in no time and its interval can be checked. What measures how long passed between two events
// reads the same source (TimeSource::Now), so a test moves it on with the timers.

#include <chrono>
#include <functional>
#include <memory>

#include "platform/ui/window/window_types.h"

// One running timer of a time source; it stops when destroyed.
class RunningTimer {
public:
    virtual ~RunningTimer() = default;
    // Starts the interval again from now, with a new length; false when the timer's source is
    // gone (the caller starts a new timer instead).
    virtual bool Restart(std::chrono::milliseconds interval) = 0;
};

// A watch on the computer's clock being set; it ends when destroyed.
class ClockWatch {
public:
    virtual ~ClockWatch() = default;
};

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Calls `tick` every `interval` from now on, until the returned timer goes.
    virtual std::unique_ptr<RunningTimer> Start(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
    // Calls `noticed` whenever someone sets the computer's clock, until the returned watch goes.
    virtual std::unique_ptr<ClockWatch> WatchClockChanges(std::function<void()> noticed) = 0;
    // The time since a fixed moment of this source, steady: setting the computer's clock does
    // not move it. Two readings of one source give the time that passed between them (how long
    // since the last key of a typed search, say); readings of two sources mean nothing together.
    virtual std::chrono::milliseconds Now() const = 0;
};

// Installs `source` for timers and watches started from now on (null: Qt's clock and the
// kernel's notice again). What runs already keeps its source.
void SetTimeSource(TimeSource* source);
TimeSource& CurrentTimeSource();

// Starts (or restarts) the window's timer `id`; returns id, or 0 when refused (stale window,
// id 0, or timers made unavailable by a test: internal/window_testing.h).
uint16_t SetTimer(HWND window, uint16_t id, uint16_t milliseconds);
bool KillTimer(HWND window, uint16_t id);

// One timer as the window's record holds it.
struct RunningWindowTimer {
    uint16_t Milliseconds = 0;
    TimeSource* Source = nullptr;
    std::unique_ptr<RunningTimer> Ticks;
};

// While it lives, each notice of the time source that the computer's clock was set reaches
// every top-level window of the program as WM_TIMECHANGE (the application keeps one).
class ClockChangeMessages {
public:
    ClockChangeMessages();
    ~ClockChangeMessages();
    ClockChangeMessages(const ClockChangeMessages&) = delete;
    ClockChangeMessages& operator=(const ClockChangeMessages&) = delete;

private:
    std::unique_ptr<ClockWatch> Watch;
};
