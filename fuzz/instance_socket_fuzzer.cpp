// Any bytes a peer may send the running clock on its meeting socket, in pieces: the server
// shows its window once, and answers "ok", for a peer that sent "activate" and its line end
// alone; never for bytes that do not start so; at most once for bytes that start so and go on
// (whether the rest came in the same read is the peer's timing). It never holds more
// connections than its limit and goes on listening whatever came.
//
// Input layout: the first byte chooses how many pieces the rest is sent in (1 to 8), the rest
// is what the peer sends before it hangs up.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/instance_socket.h"
#include "tests/doubles/polling_descriptor_watcher.h"

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "instance_socket_fuzzer: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

std::string& Folder()
{
    static std::string folder;
    return folder;
}

void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

int ConnectTo(const std::string& path)
{
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (peer < 0 || ::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Fail("cannot connect to the listening server");
    return peer;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/meridex-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        Fail("cannot create a temporary directory");
    Folder() = pattern;
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t pieces = data[0] % 8 + 1;
    const std::string_view sent(reinterpret_cast<const char*>(data + 1), size - 1);

    PollingDescriptorWatcher loop;
    int shown = 0;
    const std::string path = Folder() + "/clock.socket";
    InstanceServer server(loop, path, [&shown] { ++shown; });
    Check(!server.Listen(), "the server could not listen");

    const int peer = ConnectTo(path);
    loop.RunUntil([&server] { return server.OpenConnections() == 1; }, std::chrono::milliseconds(500));
    const std::size_t piece = (sent.size() + pieces - 1) / pieces;
    for (std::size_t at = 0; at < sent.size(); at += piece) {
        const std::string_view part = sent.substr(at, piece);
        if (::send(peer, part.data(), part.size(), MSG_NOSIGNAL) < 0)
            break; // the server dropped a request it had seen enough of
        loop.RunOnce(std::chrono::milliseconds(0));
        Check(server.OpenConnections() <= InstanceTimings {}.ConnectionLimit, "more connections than the limit");
    }
    ::shutdown(peer, SHUT_WR);
    loop.RunUntil([&server] { return server.OpenConnections() == 0; }, std::chrono::milliseconds(500));

    constexpr std::string_view Request = "activate\n";
    const bool asked = sent == Request;
    Check(shown <= 1, "one request showed the window twice");
    Check(sent.starts_with(Request) || shown == 0, "a window was shown unasked");
    Check(!asked || shown == 1, "a request for the window was not served");
    if (asked) {
        char answer[4] = {};
        const ssize_t got = ::recv(peer, answer, sizeof answer - 1, 0);
        Check(got == 3 && std::string_view(answer) == "ok\n", "the request got no \"ok\"");
    }
    ::close(peer);
    Check(server.Listening(), "the server stopped listening");
    return 0;
}
