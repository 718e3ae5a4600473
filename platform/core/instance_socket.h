#pragma once
// The running copies' meeting socket, without Qt: a local (AF_UNIX) stream socket in the
// private runtime folder. The copy that holds a settings file listens (InstanceServer, watched
// by the event loop through a DescriptorWatcher); a later start on the file asks it for its
// window (AskForWindow) and waits at most a stated time. The exchange is one line each way:
//
//   request = "activate" LF       answer = "ok" LF
//
// Both ends check that the other end runs as this user before acting on it. Neither end can be
// held by a peer: a connection whose request has not come within RequestWait is dropped, at
// most ConnectionLimit connections are open at once (a new one drops the oldest), and a start's
// whole wait, however the peer trickles its answer, ends at StartDeadline.
//
//   InstanceServer server(watcher, folder + "/" + key + ".socket", [] { /* show the window */ });
//   server.Listen();                                   // std::nullopt: listening
//   AskForWindow(folder + "/" + key + ".socket", {});  // WindowAnswer::Shown, from a later start

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/descriptor_watcher.h"

struct InstanceTimings {
    std::chrono::milliseconds RequestWait {2000};   // a connection's request must come within this
    std::chrono::milliseconds StartDeadline {3000}; // a later start's whole wait for an answer
    std::chrono::milliseconds RetryPause {100};     // between a later start's tries to connect
    std::chrono::milliseconds ListenRetry {1000};   // first wait before listening again after a failure (doubles to 64x)
    std::size_t ConnectionLimit = 8;                // connections open at once [1:]
};

enum class WindowAnswer : uint8_t {
    Shown,       // the running copy answered that it shows its window
    NotAnswered, // no answer by the deadline: nobody listens, or the peer is stuck or slow
    OtherUser,   // the socket is served by another user's process: not asked
};

// Asks the copy listening at `socketPath` to show its window. Tries to connect until the
// deadline (a copy that has just taken its lock may not listen yet), and again after a
// connection dropped before its answer. Blocks for at most timings.StartDeadline.
WindowAnswer AskForWindow(const std::string& socketPath, const InstanceTimings& timings);

class InstanceServer {
public:
    // `activate` is called from the event loop for each request for the window.
    InstanceServer(DescriptorWatcher& watcher, std::string socketPath, std::function<void()> activate,
                   InstanceTimings timings = {});
    // Stops listening, drops every connection and removes the socket file it made.
    ~InstanceServer();
    InstanceServer(const InstanceServer&) = delete;
    InstanceServer& operator=(const InstanceServer&) = delete;

    // Makes the socket (a file left at its path by a copy that has ended is replaced; only its
    // owner may connect) and listens. What failed, in words, when it cannot:
    //   "no socket: Address already in use"
    // After a failure to accept, the server makes its socket again by itself.
    std::optional<std::string> Listen();

    bool Listening() const { return Listener >= 0; }
    std::size_t OpenConnections() const { return Connections.size(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int Descriptor = -1;
        Clock::time_point Deadline;
        std::string Received;
    };

    std::optional<std::string> OpenListener();
    void CloseListener();
    void AcceptWaiting();
    void Accept(int descriptor);
    void Read(int descriptor);
    void Drop(int descriptor);
    void OnTimer();
    void ArmTimer();

    DescriptorWatcher& Watcher;
    std::string SocketPath;
    std::function<void()> Activate;
    InstanceTimings Timings;
    int Listener = -1;
    int Timer = -1;                           // a timerfd for the connections' deadlines and listening again
    std::optional<Clock::time_point> ListenAgainAt;
    std::chrono::milliseconds ListenRetryWait {0};
    std::vector<Connection> Connections;      // oldest first
};
