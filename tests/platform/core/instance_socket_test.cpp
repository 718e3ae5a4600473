// The meeting socket against the real kernel: a server in this thread's hand-turned loop, later
// starts and hostile peers on other threads or in a child process. The timings are shortened,
// so that each wait the server or a start keeps is a matter of milliseconds.

#include "platform/core/instance_socket.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/polling_descriptor_watcher.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr InstanceTimings Quick {
    .RequestWait = 100ms, .StartDeadline = 300ms, .RetryPause = 10ms, .ListenRetry = 20ms, .ConnectionLimit = 4};

// A connected client socket, or -1.
int Connect(const std::string& path)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (descriptor >= 0 && connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return descriptor;
    if (descriptor >= 0)
        close(descriptor);
    return -1;
}

// True once the server has closed its end of `descriptor`: a read sees the end of the stream,
// or the reset of a close that left bytes unread.
bool ClosedByPeer(int descriptor)
{
    char byte;
    const ssize_t got = recv(descriptor, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno == ECONNRESET);
}

class InstanceSocketTest : public testing::Test {
protected:
    // Asks for the window from another thread, as a later start's process would, while this
    // thread's loop serves the socket; also how long the asking took.
    std::pair<WindowAnswer, Clock::duration> AskFromAnotherStart(const InstanceTimings& timings = Quick)
    {
        const Clock::time_point started = Clock::now();
        std::future<WindowAnswer> answer
            = std::async(std::launch::async, [this, timings] { return AskForWindow(SocketPath, timings); });
        Loop.RunUntil([&] { return answer.wait_for(0ms) == std::future_status::ready; });
        return {answer.get(), Clock::now() - started};
    }

    TemporaryDirectory Folder;
    const std::string SocketPath = Folder / "key.socket";
    PollingDescriptorWatcher Loop;
    int Asked = 0;
};

