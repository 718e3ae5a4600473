/*
 * Turns readability of the watcher's descriptor into a callback: Qt's notifier calls OnReadable,
 * which takes the notice and reports a set clock.
 */
#include "platform/ui/window/internal/clock_change_notifier.h"

#include <QSocketNotifier>

ClockChangeNotifier::ClockChangeNotifier(std::function<void()> onClockSet)
    : OnClockSet(std::move(onClockSet))
{
    if (!Watcher.IsWatching())
        return;
    Notifier = std::make_unique<QSocketNotifier>(Watcher.FileDescriptor(), QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, Notifier.get(), [this] { OnReadable(); });
}

// The notifier goes before the watcher closes the descriptor it watches.
ClockChangeNotifier::~ClockChangeNotifier() { Notifier.reset(); }

void ClockChangeNotifier::OnReadable()
{
    // TakeNotice stands first so that the notice is taken even without a callback.
    if (Watcher.TakeNotice() == ClockChange::ClockWasSet && OnClockSet)
        OnClockSet();
}
