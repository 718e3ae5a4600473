#include "platform/ui/timers.h"

#include <QTimer>

#include "platform/ui/messaging.h"
#include "platform/ui/window_registry.h"

namespace {

TimerAvailability& Availability()
{
    static TimerAvailability availability = TimerAvailability::Available;
    return availability;
}

}

uint16_t SetTimer(HWND window, uint16_t id, uint16_t milliseconds)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record || !record->Surface || id == 0 || Availability() == TimerAvailability::Exhausted)
        return 0;
    QTimer*& timer = record->Timers[id];
    if (!timer) {
        timer = new QTimer(record->Surface.data());
        QObject::connect(timer, &QTimer::timeout, [window, id] { SendMessage(window, WM_TIMER, id, 0); });
    }
    timer->start(milliseconds);
    return id;
}

bool KillTimer(HWND window, uint16_t id)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    auto found = record->Timers.find(id);
    if (found == record->Timers.end())
        return false;
    found->second->stop();
    found->second->deleteLater();
    record->Timers.erase(found);
    return true;
}

void SetTimerAvailability(TimerAvailability availability) { Availability() = availability; }
