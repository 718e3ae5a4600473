#include "platform/core/clock_change_watcher.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {

// Far beyond any clock this program will see; the kernel clamps larger values to its own limit.
constexpr time_t FarFutureSeconds = time_t { 1 } << 40;

}

ClockChange ClockChangeFromRead(ssize_t bytesRead, int readError)
{
    if (bytesRead < 0 && readError == ECANCELED)
        return ClockChange::ClockWasSet;
    return ClockChange::None;
}

ClockChangeWatcher::ClockChangeWatcher()
    : Descriptor(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (Descriptor >= 0 && !Arm()) {
        close(Descriptor);
        Descriptor = -1;
    }
}

ClockChangeWatcher::~ClockChangeWatcher()
{
    if (Descriptor >= 0)
        close(Descriptor);
}

bool ClockChangeWatcher::Arm()
{
    itimerspec farFuture {};
    farFuture.it_value.tv_sec = FarFutureSeconds;
    return timerfd_settime(Descriptor, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farFuture, nullptr) == 0;
}

ClockChange ClockChangeWatcher::TakeNotice()
{
    if (Descriptor < 0)
        return ClockChange::None;
    uint64_t expirations = 0;
    const ssize_t bytesRead = read(Descriptor, &expirations, sizeof expirations);
    const ClockChange change = ClockChangeFromRead(bytesRead, errno);
    // A cancelled timer stays cancelled until it is set again; arming now keeps the
    // next change reported too.
    Arm();
    return change;
}
