// The program's claim on a settings file on Qt's event loop, two registries in one process
// standing in for two copies of the program: the second start is made on a thread of its own,
// as its process would, while the first copy's event loop answers it. And the socket notifiers
// under it, which a callback may stop from inside.

#include "platform/ui/services/single_instance.h"
#include "platform/ui/services/internal/qt_descriptor_watcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include <QCoreApplication>

#include <unistd.h>

#include "tests/doubles/fake_paths.h"

namespace {

class RuntimeFolderGuard {
public:
    explicit RuntimeFolderGuard(const std::string& folder)
    {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            Saved = old;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~RuntimeFolderGuard()
    {
        if (Saved)
            setenv("XDG_RUNTIME_DIR", Saved->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeFolderGuard(const RuntimeFolderGuard&) = delete;
    RuntimeFolderGuard& operator=(const RuntimeFolderGuard&) = delete;

private:
    std::optional<std::string> Saved;
};

// Claims `path` from another thread while this thread's event loop runs.
InstanceClaim ClaimFromAnotherCopy(const std::string& path)
{
    std::future<InstanceClaim> claim = std::async(std::launch::async, [path] {
        DesktopInstanceRegistry second;
        return second.Claim(path, [] {}).Claim;
    });
    while (claim.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return claim.get();
}

TEST(DesktopInstanceRegistry, ASecondClaimOnTheSameFileAsksTheFirstForItsWindow)
{
    TemporaryDirectory runtime;
    RuntimeFolderGuard guard(runtime.Path());
    const std::string file = runtime / "MERDX21.INI";
    int asked = 0;
    {
        DesktopInstanceRegistry first;
        ASSERT_EQ(first.Claim(file, [&] { ++asked; }).Claim, InstanceClaim::Claimed);
        EXPECT_EQ(ClaimFromAnotherCopy(file), InstanceClaim::HeldElsewhere);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(ClaimFromAnotherCopy(runtime.Path() + "/./MERDX21.INI"), InstanceClaim::HeldElsewhere);
        EXPECT_EQ(asked, 2) << "the same file by another spelling";
        // Only this user can reach the meeting place.
        EXPECT_EQ(std::filesystem::status(runtime / "meridex").permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
    // The first copy has ended: the file is free.
    DesktopInstanceRegistry again;
    EXPECT_EQ(again.Claim(file, [] {}).Claim, InstanceClaim::Claimed);
    EXPECT_EQ(asked, 2);
}

TEST(DesktopInstanceRegistry, NoPrivateMeetingPlaceLeavesTheRunUnguarded)
{
    TemporaryDirectory runtime;
    std::filesystem::create_directory(runtime / "meridex");
    std::filesystem::permissions(runtime / "meridex", std::filesystem::perms::others_read
                                 | std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    RuntimeFolderGuard guard(runtime.Path());
    DesktopInstanceRegistry registry;
    EXPECT_EQ(registry.Claim(runtime / "MERDX21.INI", [] {}).Claim, InstanceClaim::Unavailable);
}

TEST(QtDescriptorWatcher, CallsBackWhileReadableAndStopsWhenForgottenEvenFromItsOwnCallback)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    QtDescriptorWatcher watcher;
    int calls = 0;
    watcher.Watch(pipeEnds[0], [&] {
        ++calls;
        watcher.Forget(pipeEnds[0]);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0) << "nothing to read yet";
    ASSERT_EQ(write(pipeEnds[1], "x", 1), 1);
    for (int i = 0; i < 20 && calls == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(calls, 1);
    // The byte is still there, but the watch has ended.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(calls, 1);

    int other = 0;
    watcher.Watch(pipeEnds[0], [&] { ++other; });
    for (int i = 0; i < 20 && other == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GE(other, 1) << "watched again";
    watcher.Forget(pipeEnds[0]);
    const int seen = other;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(other, seen);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

}
