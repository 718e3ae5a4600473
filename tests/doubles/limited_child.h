#pragma once
// Runs a piece of a test in a child process, so that what it costs can be bounded and
// measured apart from the test: the child may take at most `extraBytes` of address space
// beyond what it has when it starts (an allocation past that fails, as on a machine without
// that much memory), and the outcome says how it ended, how long it took and how much its
// resident memory grew.
//
//   ChildOutcome outcome = RunLimitedChild(64 << 20, [] { return ReadSettings(path).TimeFormat == 12 ? 0 : 1; });
//   EXPECT_TRUE(outcome.ExitedWith(0));   // no abort, no uncaught std::bad_alloc
//
// Address space limits cannot work under AddressSanitizer, which reserves terabytes up front:
// there the child runs without a limit and SanitizerBuild() lets a test skip what needs one.

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

struct ChildOutcome {
    bool Exited = false;
    int Status = -1;              // exit status, or the signal that ended it
    double Seconds = 0;           // from the start of the body to the child's end
    long ResidentGrowthKiB = 0;   // growth of the child's peak resident memory

    bool ExitedWith(int status) const { return Exited && Status == status; }
};

constexpr bool SanitizerBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

inline ChildOutcome RunLimitedChild(rlim_t extraBytes, const std::function<int()>& body)
{
    int report[2];
    if (::pipe(report) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        if (!SanitizerBuild()) {
            // The first field of statm is the address space in pages.
            unsigned long pages = 0;
            if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%lu", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
            rlimit limit {now + extraBytes, now + extraBytes};
            if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(125);
        }
        // A new process's peak starts at what it holds at the fork.
        rusage before {};
        ::getrusage(RUSAGE_SELF, &before);
        const int status = body();
        rusage after {};
        ::getrusage(RUSAGE_SELF, &after);
        const long growth = after.ru_maxrss - before.ru_maxrss;
        [[maybe_unused]] ssize_t written = ::write(report[1], &growth, sizeof growth);
        ::_exit(status);
    }
    ::close(report[1]);
    ChildOutcome outcome;
    if (child < 0) {
        ::close(report[0]);
        return outcome;
    }
    if (::read(report[0], &outcome.ResidentGrowthKiB, sizeof outcome.ResidentGrowthKiB) != sizeof outcome.ResidentGrowthKiB)
        outcome.ResidentGrowthKiB = -1;
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.Exited = WIFEXITED(status);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    return outcome;
}
