#pragma once
// Learns from the kernel that someone set the computer's clock: a timerfd on CLOCK_REALTIME,
// armed at an absolute far-future moment with TFD_TIMER_CANCEL_ON_SET, never expires, but a
// read of it fails with ECANCELED once the clock has been set. The caller watches
// FileDescriptor() for readability (the Qt side with a socket notifier) and then calls
// TakeNotice().
//
//   ClockChangeWatcher watcher;
//   // ... poll(watcher.FileDescriptor()) says readable ...
//   if (watcher.TakeNotice() == ClockChange::ClockWasSet) { /* refresh the clock's texts */ }

#include <sys/types.h>

enum class ClockChange {
    ClockWasSet, // the clock was set since the last notice
    None,        // woken without a change (nothing to read)
};

// What one read of the timerfd means: a failed read with ECANCELED is a set clock, every
// other result (EAGAIN of a non-blocking read, an expiry count) is not.
//   ClockChangeFromRead(-1, ECANCELED) == ClockChange::ClockWasSet
ClockChange ClockChangeFromRead(ssize_t bytesRead, int readError);

class ClockChangeWatcher {
public:
    // Opens and arms the timer; IsWatching() is false when the system refused either step.
    ClockChangeWatcher();
    ~ClockChangeWatcher();
    ClockChangeWatcher(const ClockChangeWatcher&) = delete;
    ClockChangeWatcher& operator=(const ClockChangeWatcher&) = delete;

    bool IsWatching() const { return Descriptor >= 0; }
    // The timerfd to watch for readability, -1 when not watching. Non-blocking, close-on-exec.
    int FileDescriptor() const { return Descriptor; }

    // Reads the timer, arms it again for the next change and says whether the clock was set.
    ClockChange TakeNotice();

private:
    bool Arm();

    int Descriptor = -1;
};
