// What can be checked without setting the machine's clock: the timer is armed with the
// cancel-on-set flag, stays quiet while nobody sets the clock, and is armed again after a
// notice. The notice itself (a read failing with ECANCELED) is checked through the reading
// of a read's result.
#include "platform/core/clock_change_watcher.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/timerfd.h>

#include <cerrno>

namespace {

bool IsReadable(int descriptor)
{
    pollfd watched { .fd = descriptor, .events = POLLIN, .revents = 0 };
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
}

// Seconds until the timer would expire; 0 means it is disarmed.
time_t SecondsLeft(int descriptor)
{
    itimerspec current {};
    EXPECT_EQ(timerfd_gettime(descriptor, &current), 0);
    return current.it_value.tv_sec;
}

TEST(ClockChangeWatcher, ArmsATimerFarInTheFutureAndStaysQuiet)
{
    ClockChangeWatcher watcher;
    ASSERT_TRUE(watcher.IsWatching());
    const int descriptor = watcher.FileDescriptor();
    ASSERT_GE(descriptor, 0);
    EXPECT_TRUE(fcntl(descriptor, F_GETFL) & O_NONBLOCK);
    EXPECT_TRUE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
    // Armed, and not to expire within a century of now.
    EXPECT_GT(SecondsLeft(descriptor), time_t { 100 } * 366 * 24 * 3600);
    EXPECT_FALSE(IsReadable(descriptor));
}

TEST(ClockChangeWatcher, AWakeWithoutAChangeIsNoNoticeAndLeavesTheTimerArmed)
{
    ClockChangeWatcher watcher;
    ASSERT_TRUE(watcher.IsWatching());
    EXPECT_EQ(watcher.TakeNotice(), ClockChange::None);
    EXPECT_EQ(watcher.TakeNotice(), ClockChange::None);
    EXPECT_GT(SecondsLeft(watcher.FileDescriptor()), 0);
    EXPECT_FALSE(IsReadable(watcher.FileDescriptor()));
}

TEST(ClockChangeWatcher, ClosesItsDescriptor)
{
    int descriptor = -1;
    {
        ClockChangeWatcher watcher;
        descriptor = watcher.FileDescriptor();
        ASSERT_GE(descriptor, 0);
    }
    errno = 0;
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST(ClockChangeFromRead, OnlyACancelledReadIsASetClock)
{
    struct Case {
        ssize_t BytesRead;
        int Error;
        ClockChange Expected;
    };
    const Case cases[] = {
        { -1, ECANCELED, ClockChange::ClockWasSet },
        { -1, EAGAIN, ClockChange::None },
        { -1, EINTR, ClockChange::None },
        // An expiry count: the far-future moment was reached, the clock was not set.
        { 8, 0, ClockChange::None },
        // errno left over from an earlier call does not count when the read succeeded.
        { 8, ECANCELED, ClockChange::None },
    };
    for (const Case& row : cases)
        EXPECT_EQ(ClockChangeFromRead(row.BytesRead, row.Error), row.Expected) << row.BytesRead << " " << row.Error;
}

}
