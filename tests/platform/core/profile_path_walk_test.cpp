// Where a load or a save finds the file: missing or unreadable told apart, links followed only
// when the running user or root owns them and at most eight on the whole path, and nothing but a
// regular file read.

#include "platform/core/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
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

TEST(ProfilePathWalk, LoadTellsMissingFromUnreadable)
{
    TemporaryDirectory directory;
    EXPECT_EQ(ProfileDocument::Load(directory / "none.ini").Status, ProfileLoadStatus::Missing);
    EXPECT_EQ(ProfileDocument::Load(directory.Path()).Status, ProfileLoadStatus::Unreadable);
    // A pipe would block a reader until someone writes to it.
    ASSERT_EQ(::mkfifo((directory / "pipe.ini").c_str(), 0600), 0);
    EXPECT_EQ(ProfileDocument::Load(directory / "pipe.ini").Status, ProfileLoadStatus::Unreadable);

    PutFile(directory / "a.ini", "[S]\nk=5\n");
    ProfileLoadResult loaded = ProfileDocument::Load(directory / "a.ini");
    EXPECT_EQ(loaded.Status, ProfileLoadStatus::Loaded);
    EXPECT_EQ(loaded.Document.ReadInt("S", "k", 0), 5);
}

TEST(ProfilePathWalk, SaveThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink)
{
    TemporaryDirectory directory;
    PutFile(directory / "real.ini", "[S]\nk=1\n");
    std::filesystem::create_symlink(directory / "real.ini", directory / "link.ini");

    ProfileDocument document = ProfileDocument::Load(directory / "link.ini").Document;
    document.WriteString("S", "k", "2");
    ASSERT_TRUE(document.Save(directory / "link.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(directory / "link.ini"));
    EXPECT_EQ(FileText(directory / "real.ini"), "[S]\nk=2\n");
}

// What lies in the file's place, "a.ini" in the folder, when the program reads and saves it.
enum class Laid {
    OwnLinkToFile,          // a.ini -> real.ini, the user's own link
    OwnRelativeLinkInSub,   // a.ini -> sub/real.ini
    OwnChainOfLinks,        // a.ini -> b.ini -> real.ini, both the user's
    ForeignLinkToFile,      // a.ini -> victim.ini, a link of another user
    OwnLinkToForeignLink,   // a.ini -> b.ini (another user's) -> victim.ini
    OwnDanglingLink,        // a.ini -> gone.ini, which does not exist
    LoopOfLinks,            // a.ini -> b.ini -> a.ini
};

TEST(ProfilePathWalk, ALinkIsFollowedOnlyWhenTheUserOwnsItAndADanglingLinkIsNeverReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user can only be made as root";
    struct Case {
        const char* What;
        Laid Layout;
        ProfileLoadStatus Status;
        ProfileProblem Problem;
        const char* Saved; // the file a save changes, relative to the folder; null when refused
    };
    const Case cases[] = {
        {"own link", Laid::OwnLinkToFile, ProfileLoadStatus::Loaded, ProfileProblem::None, "real.ini"},
        {"own relative link into a subfolder", Laid::OwnRelativeLinkInSub, ProfileLoadStatus::Loaded, ProfileProblem::None, "sub/real.ini"},
        {"own chain of links", Laid::OwnChainOfLinks, ProfileLoadStatus::Loaded, ProfileProblem::None, "real.ini"},
        {"another user's link", Laid::ForeignLinkToFile, ProfileLoadStatus::Unreadable, ProfileProblem::ForeignLink, nullptr},
        {"own link to another user's link", Laid::OwnLinkToForeignLink, ProfileLoadStatus::Unreadable, ProfileProblem::ForeignLink, nullptr},
        {"own link to nothing", Laid::OwnDanglingLink, ProfileLoadStatus::Unreadable, ProfileProblem::DanglingLink, nullptr},
        {"loop of links", Laid::LoopOfLinks, ProfileLoadStatus::Unreadable, ProfileProblem::TooManyLinks, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TemporaryDirectory directory;
        const std::string path = directory / "a.ini";
        std::filesystem::create_directory(directory / "sub");
        for (const char* name : {"real.ini", "sub/real.ini", "victim.ini"})
            PutFile(directory / name, "[S]\nk=1\n");
        auto link = [&](const char* target, const char* name, uid_t owner) {
            ASSERT_EQ(::symlink(target, (directory / name).c_str()), 0);
            ASSERT_EQ(::lchown((directory / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
        };
        switch (c.Layout) {
        case Laid::OwnLinkToFile: link("real.ini", "a.ini", 0); break;
        case Laid::OwnRelativeLinkInSub: link("sub/real.ini", "a.ini", 0); break;
        case Laid::OwnChainOfLinks: link("real.ini", "b.ini", 0); link((directory / "b.ini").c_str(), "a.ini", 0); break;
        case Laid::ForeignLinkToFile: link((directory / "victim.ini").c_str(), "a.ini", OtherUser); break;
        case Laid::OwnLinkToForeignLink: link("victim.ini", "b.ini", OtherUser); link("b.ini", "a.ini", 0); break;
        case Laid::OwnDanglingLink: link("gone.ini", "a.ini", 0); break;
        case Laid::LoopOfLinks: link("a.ini", "b.ini", 0); link("b.ini", "a.ini", 0); break;
        }
        const std::size_t entriesBefore = EntryCount(directory.Path());

        ProfileLoadResult loaded = ProfileDocument::Load(path);
        EXPECT_EQ(loaded.Status, c.Status);
        EXPECT_EQ(loaded.Problem, c.Problem);
        EXPECT_EQ(loaded.Document.ReadInt("S", "k", 0), c.Saved ? 1 : 0);

        // A fresh document may not be saved there either: the same rules find the file.
        for (bool fromLoad : {true, false}) {
            ProfileDocument document = fromLoad ? loaded.Document : ProfileDocument::Parse("[S]\nk=1\n");
            document.WriteString("S", "k", fromLoad ? "2" : "3");
            EXPECT_EQ(document.Save(path), c.Saved != nullptr) << (fromLoad ? "loaded" : "fresh");
        }
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << "the link was replaced";
        EXPECT_EQ(EntryCount(directory.Path()), entriesBefore) << "a file was added or left behind";
        EXPECT_EQ(FileText(directory / "victim.ini"), "[S]\nk=1\n");
        EXPECT_FALSE(std::filesystem::exists(directory / "gone.ini"));
        if (c.Saved) {
            EXPECT_EQ(FileText(directory / c.Saved), "[S]\nk=3\n");
        }
    }
}

// Makes a symbolic link as the other user, in a child that has become that user, as a second
// user of the machine would.
void LinkAsOtherUser(const std::string& target, const std::string& link)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(OtherUser) != 0 || ::setuid(OtherUser) != 0)
            ::_exit(2);
        ::_exit(::symlink(target.c_str(), link.c_str()) == 0 ? 0 : 3);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second user could not make its link";
    struct stat made {};
    ASSERT_EQ(::lstat(link.c_str(), &made), 0);
    ASSERT_EQ(made.st_uid, OtherUser);
}

// In a sticky folder that everyone may write, a second user has put a link "d" to a folder of
// the first user's. Whether the path names d as a folder on the way, or the first user's own
// link points through it, no load reads and no save reaches the folder d points to.
TEST(ProfilePathWalk, ALinkOfAnotherUserOnTheWayToTheFileIsNeverFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user needs root to become it";
    TemporaryDirectory directory;
    ::chmod(directory.Path().c_str(), 0755);
    const std::string sticky = directory / "sticky";
    const std::string elsewhere = directory / "elsewhere";
    std::filesystem::create_directories(sticky);
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(directory / "cfg");
    ::chmod(sticky.c_str(), 01777);
    const std::string victimText = "[S]\nk=1\n";
    PutFile(elsewhere + "/MERDX21.INI", victimText);
    LinkAsOtherUser(elsewhere, sticky + "/d");
    // The user's own link, through the other user's.
    std::filesystem::create_symlink("../sticky/d/MERDX21.INI", directory / "cfg/MERDX21.INI");
    std::filesystem::create_symlink(sticky + "/d/MERDX21.INI", directory / "cfg/ABSOLUTE.INI");
    // The user's own folder link, and one more behind it: followed.
    std::filesystem::create_directory_symlink(elsewhere, directory / "mine");
    std::filesystem::create_directory_symlink(directory / "mine", directory / "cfg/mine");

    struct Case {
        const char* What;
        std::string Path;
        ProfileLoadStatus Status;
        ProfileProblem Problem;
    };
    const Case cases[] = {
        {"the other user's link as a folder of the path", sticky + "/d/MERDX21.INI", ProfileLoadStatus::Unreadable,
         ProfileProblem::ForeignLink},
        {"the user's own link through it, relative", directory / "cfg/MERDX21.INI", ProfileLoadStatus::Unreadable,
         ProfileProblem::ForeignLink},
        {"the user's own link through it, absolute", directory / "cfg/ABSOLUTE.INI", ProfileLoadStatus::Unreadable,
         ProfileProblem::ForeignLink},
        {"a new file behind the other user's link", sticky + "/d/NEW.INI", ProfileLoadStatus::Unreadable,
         ProfileProblem::ForeignLink},
        {"the user's own folder links", directory / "cfg/mine/MERDX21.INI", ProfileLoadStatus::Loaded, ProfileProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ProfileLoadResult loaded = ProfileDocument::Load(c.Path);
        EXPECT_EQ(loaded.Status, c.Status);
        EXPECT_EQ(loaded.Problem, c.Problem);
        for (bool fromLoad : {true, false}) {
            ProfileDocument document = fromLoad ? loaded.Document : ProfileDocument::Parse(victimText);
            document.WriteString("S", "k", "2");
            EXPECT_EQ(document.Save(c.Path), c.Status == ProfileLoadStatus::Loaded) << (fromLoad ? "loaded" : "fresh");
        }
        if (c.Status == ProfileLoadStatus::Loaded) {
            EXPECT_EQ(FileText(elsewhere + "/MERDX21.INI"), "[S]\nk=2\n");
            PutFile(elsewhere + "/MERDX21.INI", victimText);
        }
        EXPECT_EQ(FileText(elsewhere + "/MERDX21.INI"), victimText);
        EXPECT_EQ(EntryCount(elsewhere), 1u) << "a file was added behind the other user's link";
    }
    // Root's links are the machine owner's: another user follows them too.
    UnprivilegedProcess otherUser;
    ASSERT_TRUE(otherUser.Acting());
    EXPECT_EQ(ProfileDocument::Load(directory / "cfg/mine/MERDX21.INI").Status, ProfileLoadStatus::Loaded);
}

// Links are counted on the whole path, folders and file alike: eight are followed, a ninth
// is too many (and a loop never ends otherwise).
TEST(ProfilePathWalk, EightLinksOnThePathAreFollowedAndANinthIsTooMany)
{
    TemporaryDirectory directory;
    std::filesystem::create_directories(directory / "real");
    PutFile(directory / "real/a.ini", "[S]\nk=1\n");
    // Folder links f1 -> real, f2 -> f1, ...; file links l1 -> f<n>/a.ini, l2 -> l1, ...
    auto chain = [&](int folderLinks, int fileLinks) {
        const std::string name = "chain" + std::to_string(folderLinks) + "-" + std::to_string(fileLinks);
        std::filesystem::create_directories(directory / name);
        std::string folder = directory / "real";
        for (int link = 1; link <= folderLinks; ++link) {
            const std::string next = directory / (name + "/f" + std::to_string(link));
            std::filesystem::create_directory_symlink(folder, next);
            folder = next;
        }
        std::string file = folder + "/a.ini";
        for (int link = 1; link <= fileLinks; ++link) {
            const std::string next = directory / (name + "/l" + std::to_string(link) + ".ini");
            std::filesystem::create_symlink(file, next);
            file = next;
        }
        return file;
    };
    struct Case {
        int FolderLinks;
        int FileLinks;
        ProfileLoadStatus Status;
    };
    const Case cases[] = {
        {0, 8, ProfileLoadStatus::Loaded},
        {0, 9, ProfileLoadStatus::Unreadable},
        {8, 0, ProfileLoadStatus::Loaded},
        {9, 0, ProfileLoadStatus::Unreadable},
        {4, 4, ProfileLoadStatus::Loaded},
        {4, 5, ProfileLoadStatus::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.FolderLinks) + " folder links, " + std::to_string(c.FileLinks) + " file links");
        const std::string path = chain(c.FolderLinks, c.FileLinks);
        ProfileLoadResult loaded = ProfileDocument::Load(path);
        EXPECT_EQ(loaded.Status, c.Status);
        EXPECT_EQ(loaded.Problem, c.Status == ProfileLoadStatus::Loaded ? ProfileProblem::None : ProfileProblem::TooManyLinks);
        EXPECT_EQ(loaded.Document.ReadInt("S", "k", 0), c.Status == ProfileLoadStatus::Loaded ? 1 : 0);
    }
}

TEST(ProfilePathWalk, WhatIsNoReadableFileIsToldApartAndNeverReplaced)
{
    TemporaryDirectory directory;
    ASSERT_EQ(::mkfifo((directory / "pipe.ini").c_str(), 0600), 0);
    ::chmod((directory / "pipe.ini").c_str(), 0666);
    std::filesystem::create_directory(directory / "folder.ini");
    std::filesystem::create_symlink("/dev/null", directory / "device.ini");
    // The link is the acting user's own, so it is followed to the device.
    [[maybe_unused]] int given = ::lchown((directory / "device.ini").c_str(), UnprivilegedProcess::User(), static_cast<gid_t>(-1));
    PutFile(directory / "secret.ini", "[S]\nk=1\n");
    ::chmod(directory.Path().c_str(), 0777);
    ::chmod((directory / "secret.ini").c_str(), 0200); // the user may write it, not read it
    struct Case {
        const char* Name;
        ProfileProblem Problem;
    };
    const Case cases[] = {
        {"pipe.ini", ProfileProblem::NotRegularFile},
        {"folder.ini", ProfileProblem::Directory},
        {"device.ini", ProfileProblem::NotRegularFile},
        {"secret.ini", ProfileProblem::NoPermission},
    };
    UnprivilegedProcess process;
    if (!process.Acting())
        GTEST_SKIP() << "this process cannot give up its read permission";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ProfileLoadResult loaded = ProfileDocument::Load(directory / c.Name);
        EXPECT_EQ(loaded.Status, ProfileLoadStatus::Unreadable);
        EXPECT_EQ(loaded.Problem, c.Problem);
        loaded.Document.WriteString("S", "k", "2");
        EXPECT_FALSE(loaded.Document.Save(directory / c.Name)) << "an unreadable file was replaced";
    }
    EXPECT_TRUE(std::filesystem::is_fifo(directory / "pipe.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(directory / "device.ini"));
}

}
