// The real claim on a settings file, two registries in one process standing in for two
// copies of the program: the second start is made on a thread of its own, as its process
// would, while the first copy's event loop answers it.

#include "platform/ui/services/single_instance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include <QCoreApplication>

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
        LocalInstanceRegistry second;
        return second.Claim(path, [] {});
    });
    while (claim.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return claim.get();
}

TEST(LocalInstanceRegistry, ASecondClaimOnTheSameFileAsksTheFirstForItsWindow)
{
    TemporaryDirectory runtime;
    RuntimeFolderGuard guard(runtime.Path());
    const std::string file = runtime / "MERDX21.INI";
    int asked = 0;
    {
        LocalInstanceRegistry first;
        ASSERT_EQ(first.Claim(file, [&] { ++asked; }), InstanceClaim::Claimed);
        EXPECT_EQ(ClaimFromAnotherCopy(file), InstanceClaim::HeldElsewhere);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(ClaimFromAnotherCopy(runtime.Path() + "/./MERDX21.INI"), InstanceClaim::HeldElsewhere);
        EXPECT_EQ(asked, 2) << "the same file by another spelling";
        EXPECT_EQ(ClaimFromAnotherCopy(runtime / "other/MERDX21.INI"), InstanceClaim::Claimed) << "another file";
        EXPECT_EQ(asked, 2);
        // Only this user can reach the meeting place.
        EXPECT_EQ(std::filesystem::status(runtime / "meridex").permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
    // The first copy has ended: its socket file may stay behind, but the file is free.
    EXPECT_EQ(ClaimFromAnotherCopy(file), InstanceClaim::Claimed);
    EXPECT_EQ(asked, 2);
}

TEST(LocalInstanceRegistry, NoPrivateMeetingPlaceLeavesTheRunUnguarded)
{
    TemporaryDirectory runtime;
    std::filesystem::create_directory(runtime / "meridex");
    std::filesystem::permissions(runtime / "meridex", std::filesystem::perms::others_read
                                 | std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    RuntimeFolderGuard guard(runtime.Path());
    LocalInstanceRegistry registry;
    EXPECT_EQ(registry.Claim(runtime / "MERDX21.INI", [] {}), InstanceClaim::Unavailable);
}

}
