// A save replaces the whole file at once: the file's permissions and owner kept, nothing left
// behind when it fails, and never a file another user's link points to.

#include "platform/core/profile_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/file_contents.h"
#include "tests/doubles/unprivileged_process.h"

namespace {

// Another user of the machine, for links and files that are not the running user's own: a
// user id that is no account this run uses (AnotherUser in unprivileged_process.h).
const uid_t OtherUser = AnotherUser();

TEST(AtomicReplace, SaveCreatesOrReplacesTheFileAndKeepsItsPermissions)
{
    TemporaryDirectory directory;
    const std::string path = directory / "a.ini";

    ProfileDocument created;
    created.WriteString("S", "k", "1");
    ASSERT_TRUE(created.Save(path));
    EXPECT_EQ(FileText(path), "[S]\nk=1\n");

    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ProfileDocument changed = ProfileDocument::Load(path).Document;
    changed.WriteString("S", "k", "2");
    ASSERT_TRUE(changed.Save(path));
    EXPECT_EQ(FileText(path), "[S]\nk=2\n");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(EntryCount(directory.Path()), 1u);  // no temporary left beside it
}

TEST(AtomicReplace, AFailedSaveReportsFalseAndLeavesNothingBehind)
{
    TemporaryDirectory directory;
    ProfileDocument document;
    document.WriteString("S", "k", "1");

    // No such directory: nothing can be created.
    EXPECT_FALSE(document.Save(directory / "missing/a.ini"));
    EXPECT_EQ(EntryCount(directory.Path()), 0u);

    // The target is a directory: the temporary is written, the rename fails, and the
    // temporary must be removed again.
    std::filesystem::create_directory(directory / "taken.ini");
    EXPECT_FALSE(document.Save(directory / "taken.ini"));
    EXPECT_EQ(EntryCount(directory.Path()), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(directory / "taken.ini"));
}

// One user's folder is writable by another, who swaps a regular file and a link to a file of
// the first user in the settings file's place as fast as it can while the first user saves.
// Whatever the timing, no save reaches the linked file.
TEST(AtomicReplace, AnotherUserSwappingALinkAndAFileNeverGetsASaveOutsideTheFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user needs root to become it";
    TemporaryDirectory directory;
    const std::string shared = directory / "shared";
    const std::string victim = directory / "victim.profile";
    std::filesystem::create_directory(shared);
    ::chmod(directory.Path().c_str(), 0755);
    ::chmod(shared.c_str(), 0777); // writable by everyone, without the sticky bit
    const std::string victimText = "export PATH=/usr/bin\n";
    PutFile(victim, victimText);
    const std::string path = shared + "/MERDX21.INI";

    const pid_t attacker = ::fork();
    if (attacker == 0) {
        if (::setgid(OtherUser) != 0 || ::setuid(OtherUser) != 0)
            ::_exit(2);
        const std::string link = shared + "/link.tmp";
        const std::string file = shared + "/file.tmp";
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < end) {
            ::unlink(link.c_str());
            if (::symlink(victim.c_str(), link.c_str()) == 0)
                ::rename(link.c_str(), path.c_str());
            std::ofstream(file, std::ios::binary) << "[Meridex 2.1x]\nk=attacker\n";
            ::rename(file.c_str(), path.c_str());
        }
        ::_exit(0);
    }
    ASSERT_GT(attacker, 0);

    int foreignLinksSeen = 0;
    int saves = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    while (std::chrono::steady_clock::now() < end) {
        ProfileLoadResult loaded = ProfileDocument::Load(path);
        foreignLinksSeen += loaded.Problem == ProfileProblem::ForeignLink;
        loaded.Document.WriteString("Meridex 2.1x", "TimeFormat", "24");
        saves += loaded.Document.Save(path);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(attacker, &status, 0), attacker);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second user could not act";
    EXPECT_EQ(FileText(victim), victimText) << "a save reached the linked file";
    EXPECT_GT(foreignLinksSeen, 0) << "the swap never showed the link";
    EXPECT_GT(saves, 0) << "no save went through between the swaps";
}

TEST(AtomicReplace, ASaveAsRootKeepsTheFilesOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TemporaryDirectory directory;
    const std::string path = directory / "a.ini";
    PutFile(path, "[S]\nk=1\n");
    const uid_t owner = UnprivilegedProcess::User();
    ASSERT_EQ(::chown(directory.Path().c_str(), owner, owner), 0); // the user's own folder
    ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ProfileDocument document = ProfileDocument::Load(path).Document;
    document.WriteString("S", "k", "2");
    ASSERT_TRUE(document.Save(path));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, owner);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FileText(path), "[S]\nk=2\n");

    // The file's user can go on saving it.
    UnprivilegedProcess asOwner;
    ASSERT_TRUE(asOwner.Acting());
    ProfileDocument again = ProfileDocument::Load(path).Document;
    again.WriteString("S", "k", "3");
    EXPECT_TRUE(again.Save(path));
}

}
