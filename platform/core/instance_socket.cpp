#include "platform/core/instance_socket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::string_view ActivateRequest = "activate\n";
constexpr std::string_view ActivateAnswer = "ok\n";
// Longer than either line; a peer that sends more without ending its line is dropped.
constexpr std::size_t MessageLimit = 64;
constexpr int Backlog = 16;
// Listening again after failures waits at most this many times the first wait.
constexpr int ListenRetryGrowth = 64;

// True when the process at the other end of the connected local socket runs as this user.
bool PeerIsThisUser(int descriptor)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return size == sizeof credentials && credentials.uid == geteuid();
}

std::optional<sockaddr_un> SocketAddress(const std::string& path)
{
    sockaddr_un address {};
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

std::string Failure(std::string_view what, int error) { return std::string(what) + ": " + std::strerror(error); }

// What one connection to the running copy came to.
enum class Attempt : uint8_t {
    Shown,
    OtherUser,
    Refused,   // it answered something else: asking again would get the same
    TryAgain,  // nobody listens yet, or the connection dropped before its answer
};

int RemainingMilliseconds(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

Attempt AskOnce(const sockaddr_un& address, std::chrono::steady_clock::time_point deadline)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return Attempt::TryAgain;
    struct Closer {
        int Descriptor;
        ~Closer() { close(Descriptor); }
    } closer {descriptor};
    // A local connect is made at once or refused at once (EAGAIN: the backlog is full).
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return Attempt::TryAgain;
    if (!PeerIsThisUser(descriptor))
        return Attempt::OtherUser;
    if (send(descriptor, ActivateRequest.data(), ActivateRequest.size(), MSG_NOSIGNAL)
        != static_cast<ssize_t>(ActivateRequest.size()))
        return Attempt::TryAgain;
    std::string answer;
    while (answer.find('\n') == std::string::npos && answer.size() < MessageLimit) {
        // Every wait is bounded by the start's one deadline, however the answer trickles in.
        pollfd readable {descriptor, POLLIN, 0};
        const int waited = poll(&readable, 1, RemainingMilliseconds(deadline));
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited <= 0)
            return Attempt::TryAgain;
        char bytes[MessageLimit];
        const ssize_t got = recv(descriptor, bytes, MessageLimit - answer.size(), 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (got <= 0)
            return Attempt::TryAgain;
        answer.append(bytes, static_cast<std::size_t>(got));
    }
    return answer == ActivateAnswer ? Attempt::Shown : Attempt::Refused;
}

timespec MonotonicTimespec(std::chrono::steady_clock::time_point moment)
{
    // steady_clock is CLOCK_MONOTONIC here; a zero value would disarm the timer.
    const auto nanoseconds = std::max<int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count(), 1);
    return {static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)};
}

}

WindowAnswer AskForWindow(const std::string& socketPath, const InstanceTimings& timings)
{
    const auto deadline = std::chrono::steady_clock::now() + timings.StartDeadline;
    const std::optional<sockaddr_un> address = SocketAddress(socketPath);
    if (!address)
        return WindowAnswer::NotAnswered;
    for (;;) {
        switch (AskOnce(*address, deadline)) {
        case Attempt::Shown:
            return WindowAnswer::Shown;
        case Attempt::OtherUser:
            return WindowAnswer::OtherUser;
        case Attempt::Refused:
            return WindowAnswer::NotAnswered;
        case Attempt::TryAgain:
            break;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return WindowAnswer::NotAnswered;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(timings.RetryPause, left));
    }
}

InstanceServer::InstanceServer(DescriptorWatcher& watcher, std::string socketPath, std::function<void()> activate,
                               InstanceTimings timings)
    : Watcher(watcher), SocketPath(std::move(socketPath)), Activate(std::move(activate)), Timings(timings)
{
    Timings.ConnectionLimit = std::max<std::size_t>(Timings.ConnectionLimit, 1);
}

InstanceServer::~InstanceServer()
{
    while (!Connections.empty())
        Drop(Connections.front().Descriptor);
    const bool listened = Listening();
    CloseListener();
    // Only the lock's holder listens, so the file at the path is this server's own.
    if (listened)
        unlink(SocketPath.c_str());
    if (Timer >= 0) {
        Watcher.Forget(Timer);
        close(Timer);
    }
}

std::optional<std::string> InstanceServer::Listen()
{
    if (Timer < 0) {
        Timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (Timer < 0)
            return Failure("no timer", errno);
        Watcher.Watch(Timer, [this] { OnTimer(); });
    }
    return OpenListener();
}

