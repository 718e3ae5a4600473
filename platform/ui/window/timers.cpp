/*
 * Runs window timers and the watch for clock changes on a replaceable time source, by default one
 * built on Qt and the monotonic clock. SetTimer stores a running timer in the window's record
 * under its id, and each tick sends WM_TIMER at once rather than posting it. KillTimer stops the
 * timer by erasing that entry. A clock change is broadcast to the top-level windows as
 * WM_TIMECHANGE while a ClockChangeMessages object lives.
 */
#include "platform/ui/window/timers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <chrono>

#include "platform/core/messages.h"
#include "platform/ui/window/internal/clock_change_notifier.h"
#include "platform/ui/window/internal/window_testing.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

TimerAvailability& Availability()
{
    static TimerAvailability availability = TimerAvailability::Available;
    return availability;
}

// A QTimer; stopped at once when it goes, deleted once Qt is done with it (the timer may be
// going from inside its own tick).
class QtRunningTimer final : public RunningTimer {
public:
    QtRunningTimer(std::chrono::milliseconds interval, std::function<void()> tick) : Timer(new QTimer)
    {
        // Qt's default timers may come 5 % early or late (3 s of a minute's timer): a timer due
        // at a minute turn must come at it.
        Timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(Timer.data(), &QTimer::timeout, std::move(tick));
        Timer->start(interval);
    }
    ~QtRunningTimer() override
    {
        // The QPointer turns null if something else has deleted the QTimer, which leaves nothing
        // to stop.
        if (!Timer)
            return;
        if (!QCoreApplication::instance()) {
            delete Timer.data(); // the program is ending: no loop is left to delete it later
            return;
        }
        // Deletion waits for the event loop, so without this stop the timer could tick again after
        // its owner is gone.
        Timer->stop();
        Timer->deleteLater();
    }
    // A copy would share the QTimer, and the first one destroyed would stop it for both.
    QtRunningTimer(const QtRunningTimer&) = delete;
    QtRunningTimer& operator=(const QtRunningTimer&) = delete;

    bool Restart(std::chrono::milliseconds interval) override
    {
        // False tells SetTimer to start a new timer in place of this one.
        if (!Timer)
            return false;
        Timer->start(interval);
        return true;
    }

private:
    QPointer<QTimer> Timer;
};

class KernelClockWatch final : public ClockWatch {
public:
    explicit KernelClockWatch(std::function<void()> noticed) : Notifier(std::move(noticed)) {}

private:
    ClockChangeNotifier Notifier;
};

// Qt's clock for timers, the kernel's notice for clock changes, the monotonic clock for readings.
class QtTimeSource final : public TimeSource {
public:
    std::chrono::milliseconds Now() const override
    {
        // The steady clock does not jump when the system time is set, so differences between
        // readings stay valid.
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
    std::unique_ptr<RunningTimer> Start(std::chrono::milliseconds interval, std::function<void()> tick) override
    {
        return std::make_unique<QtRunningTimer>(interval, std::move(tick));
    }
    std::unique_ptr<ClockWatch> WatchClockChanges(std::function<void()> noticed) override
    {
        return std::make_unique<KernelClockWatch>(std::move(noticed));
    }
};

TimeSource*& InstalledSource()
{
    static TimeSource* source = nullptr;
    return source;
}

}

// The source is not owned: it must stay alive while installed, and null brings back the Qt source.
void SetTimeSource(TimeSource* source) { InstalledSource() = source; }

TimeSource& CurrentTimeSource()
{
    static QtTimeSource qt;
    return InstalledSource() ? *InstalledSource() : qt;
}

uint16_t SetTimer(HWND window, uint16_t id, uint16_t milliseconds)
{
    WindowRecord* record = FindWindowRecord(window);
    // Id 0 is refused because 0 is the result that reports failure.
    if (!record || !record->Surface || id == 0 || Availability() == TimerAvailability::Exhausted)
        return 0;
    TimeSource& source = CurrentTimeSource();
    RunningWindowTimer& timer = record->Timers[id];
    const std::chrono::milliseconds interval(milliseconds);
    timer.Milliseconds = milliseconds;
    // Setting an existing id again restarts its timer with the new interval and the old tick. A
    // timer from a source that has since been replaced is not reused but started afresh.
    if (timer.Ticks && timer.Source == &source && timer.Ticks->Restart(interval))
        return id;
    timer.Source = &source;
    // The tick captures the handle and id, not the record, so each tick looks the window up again
    // and does nothing if it is gone.
    timer.Ticks = source.Start(interval, [window, id] { SendMessage(window, WM_TIMER, id, 0); });
    return id;
}

bool KillTimer(HWND window, uint16_t id)
{
    WindowRecord* record = FindWindowRecord(window);
    // Also false when the window has no timer with that id. A response may kill its own timer
    // during the tick, as the QTimer is deleted later.
    return record && record->Timers.erase(id) > 0;
}

std::vector<WindowTimer> WindowTimers(HWND window)
{
    std::vector<WindowTimer> timers;
    if (const WindowRecord* record = FindWindowRecord(window))
        for (const auto& [id, timer] : record->Timers)
            timers.push_back({id, timer.Milliseconds});
    return timers;
}

// The source is chosen once, here, so a later SetTimeSource does not move an existing watch.
ClockChangeMessages::ClockChangeMessages()
    : Watch(CurrentTimeSource().WatchClockChanges([] { SendMessage(HWND_BROADCAST, WM_TIMECHANGE, 0, 0); }))
{
}

ClockChangeMessages::~ClockChangeMessages() = default;

// Only SetTimer asks for this: running timers go on, but while exhausted even restarting one fails
// with 0.
void SetTimerAvailability(TimerAvailability availability) { Availability() = availability; }
