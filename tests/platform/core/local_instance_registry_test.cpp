// The claim on a settings file as the program makes it, over the real lock and socket: two
// registries stand in for two copies of the program, the later one asking from a thread of
// its own, as its process would, while the first one's loop answers.

#include "platform/core/local_instance_registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/polling_descriptor_watcher.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr InstanceTimings Quick {.RequestWait = 100ms, .StartDeadline = 300ms, .RetryPause = 10ms};

class LocalInstanceRegistryTest : public testing::Test {
protected:
    MeetingFolders Folders() const { return {Runtime.Path(), Runtime.Path()}; }
    std::string Meeting() const { return Runtime / "meridex"; }

    // Another copy's claim on `path`, made on another thread while this thread's loop runs.
    InstanceClaimOutcome ClaimFromAnotherCopy(const std::string& path)
    {
        std::future<InstanceClaimOutcome> claim = std::async(std::launch::async, [this, path] {
            PollingDescriptorWatcher itsLoop;
            LocalInstanceRegistry second(itsLoop, Folders(), Quick);
            return second.Claim(path, [] {});
        });
        Loop.RunUntil([&] { return claim.wait_for(0ms) == std::future_status::ready; });
        return claim.get();
    }

    TemporaryDirectory Runtime;
    const std::string File = Runtime / "MERDX21.INI";
    PollingDescriptorWatcher Loop;
    int Asked = 0;
};

TEST_F(LocalInstanceRegistryTest, ASecondClaimOnTheSameFileAsksTheFirstForItsWindow)
{
    {
        LocalInstanceRegistry first(Loop, Folders(), Quick);
        const InstanceClaimOutcome claimed = first.Claim(File, [this] { ++Asked; });
        ASSERT_EQ(claimed.Claim, InstanceClaim::Claimed);
        EXPECT_EQ(claimed.Reason, "");
        EXPECT_EQ(ClaimFromAnotherCopy(File).Claim, InstanceClaim::HeldElsewhere);
        EXPECT_EQ(Asked, 1);
        EXPECT_EQ(ClaimFromAnotherCopy(Runtime.Path() + "/./MERDX21.INI").Claim, InstanceClaim::HeldElsewhere)
            << "the same file by another spelling";
        EXPECT_EQ(ClaimFromAnotherCopy(Runtime / "other/MERDX21.INI").Claim, InstanceClaim::Claimed) << "another file";
        EXPECT_EQ(Asked, 2);
        EXPECT_EQ(fs::status(Meeting()).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    // The first copy has ended: the file is free again.
    EXPECT_EQ(ClaimFromAnotherCopy(File).Claim, InstanceClaim::Claimed);
    EXPECT_EQ(Asked, 2);
}

TEST_F(LocalInstanceRegistryTest, AClockThatHoldsItsFileButCannotListenIsSaidAtBothEnds)
{
    // A folder where the socket goes: the first copy holds the lock but cannot be reached.
    const std::optional<std::string> meeting = PrivateRuntimeFolder(Runtime.Path(), Runtime.Path());
    ASSERT_TRUE(meeting);
    fs::create_directories(*meeting + "/" + InstanceKey(File) + ".socket/inside");
    LocalInstanceRegistry first(Loop, Folders(), Quick);
    const InstanceClaimOutcome claimed = first.Claim(File, [this] { ++Asked; });
    EXPECT_EQ(claimed.Claim, InstanceClaim::Unreachable);
    EXPECT_TRUE(claimed.Reason.starts_with("no socket: ")) << claimed.Reason;
    // A later start neither runs a second clock nor ends without a word.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ClaimFromAnotherCopy(File).Claim, InstanceClaim::Unanswered);
    EXPECT_LT(std::chrono::steady_clock::now() - started, Quick.StartDeadline + 500ms);
    EXPECT_EQ(Asked, 0);
}

TEST_F(LocalInstanceRegistryTest, NoPrivateMeetingPlaceOrNoLockLeavesTheRunUnguardedAndSaysWhy)
{
    fs::create_directory(Meeting());
    fs::permissions(Meeting(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    LocalInstanceRegistry open(Loop, {Runtime.Path(), ""}, Quick);
    EXPECT_EQ(open.Claim(File, [] {}).Claim, InstanceClaim::Unavailable);
    EXPECT_EQ(open.Claim(File, [] {}).Reason, "no private folder to meet in");
    fs::permissions(Meeting(), fs::perms::owner_all, fs::perm_options::replace);

    // The lock's place is taken by a folder: the lock cannot be opened.
    fs::create_directory(Meeting() + "/" + InstanceKey(File) + ".lock");
    LocalInstanceRegistry locked(Loop, Folders(), Quick);
    const InstanceClaimOutcome claim = locked.Claim(File, [] {});
    EXPECT_EQ(claim.Claim, InstanceClaim::Unavailable);
    EXPECT_EQ(claim.Reason, "no lock: Is a directory");
}

}