std::optional<std::string> InstanceServer::OpenListener()
{
    if (Listening())
        return std::nullopt;
    const std::optional<sockaddr_un> address = SocketAddress(SocketPath);
    if (!address)
        return Failure("no socket", ENAMETOOLONG);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return Failure("no socket", errno);
    // The caller holds the lock, so a socket left at the path belongs to a copy that has ended.
    if (unlink(SocketPath.c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        close(descriptor);
        return Failure("no socket", error);
    }
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0
        || chmod(SocketPath.c_str(), 0600) != 0 || listen(descriptor, Backlog) != 0) {
        const int error = errno;
        close(descriptor);
        return Failure("no socket", error);
    }
    Listener = descriptor;
    Watcher.Watch(Listener, [this] { AcceptWaiting(); });
    return std::nullopt;
}

void InstanceServer::CloseListener()
{
    if (Listener < 0)
        return;
    Watcher.Forget(Listener);
    close(Listener);
    Listener = -1;
}

void InstanceServer::AcceptWaiting()
{
    while (Listening()) {
        const int descriptor = accept4(Listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            Accept(descriptor);
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return;
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO)
            continue;
        // Out of descriptors or memory: the waiting connection stays in the queue and would
        // wake the loop again at once. Make the socket anew (which drops the queue), now if
        // that works, else after a pause, so the failure never switches the server off.
        CloseListener();
        ListenRetryWait = Timings.ListenRetry;
        if (OpenListener()) {
            ListenAgainAt = Clock::now() + ListenRetryWait;
            ArmTimer();
        }
        return;
    }
}

void InstanceServer::Accept(int descriptor)
{
    // Another user's process never gets this far: the folder is closed to it, and the
    // credentials say who connected.
    if (!PeerIsThisUser(descriptor)) {
        close(descriptor);
        return;
    }
    // A new start writes its request at once; the oldest connection has had the longest time.
    if (Connections.size() >= Timings.ConnectionLimit)
        Drop(Connections.front().Descriptor);
    Connections.push_back({descriptor, Clock::now() + Timings.RequestWait, {}});
    Watcher.Watch(descriptor, [this, descriptor] { Read(descriptor); });
    ArmTimer();
    Read(descriptor);
}

void InstanceServer::Read(int descriptor)
{
    const auto connection = std::ranges::find(Connections, descriptor, &Connection::Descriptor);
    if (connection == Connections.end())
        return;
    char bytes[MessageLimit];
    const ssize_t got = recv(descriptor, bytes, MessageLimit - connection->Received.size(), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0) {
        Drop(descriptor);
        return;
    }
    connection->Received.append(bytes, static_cast<std::size_t>(got));
    const bool lineEnded = connection->Received.find('\n') != std::string::npos;
    if (!lineEnded && connection->Received.size() < MessageLimit)
        return;
    const bool asked = connection->Received == ActivateRequest;
    if (asked)
        send(descriptor, ActivateAnswer.data(), ActivateAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Drop(descriptor);
    if (asked && Activate)
        Activate();
}

void InstanceServer::Drop(int descriptor)
{
    const auto connection = std::ranges::find(Connections, descriptor, &Connection::Descriptor);
    if (connection == Connections.end())
        return;
    Watcher.Forget(descriptor);
    close(descriptor);
    Connections.erase(connection);
}

void InstanceServer::OnTimer()
{
    uint64_t expiries = 0;
    while (read(Timer, &expiries, sizeof expiries) > 0) {
    }
    const Clock::time_point now = Clock::now();
    std::vector<int> late;
    for (const Connection& connection : Connections)
        if (connection.Deadline <= now)
            late.push_back(connection.Descriptor);
    for (int descriptor : late)
        Drop(descriptor);
    if (ListenAgainAt && *ListenAgainAt <= now) {
        if (OpenListener()) {
            ListenRetryWait = std::min(ListenRetryWait * 2, Timings.ListenRetry * ListenRetryGrowth);
            ListenAgainAt = now + ListenRetryWait;
        } else {
            ListenAgainAt.reset();
        }
    }
    ArmTimer();
}

void InstanceServer::ArmTimer()
{
    if (Timer < 0)
        return;
    std::optional<Clock::time_point> next = ListenAgainAt;
    for (const Connection& connection : Connections)
        if (!next || connection.Deadline < *next)
            next = connection.Deadline;
    itimerspec setting {};
    if (next)
        setting.it_value = MonotonicTimespec(*next);
    timerfd_settime(Timer, TFD_TIMER_ABSTIME, &setting, nullptr);
}
