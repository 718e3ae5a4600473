// meridex-bench-launch PROGRAM [ARGUMENTS...]
//
// Starts a start-up probe, and prints one line of what its start cost:
//   startup_us=<from just before the process was spawned to its first complete paint>
//   peak_rss_kb=<the probe's peak resident memory> size=<W>x<H> exit=<status>
// The probe reports its first paint on standard output as "painted <CLOCK_MONOTONIC ns>" and
// may report "size <W>x<H>" of its window. Exits 1 when the probe did not report a paint or
// did not end well.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

extern char** environ;

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: meridex-bench-launch PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        std::perror("pipe");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    pid_t child = 0;
    const int64_t spawnedAt = MonotonicNanoseconds();
    int spawnError = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        std::fprintf(stderr, "meridex-bench-launch: cannot start %s: %s\n", argv[1], std::strerror(spawnError));
        return 1;
    }

    std::string output;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) {
            output.append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(pipeEnds[0]);

    int status = 0;
    rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 1;
    }

    int64_t paintedAt = -1;
    std::string size = "?";
    std::istringstream lines(output);
    std::string word;
    while (lines >> word) {
        if (word == "painted") {
            lines >> paintedAt;
        } else if (word == "size") {
            lines >> size;
        }
    }
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (paintedAt < spawnedAt) {
        std::fprintf(stderr, "meridex-bench-launch: %s reported no paint (exit %d)\n", argv[1], exitStatus);
        return 1;
    }
    std::printf("startup_us=%lld peak_rss_kb=%ld size=%s exit=%d\n",
        static_cast<long long>((paintedAt - spawnedAt) / 1000), usage.ru_maxrss, size.c_str(), exitStatus);
    return exitStatus == 0 ? 0 : 1;
}