TEST_F(InstanceSocketTest, ARequestIsAnsweredAndActivatesAndTheSocketIsTheOwnersAlone)
{
    {
        InstanceServer server(Loop, SocketPath, [this] { ++Asked; }, Quick);
        ASSERT_EQ(server.Listen(), std::nullopt);
        EXPECT_EQ((std::filesystem::status(SocketPath).permissions() & std::filesystem::perms::all),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(AskFromAnotherStart().first, WindowAnswer::Shown);
        EXPECT_EQ(Asked, 1);
        EXPECT_EQ(AskFromAnotherStart().first, WindowAnswer::Shown);
        EXPECT_EQ(Asked, 2);
        EXPECT_EQ(server.OpenConnections(), 0u) << "an answered connection is closed";
    }
    EXPECT_FALSE(std::filesystem::exists(SocketPath)) << "the server removes its socket when it goes";
    EXPECT_EQ(Loop.WatchedCount(), 0u);
}

TEST_F(InstanceSocketTest, AStartThatFindsNobodyListeningEndsAtItsDeadline)
{
    const auto [answer, took] = AskFromAnotherStart();
    EXPECT_EQ(answer, WindowAnswer::NotAnswered);
    EXPECT_GE(took, Quick.StartDeadline);
    EXPECT_LT(took, Quick.StartDeadline + 400ms);
}

TEST_F(InstanceSocketTest, AnIdlePeerIsDroppedAfterTheRequestWaitAndOthersAreStillAnswered)
{
    InstanceServer server(Loop, SocketPath, [this] { ++Asked; }, Quick);
    ASSERT_EQ(server.Listen(), std::nullopt);
    const int idle = Connect(SocketPath);
    ASSERT_GE(idle, 0);
    ASSERT_TRUE(Loop.RunUntil([&] { return server.OpenConnections() == 1; }));
    // Half a line and then nothing: the request never ends.
    ASSERT_EQ(send(idle, "activ", 5, MSG_NOSIGNAL), 5);
    EXPECT_EQ(AskFromAnotherStart().first, WindowAnswer::Shown) << "beside an idle peer";
    const Clock::time_point waiting = Clock::now();
    EXPECT_TRUE(Loop.RunUntil([&] { return server.OpenConnections() == 0; }, 2s));
    EXPECT_GE(Clock::now() - waiting, Quick.RequestWait / 2);
    EXPECT_TRUE(ClosedByPeer(idle));
    EXPECT_EQ(Asked, 1);
    close(idle);

    // A peer that sends a long line without its end is dropped at once.
    const int chatty = Connect(SocketPath);
    ASSERT_GE(chatty, 0);
    const std::string flood(200, 'a');
    ASSERT_GT(send(chatty, flood.data(), flood.size(), MSG_NOSIGNAL), 0);
    EXPECT_TRUE(Loop.RunUntil([&] { return ClosedByPeer(chatty); }, Quick.RequestWait / 2));
    close(chatty);
    EXPECT_EQ(Asked, 1);
}

TEST_F(InstanceSocketTest, AFloodOfIdleConnectionsNeverSwitchesItOff)
{
    InstanceServer server(Loop, SocketPath, [this] { ++Asked; }, Quick);
    ASSERT_EQ(server.Listen(), std::nullopt);
    constexpr int FloodSize = 1020;
    // The flood comes from a process of its own, which holds every connection until told to end.
    int toldDone[2];
    int release[2];
    ASSERT_EQ(pipe(toldDone), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t flooder = fork();
    ASSERT_GE(flooder, 0);
    if (flooder == 0) {
        rlimit limit {};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, FloodSize + 64);
        setrlimit(RLIMIT_NOFILE, &limit);
        int made = 0;
        for (int i = 0; i < FloodSize; ++i)
            made += Connect(SocketPath) >= 0 ? 1 : 0;
        const char count = made == FloodSize ? 'y' : 'n';
        (void)!write(toldDone[1], &count, 1);
        char ignored;
        (void)!read(release[0], &ignored, 1);
        _exit(0);
    }
    close(toldDone[1]);
    close(release[0]);
    char flooded = 0;
    std::size_t mostOpen = 0;
    ASSERT_TRUE(Loop.RunUntil([&] {
        mostOpen = std::max(mostOpen, server.OpenConnections());
        pollfd done {toldDone[0], POLLIN, 0};
        return poll(&done, 1, 0) == 1 && read(toldDone[0], &flooded, 1) == 1;
    }, 20s));
    EXPECT_EQ(flooded, 'y') << "every connection of the flood was made";
    EXPECT_LE(mostOpen, Quick.ConnectionLimit);

    // The flood still holds its connections; the server answers a start all the same.
    EXPECT_TRUE(server.Listening());
    const auto [answer, took] = AskFromAnotherStart();
    EXPECT_EQ(answer, WindowAnswer::Shown);
    EXPECT_EQ(Asked, 1);
    EXPECT_LE(server.OpenConnections(), Quick.ConnectionLimit);

    (void)!write(release[1], "x", 1);
    int status = 0;
    waitpid(flooder, &status, 0);
    close(toldDone[0]);
    close(release[1]);
}

TEST_F(InstanceSocketTest, AFailureToAcceptMakesTheSocketAgain)
{
    InstanceServer server(Loop, SocketPath, [this] { ++Asked; }, Quick);
    ASSERT_EQ(server.Listen(), std::nullopt);
    // Out of descriptors: this process may open none beyond those it has, so accepting fails.
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int probe = dup(0);
    ASSERT_GE(probe, 0);
    close(probe);
    std::vector<int> waiting;
    for (int i = 0; i < 3; ++i)
        waiting.push_back(Connect(SocketPath));
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(probe);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    Loop.RunOnce(50ms);
    Loop.RunOnce(50ms);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    for (int descriptor : waiting)
        if (descriptor >= 0)
            close(descriptor);

    EXPECT_EQ(AskFromAnotherStart().first, WindowAnswer::Shown);
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(server.Listening());
}

TEST_F(InstanceSocketTest, AListenThatFailsSaysWhy)
{
    // Something that is not a socket holds the socket's place: a folder.
    std::filesystem::create_directory(SocketPath);
    std::filesystem::create_directory(SocketPath + "/inside");
    InstanceServer server(Loop, SocketPath, [this] { ++Asked; }, Quick);
    const std::optional<std::string> failure = server.Listen();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->starts_with("no socket: ")) << *failure;
    EXPECT_GT(failure->size(), std::string("no socket: ").size());
    EXPECT_FALSE(server.Listening());
    EXPECT_EQ(AskFromAnotherStart().first, WindowAnswer::NotAnswered);

    // A path too long for a local socket is said too.
    InstanceServer deep(Loop, Folder / std::string(120, 'd'), [] {}, Quick);
    EXPECT_EQ(deep.Listen(), std::optional<std::string>("no socket: File name too long"));
}

// A peer that holds the socket and answers one byte at a time, slower than any start waits.
TEST_F(InstanceSocketTest, ATricklingPeerCannotHoldAStartPastItsDeadline)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SocketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    std::atomic<bool> stop = false;
    // One byte a quarter of the deadline: each byte comes before the last one's wait would end.
    std::thread trickler([&] {
        const int peer = accept(listener, nullptr, nullptr);
        for (int i = 0; peer >= 0 && !stop && i < 40; ++i) {
            std::this_thread::sleep_for(Quick.StartDeadline / 4);
            if (send(peer, "o", 1, MSG_NOSIGNAL) != 1)
                break;
        }
        if (peer >= 0)
            close(peer);
    });
    const Clock::time_point started = Clock::now();
    EXPECT_EQ(AskForWindow(SocketPath, Quick), WindowAnswer::NotAnswered);
    const Clock::duration took = Clock::now() - started;
    EXPECT_GE(took, Quick.StartDeadline - 50ms);
    EXPECT_LT(took, Quick.StartDeadline + 300ms);
    stop = true;
    trickler.join();
    close(listener);
}

}
