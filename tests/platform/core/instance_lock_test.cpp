#include "platform/core/instance_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/doubles/fake_paths.h"

namespace {

namespace fs = std::filesystem;

TEST(InstanceKey, OneFileHasOneKeyHoweverItIsSpelled)
{
    TemporaryDirectory root;
    fs::create_directories(root / "config/sub");
    fs::create_directory_symlink(root / "config", root / "linked");
    const std::string file = root / "config/MERDX21.INI";
    const std::string key = InstanceKey(file);
    EXPECT_EQ(key.size(), 16u);
    // The file need not exist: a first start claims it before it is written.
    for (const std::string& spelling : {root / "config/./MERDX21.INI", root / "config/sub/../MERDX21.INI",
                                       root / "linked/MERDX21.INI", root.Path() + "//config/MERDX21.INI"})
        EXPECT_EQ(InstanceKey(spelling), key) << spelling;
    // Another folder (another XDG_CONFIG_HOME, or private mode beside the program) is another file.
    for (const std::string& other : {root / "config/sub/MERDX21.INI", root / "program/MERDX21.INI",
                                    root / "config/merdx21.ini"})
        EXPECT_NE(InstanceKey(other), key) << other;
    EXPECT_EQ(CanonicalSettingsPath(root / "linked/missing/../MERDX21.INI").find("linked"), std::string::npos);
}

TEST(PrivateRuntimeFolder, IsMadeForThisUserAloneAndRefusedOtherwise)
{
    TemporaryDirectory root;
    const std::optional<std::string> made = PrivateRuntimeFolder(root.Path(), "/unused");
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, root / "meridex");
    struct stat status {};
    ASSERT_EQ(stat(made->c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(PrivateRuntimeFolder(root.Path(), "/unused"), made) << "found again";

    // No runtime folder, or a relative one: the temporary folder, named for the user.
    EXPECT_EQ(PrivateRuntimeFolder("", root.Path()), root / ("meridex-" + std::to_string(geteuid())));
    EXPECT_EQ(PrivateRuntimeFolder("relative", root.Path()), root / ("meridex-" + std::to_string(geteuid())));
    // A runtime folder too deep for a socket's path: the temporary folder, where one fits.
    const std::string deep = std::string("/").append(100 - root.Path().size(), 'd');
    EXPECT_EQ(PrivateRuntimeFolder(root.Path() + deep, root.Path()), root / ("meridex-" + std::to_string(geteuid())));
    EXPECT_FALSE(PrivateRuntimeFolder(root.Path() + deep, root.Path() + deep)) << "no place for a socket at all";

    // A folder others can reach, or a link in its place, could hold another user's socket.
    TemporaryDirectory open;
    fs::create_directory(open / "meridex");
    chmod((open / "meridex").c_str(), 0755);
    EXPECT_FALSE(PrivateRuntimeFolder(open.Path(), "/unused"));
    TemporaryDirectory linked;
    fs::create_directory_symlink(*made, linked / "meridex");
    EXPECT_FALSE(PrivateRuntimeFolder(linked.Path(), "/unused"));
    TemporaryDirectory file;
    {
        FILE* plain = fopen((file / "meridex").c_str(), "w");
        ASSERT_TRUE(plain);
        fclose(plain);
    }
    EXPECT_FALSE(PrivateRuntimeFolder(file.Path(), "/unused"));
    EXPECT_FALSE(PrivateRuntimeFolder("", ""));
}

TEST(InstanceLock, OneHolderAtATimeUntilItGoes)
{
    TemporaryDirectory root;
    const std::string path = root / "key.lock";
    {
        InstanceLock first = InstanceLock::Take(path);
        ASSERT_TRUE(first.Held());
        const InstanceLock second = InstanceLock::Take(path);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldElsewhere());
        InstanceLock moved = std::move(first);
        EXPECT_TRUE(moved.Held());
        EXPECT_FALSE(first.Held());
        EXPECT_TRUE(InstanceLock::Take(path).HeldElsewhere()) << "the lock moved with the object";
    }
    EXPECT_TRUE(InstanceLock::Take(path).Held()) << "free again once its holder went";

    // Never through a link: a planted link cannot point the lock at another file.
    fs::create_symlink(root / "elsewhere", root / "linked.lock");
    const InstanceLock linked = InstanceLock::Take(root / "linked.lock");
    EXPECT_FALSE(linked.Held());
    EXPECT_FALSE(linked.HeldElsewhere());
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
}

}
