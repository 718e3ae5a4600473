/*
 * Exercises an INI document from text in memory to a file on disk. The first tests parse a text
 * and compare single reads, reads of many keys in one pass and the full text after writes. The
 * later ones load and save real files, and check the status, the reported problem, the file's
 * content and what else lies in the folder. Load and Save have to agree on which file a path
 * means, so most link tests try to save both the loaded document and a freshly parsed one. Tests
 * that need a second user require root and are skipped without it.
 */
#include "platform/core/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/unprivileged_process.h"

namespace {

// A file that cannot be opened gives an empty text, so a comparison with the expected content
// fails rather than throws.
std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the next line loads it. Existing content is replaced.
void PutFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Counts direct entries without descending into subfolders. A link counts as one entry whatever it
// points to, which lets the tests notice a leftover temporary file.
std::size_t EntryCount(const std::string& directory)
{
    auto entries = std::filesystem::directory_iterator(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// Shared by the read tests. It mixes LF and CR LF endings, puts a key before the first header,
// repeats one key, and repeats the first section under another case at the end. Changing a line
// here changes what several tables below expect.
const char* const ReadFixture =
    "; a comment before any section\n"
    "Stray=1\n"
    "[Meridex 2.1x]\r\n"
    "  TimeFormat  =  24  \r\n"
    "Number=12abc\n"
    "Signed=-7 hrs\n"
    "Plus=+5\n"
    "Word=abc\n"
    "Empty=\n"
    "Spaced =   two words   \n"
    ";Commented=5\n"
    "NoEquals\n"
    "Long=0123456789\n"
    "Duplicate=first\n"
    "Duplicate=second\n"
    "Huge=4294967301\n"
    "[Other]\n"
    "OnlyHere=99\n"
    "[meridex 2.1X]\n"
    "SecondCopy=1\n";

// The number is read from the start of the value and stops at the first character that does not
// fit: "12abc" gives 12 and "-7 hrs" gives -7. A key that exists without a number gives 0, not the
// default.
TEST(ProfileRead, IntegersAreTheLeadingNumberAndDefaultsOnlyForMissingKeys)
{
    struct Case {
        const char* Section;
        const char* Key;
        int32_t Expected;
    };
    // Default 77 everywhere: it comes back only where nothing was found.
    const Case cases[] = {
        {"Meridex 2.1x", "TimeFormat", 24},  // blanks around key and value, CR LF line
        {"MERIDEX 2.1X", "timeformat", 24},  // names compare without case
        {"Meridex 2.1x", "Number", 12},      // digits, then text
        {"Meridex 2.1x", "Signed", -7},
        {"Meridex 2.1x", "Plus", 5},
        {"Meridex 2.1x", "Word", 0},         // present but not a number
        {"Meridex 2.1x", "Empty", 0},        // present but empty
        {"Meridex 2.1x", "Huge", 5},         // 2^32 + 5 wraps, no overflow
        {"Meridex 2.1x", "Missing", 77},
        {"Meridex 2.1x", "Commented", 77},   // a comment is not a key
        {"Meridex 2.1x", "NoEquals", 77},
        {"Meridex 2.1x", "Stray", 77},       // before the first header: in no section
        {"Meridex 2.1x", "OnlyHere", 77},    // keys of other sections do not leak
        {"Meridex 2.1x", "SecondCopy", 77},  // only the first copy of a section is read
        {"Other", "OnlyHere", 99},
        {"Nowhere", "TimeFormat", 77},
    };
    ProfileDocument document = ProfileDocument::Parse(ReadFixture);
    for (const Case& c : cases)
        EXPECT_EQ(document.ReadInt(c.Section, c.Key, 77), c.Expected) << c.Section << " / " << c.Key;
}

// The size counts a terminating zero as a C buffer would, so at most size minus one characters
// come back: size 5 gives "0123", and sizes 1 and 0 both give an empty string.
TEST(ProfileRead, StringsAreTrimmedCutToTheBufferAndDefaultOnlyWhenMissing)
{
    struct Case {
        const char* Key;
        std::size_t BufferSize;
        const char* Expected;
    };
    const Case cases[] = {
        {"Spaced", 40, "two words"},
        {"Empty", 40, ""},            // an empty value is not a missing key
        {"Missing", 40, "fallback"},
        {"Long", 5, "0123"},          // a 5-byte buffer holds 4 characters
        {"Long", 11, "0123456789"},   // exactly fits
        {"Missing", 4, "fal"},        // the default is cut the same way
        {"Long", 1, ""},
        {"Long", 0, ""},
        {"Duplicate", 40, "first"},
    };
    // The section is asked for in lower case below, so these reads also depend on names matching
    // without case.
    ProfileDocument document = ProfileDocument::Parse(ReadFixture);
    for (const Case& c : cases)
        EXPECT_EQ(document.ReadString("meridex 2.1x", c.Key, "fallback", c.BufferSize), c.Expected)
            << c.Key << " in " << c.BufferSize << " bytes";
}

TEST(ProfileRead, AValueEndsAtItsFirstNulAndGarbageNeverFails)
{
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full length. As a plain literal the text would end
    // at the embedded NUL, and the lines after it would never reach the parser.
    const std::string text = "[S]\nName=ab\0cd\n\xff\xfe\x01=\x80\n[\n]\n=\n"s;
    ProfileDocument document = ProfileDocument::Parse(text);
    EXPECT_EQ(document.ReadString("S", "Name", "x", 40), "ab");
    // Bytes that are not valid UTF-8 still work as a key and as a value: they are compared and
    // returned as they are.
    EXPECT_EQ(document.ReadString("S", "\xff\xfe\x01", "x", 40), "\x80");
    EXPECT_EQ(document.Text(), text);  // nothing is lost by parsing
}

TEST(ProfileRead, ManyKeysInOnePassReadAsEachKeyAloneAlsoAfterWrites)
{
    // The order matters: the checks at the end of the loop use index 2 for "Missing" and index 6
    // for "Signed".
    const std::string_view keys[] = {"Long", "timeformat", "Missing", "Duplicate", "Empty", "OnlyHere", "Signed", "Stray"};
    ProfileDocument document = ProfileDocument::Parse(ReadFixture);
    // The same document serves both passes. The first reads it as parsed, the second after one key
    // was added and another replaced, so a lookup that missed later writes would show up.
    for (bool written : {false, true}) {
        if (written) {
            document.WriteString("Meridex 2.1x", "Missing", "now here");
            document.WriteString("Meridex 2.1x", "Signed", "-9");
        }
        // Fetched anew in each pass, after the writes. Results are addressed by the position of
        // the key in the array, not by its name.
        const ProfileValues values = document.ReadValues("MERIDEX 2.1x", keys);
        for (std::size_t index = 0; index < std::size(keys); ++index) {
            SCOPED_TRACE(std::string(keys[index]) + (written ? " after writes" : ""));
            EXPECT_EQ(values.ReadInt(index, 77), document.ReadInt("Meridex 2.1x", keys[index], 77));
            EXPECT_EQ(values.ReadString(index, "fallback", 40), document.ReadString("Meridex 2.1x", keys[index], "fallback", 40));
        }
        // The comparisons above would also pass if both ways of reading were wrong alike, so two
        // results are checked against fixed values.
        EXPECT_EQ(values.ReadString(2, "fallback", 40), written ? "now here" : "fallback");
        EXPECT_EQ(values.ReadInt(6, 77), written ? -9 : -7);
    }
}

// The whole text is compared, so a changed blank, comment or line ending anywhere fails the case.
// On a replace, everything up to the equals sign stays and the rest of the line gives way: "  key
// = old " becomes "  key =new", with its CR LF kept.
TEST(ProfileWrite, ReplacesInPlaceOrAppendsAndKeepsEverythingElse)
{
    struct Case {
        const char* Description;
        const char* Before;
        const char* Section;
        const char* Key;
        const char* Value;
        const char* After;
    };
    const Case cases[] = {
        {"replace in place, any case, other lines and CR LF kept",
            "[A]\r\n; note\r\n  key = old \r\nOther=1\r\n[B]\r\nkey=b\r\n", "a", "KEY", "new",
            "[A]\r\n; note\r\n  key =new\r\nOther=1\r\n[B]\r\nkey=b\r\n"},
        {"append after the section's last line, before the blank line",
            "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
            "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"append to the last section",
            "[A]\nx=1\n[B]\ny=2\n", "B", "z", "3",
            "[A]\nx=1\n[B]\ny=2\nz=3\n"},
        {"append to an empty section",
            "[A]\n[B]\n", "A", "z", "3",
            "[A]\nz=3\n[B]\n"},
        {"new section at the end; the unterminated last line gets the file's ending",
            "[A]\r\nx=1", "B", "k", "v",
            "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        {"new file",
            "", "S", "k", "v",
            "[S]\nk=v\n"},
        {"a commented key is not the key",
            "[A]\n;x=1\n", "A", "x", "2",
            "[A]\n;x=1\nx=2\n"},
        {"only the first of two copies is written",
            "[A]\nx=1\nx=2\n", "A", "x", "3",
            "[A]\nx=3\nx=2\n"},
        {"a line break in the value cannot add lines",
            "[A]\nx=1\n", "A", "x", "evil\n[Injected]\nx=2",
            "[A]\nx=evil\n"},
        {"a byte order mark is no part of the first header, and stays",
            "\xEF\xBB\xBF[A]\r\nx=1\r\n", "a", "x", "2",
            "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
        {"an empty value is written as empty",
            "[A]\nx=1\n", "A", "x", "",
            "[A]\nx=\n"},
        {"a key that would read back as another key changes nothing",
            "[A]\nx=1\n", "A", "x=y", "2",
            "[A]\nx=1\n"},
        {"a key that would read back as a comment changes nothing",
            "[A]\nx=1\n", "A", ";x", "2",
            "[A]\nx=1\n"},
        {"a section that would read back as another changes nothing",
            "[A]\nx=1\n", "A]B", "x", "2",
            "[A]\nx=1\n"},
    };
    // Added lines take the ending the file already uses: after "[A]\r\nx=1" the new section is
    // written with CR LF, while an empty file gets LF. A refused name leaves the text as it was,
    // and WriteString reports nothing the test could check.
    for (const Case& c : cases) {
        ProfileDocument document = ProfileDocument::Parse(c.Before);
        document.WriteString(c.Section, c.Key, c.Value);
        EXPECT_EQ(document.Text(), c.After) << c.Description;
    }
}

TEST(ProfileFile, LoadTellsMissingFromUnreadable)
{
    TemporaryDirectory directory;
    EXPECT_EQ(ProfileDocument::Load(directory / "none.ini").Status, ProfileLoadStatus::Missing);
    // A folder exists at this path, so the answer is Unreadable, not Missing; a caller may start a
    // new file only for Missing.
    EXPECT_EQ(ProfileDocument::Load(directory.Path()).Status, ProfileLoadStatus::Unreadable);
    // A pipe would block a reader until someone writes to it.
    ASSERT_EQ(::mkfifo((directory / "pipe.ini").c_str(), 0600), 0);
    EXPECT_EQ(ProfileDocument::Load(directory / "pipe.ini").Status, ProfileLoadStatus::Unreadable);

    PutFile(directory / "a.ini", "[S]\nk=5\n");
    ProfileLoadResult loaded = ProfileDocument::Load(directory / "a.ini");
    EXPECT_EQ(loaded.Status, ProfileLoadStatus::Loaded);
    EXPECT_EQ(loaded.Document.ReadInt("S", "k", 0), 5);
}

TEST(ProfileFile, SaveCreatesOrReplacesTheFileAndKeepsItsPermissions)
{
    TemporaryDirectory directory;
    const std::string path = directory / "a.ini";

    // A document that was never loaded starts empty, and its first save creates the file.
    ProfileDocument created;
    created.WriteString("S", "k", "1");
    ASSERT_TRUE(created.Save(path));
    EXPECT_EQ(FileText(path), "[S]\nk=1\n");

    // An unusual mode, with read access for others but not for the group, that a newly created
    // file would hardly get by chance. Finding it after the second save shows that it was carried
    // over.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ProfileDocument changed = ProfileDocument::Load(path).Document;
    changed.WriteString("S", "k", "2");
    ASSERT_TRUE(changed.Save(path));
    EXPECT_EQ(FileText(path), "[S]\nk=2\n");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(EntryCount(directory.Path()), 1u);  // no temporary left beside it
}

TEST(ProfileFile, SaveThroughASymbolicLinkReplacesTheTargetAndKeepsTheLink)
{
    TemporaryDirectory directory;
    PutFile(directory / "real.ini", "[S]\nk=1\n");
    std::filesystem::create_symlink(directory / "real.ini", directory / "link.ini");

    ProfileDocument document = ProfileDocument::Load(directory / "link.ini").Document;
    document.WriteString("S", "k", "2");
    // Replacing the path itself would turn the link into a regular file and leave real.ini with
    // the old value; the next two checks tell these outcomes apart.
    ASSERT_TRUE(document.Save(directory / "link.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(directory / "link.ini"));
    EXPECT_EQ(FileText(directory / "real.ini"), "[S]\nk=2\n");
}

TEST(ProfileFile, AFailedSaveReportsFalseAndLeavesNothingBehind)
{
    TemporaryDirectory directory;
    ProfileDocument document;
    document.WriteString("S", "k", "1");

    // No such directory: nothing can be created.
    EXPECT_FALSE(document.Save(directory / "missing/a.ini"));
    // A failed save must not create the missing folder either.
    EXPECT_EQ(EntryCount(directory.Path()), 0u);

    // The target is a directory: the temporary is written, the rename fails, and the
    // temporary must be removed again.
    std::filesystem::create_directory(directory / "taken.ini");
    EXPECT_FALSE(document.Save(directory / "taken.ini"));
    // The one entry is the folder taken.ini itself; a leftover temporary would make it two.
    EXPECT_EQ(EntryCount(directory.Path()), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(directory / "taken.ini"));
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

TEST(ProfileFile, ALinkIsFollowedOnlyWhenTheUserOwnsItAndADanglingLinkIsNeverReplaced)
{
    // Root is needed for lchown to another user. It also means that the owner 0 given to the "own"
    // links below is the running user.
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
        // All three files start with k=1, so a read of 1 proves that a file was loaded, while the
        // default 0 shows that a refused load handed out no content.
        for (const char* name : {"real.ini", "sub/real.ini", "victim.ini"})
            PutFile(directory / name, "[S]\nk=1\n");
        // lchown changes the link itself, where chown would follow it and change the target. A
        // group of -1 leaves the group as it is.
        auto link = [&](const char* target, const char* name, uid_t owner) {
            ASSERT_EQ(::symlink(target, (directory / name).c_str()), 0);
            ASSERT_EQ(::lchown((directory / name).c_str(), owner, static_cast<gid_t>(-1)), 0);
        };
        switch (c.Layout) {
        case Laid::OwnLinkToFile: link("real.ini", "a.ini", 0); break;
        case Laid::OwnRelativeLinkInSub: link("sub/real.ini", "a.ini", 0); break;
        // The outer link is absolute and the inner one relative, so one chain covers both ways of
        // resolving a target.
        case Laid::OwnChainOfLinks: link("real.ini", "b.ini", 0); link((directory / "b.ini").c_str(), "a.ini", 0); break;
        case Laid::ForeignLinkToFile: link((directory / "victim.ini").c_str(), "a.ini", AnotherUser()); break;
        case Laid::OwnLinkToForeignLink: link("victim.ini", "b.ini", AnotherUser()); link("b.ini", "a.ini", 0); break;
        case Laid::OwnDanglingLink: link("gone.ini", "a.ini", 0); break;
        case Laid::LoopOfLinks: link("a.ini", "b.ini", 0); link("b.ini", "a.ini", 0); break;
        }
        // Counted once the links are in place, so any difference after the saves comes from the
        // saves.
        const std::size_t entriesBefore = EntryCount(directory.Path());

        // For the dangling link the status is Unreadable although no file exists. Missing would
        // invite a caller to create one, which would replace the link or make its target.
        ProfileLoadResult loaded = ProfileDocument::Load(path);
        EXPECT_EQ(loaded.Status, c.Status);
        EXPECT_EQ(loaded.Problem, c.Problem);
        EXPECT_EQ(loaded.Document.ReadInt("S", "k", 0), c.Saved ? 1 : 0);

        // A fresh document may not be saved there either: the same rules find the file.
        for (bool fromLoad : {true, false}) {
            // On a refused load the first round saves the document that came with the failure, and
            // the second one that never saw the path. Both must be turned down.
            ProfileDocument document = fromLoad ? loaded.Document : ProfileDocument::Parse("[S]\nk=1\n");
            document.WriteString("S", "k", fromLoad ? "2" : "3");
            EXPECT_EQ(document.Save(path), c.Saved != nullptr) << (fromLoad ? "loaded" : "fresh");
        }
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << "the link was replaced";
        EXPECT_EQ(EntryCount(directory.Path()), entriesBefore) << "a file was added or left behind";
        EXPECT_EQ(FileText(directory / "victim.ini"), "[S]\nk=1\n");
        // Saving through the dangling link must not bring its target into being.
        EXPECT_FALSE(std::filesystem::exists(directory / "gone.ini"));
        if (c.Saved) {
            // The value is 3 because the fresh document is saved last, over the 2 of the loaded
            // one.
            EXPECT_EQ(FileText(directory / c.Saved), "[S]\nk=3\n");
        }
    }
}

// One user's folder is writable by another, who swaps a regular file and a link to a file of
// the first user in the settings file's place as fast as it can while the first user saves.
// Whatever the timing, no save reaches the linked file.
TEST(ProfileFile, AnotherUserSwappingALinkAndAFileNeverGetsASaveOutsideTheFolder)
{
    // The child below has to change its user id, which only a privileged process can do.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user needs root to become it";
    TemporaryDirectory directory;
    const std::string shared = directory / "shared";
    const std::string victim = directory / "victim.profile";
    std::filesystem::create_directory(shared);
    ::chmod(directory.Path().c_str(), 0755);
    ::chmod(shared.c_str(), 0777); // writable by everyone, without the sticky bit
    // Not INI text, so a settings save that landed here could not go unnoticed.
    const std::string victimText = "export PATH=/usr/bin\n";
    PutFile(victim, victimText);
    const std::string path = shared + "/MERDX21.INI";

    const uid_t other = AnotherUser();
    const pid_t attacker = ::fork();
    // The child leaves through _exit on each path, so neither destructors nor the test framework's
    // own ending run a second time in it.
    if (attacker == 0) {
        // The group goes first: once the user id is no longer root, the process may not change its
        // group.
        if (::setgid(other) != 0 || ::setuid(other) != 0)
            ::_exit(2);
        const std::string link = shared + "/link.tmp";
        const std::string file = shared + "/file.tmp";
        // The child swaps for 1500 ms and the parent saves for 1200 ms, so swapping normally goes
        // on until the last save is done.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < end) {
            ::unlink(link.c_str());
            // The link is made under another name and renamed into place, because rename replaces
            // the old entry in one step. The path thus changes from file to link without a gap,
            // which gives a save the least warning.
            if (::symlink(victim.c_str(), link.c_str()) == 0)
                ::rename(link.c_str(), path.c_str());
            // The unnamed stream is closed at the end of this statement, so a complete file is
            // renamed into place.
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
        // The comparison counts as 0 or 1. Which of the two the load meets depends on timing, so a
        // single round proves nothing.
        foreignLinksSeen += loaded.Problem == ProfileProblem::ForeignLink;
        // The write and the save are tried whatever the load found, since the path may have
        // changed again by the time of the save.
        loaded.Document.WriteString("Meridex 2.1x", "TimeFormat", "24");
        saves += loaded.Document.Save(path);
    }
    int status = 0;
    // The child is collected before the checks, so nothing is swapped any more while the files are
    // read.
    ASSERT_EQ(::waitpid(attacker, &status, 0), attacker);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second user could not act";
    EXPECT_EQ(FileText(victim), victimText) << "a save reached the linked file";
    // This and the next check keep the test from passing idly: the link must have been met at
    // least once, and at least one save must have succeeded.
    EXPECT_GT(foreignLinksSeen, 0) << "the swap never showed the link";
    EXPECT_GT(saves, 0) << "no save went through between the swaps";
}

// Makes a symbolic link as the other user, in a child that has become that user, as a second
// user of the machine would.
void LinkAsOtherUser(const std::string& target, const std::string& link)
{
    const uid_t other = AnotherUser();
    const pid_t child = ::fork();
    if (child == 0) {
        // Status 2 stands for a failed change of user and 3, below, for a failed symlink; the
        // parent accepts nothing but 0.
        if (::setgid(other) != 0 || ::setuid(other) != 0)
            ::_exit(2);
        ::_exit(::symlink(target.c_str(), link.c_str()) == 0 ? 0 : 3);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second user could not make its link";
    struct stat made {};
    // lstat looks at the link, not at its target. The tests rest on the link belonging to the
    // other user, so that is confirmed here.
    ASSERT_EQ(::lstat(link.c_str(), &made), 0);
    ASSERT_EQ(made.st_uid, other);
}

// In a sticky folder that everyone may write, a second user has put a link "d" to a folder of
// the first user's. Whether the path names d as a folder on the way, or the first user's own
// link points through it, no load reads and no save reaches the folder d points to.
TEST(ProfileFile, ALinkOfAnotherUserOnTheWayToTheFileIsNeverFollowed)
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
    // Must come after the chmod above: the other user can create an entry in this folder only once
    // everyone may write to it.
    LinkAsOtherUser(elsewhere, sticky + "/d");
    // The user's own link, through the other user's.
    std::filesystem::create_symlink("../sticky/d/MERDX21.INI", directory / "cfg/MERDX21.INI");
    // The relative link above is resolved from cfg, the folder it lies in, so it leads through
    // ../sticky/d; this one names the same place in full. Both end at the other user's link.
    std::filesystem::create_symlink(sticky + "/d/MERDX21.INI", directory / "cfg/ABSOLUTE.INI");
    // The user's own folder link, and one more behind it: followed.
    std::filesystem::create_directory_symlink(elsewhere, directory / "mine");
    // This path crosses two links, cfg/mine to mine and mine to elsewhere, and ends at the same
    // file that the refused paths lead to. What differs is who owns the links.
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
        // NEW.INI does not exist, yet the answer is Unreadable with ForeignLink: the link on the
        // way decides before the missing name at the end does.
        EXPECT_EQ(loaded.Status, c.Status);
        EXPECT_EQ(loaded.Problem, c.Problem);
        for (bool fromLoad : {true, false}) {
            ProfileDocument document = fromLoad ? loaded.Document : ProfileDocument::Parse(victimText);
            document.WriteString("S", "k", "2");
            EXPECT_EQ(document.Save(c.Path), c.Status == ProfileLoadStatus::Loaded) << (fromLoad ? "loaded" : "fresh");
        }
        if (c.Status == ProfileLoadStatus::Loaded) {
            EXPECT_EQ(FileText(elsewhere + "/MERDX21.INI"), "[S]\nk=2\n");
            // Puts k=1 back after the allowed saves, so the checks below hold for every case.
            PutFile(elsewhere + "/MERDX21.INI", victimText);
        }
        EXPECT_EQ(FileText(elsewhere + "/MERDX21.INI"), victimText);
        // elsewhere holds just MERDX21.INI, so a NEW.INI created through the link would make it
        // two.
        EXPECT_EQ(EntryCount(elsewhere), 1u) << "a file was added behind the other user's link";
    }
    // Root's links are the machine owner's: another user follows them too.
    UnprivilegedProcess otherUser;
    // The test got this far only as root, so the links under cfg belong to root and not to the
    // user now acting.
    ASSERT_TRUE(otherUser.Acting());
    EXPECT_EQ(ProfileDocument::Load(directory / "cfg/mine/MERDX21.INI").Status, ProfileLoadStatus::Loaded);
}

// Links are counted on the whole path, folders and file alike: eight are followed, a ninth
// is too many (and a loop never ends otherwise).
TEST(ProfileFile, EightLinksOnThePathAreFollowedAndANinthIsTooMany)
{
    TemporaryDirectory directory;
    std::filesystem::create_directories(directory / "real");
    PutFile(directory / "real/a.ini", "[S]\nk=1\n");
    // Folder links f1 -> real, f2 -> f1, ...; file links l1 -> f<n>/a.ini, l2 -> l1, ...
    auto chain = [&](int folderLinks, int fileLinks) {
        // Each case builds its links in a folder of its own, such as chain4-5, so that link names
        // from different cases do not collide.
        const std::string name = "chain" + std::to_string(folderLinks) + "-" + std::to_string(fileLinks);
        std::filesystem::create_directories(directory / name);
        std::string folder = directory / "real";
        // Each link points to the one before it, so opening f4 crosses f4, f3, f2 and f1 before
        // reaching real. With a count of 0 the folder stays real itself.
        for (int link = 1; link <= folderLinks; ++link) {
            const std::string next = directory / (name + "/f" + std::to_string(link));
            std::filesystem::create_directory_symlink(folder, next);
            folder = next;
        }
        // The first file link points to this path, so following the file links leads on into the
        // folder links and the two counts add up.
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
    // For 4 and 5 the walk takes l5 down to l1, which names f4/a.ini, then f4 down to f1: nine
    // links, one too many. With 4 and 4 it is eight and loads, though neither kind alone comes
    // near the limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.FolderLinks) + " folder links, " + std::to_string(c.FileLinks) + " file links");
        const std::string path = chain(c.FolderLinks, c.FileLinks);
        ProfileLoadResult loaded = ProfileDocument::Load(path);
        EXPECT_EQ(loaded.Status, c.Status);
        EXPECT_EQ(loaded.Problem, c.Status == ProfileLoadStatus::Loaded ? ProfileProblem::None : ProfileProblem::TooManyLinks);
        EXPECT_EQ(loaded.Document.ReadInt("S", "k", 0), c.Status == ProfileLoadStatus::Loaded ? 1 : 0);
    }
}

TEST(ProfileFile, ASaveAsRootKeepsTheFilesOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TemporaryDirectory directory;
    const std::string path = directory / "a.ini";
    PutFile(path, "[S]\nk=1\n");
    const uid_t owner = UnprivilegedProcess::User();
    // The folder is handed over too, because a save writes a temporary beside the file, and the
    // owner must be able to do that in the last step.
    ASSERT_EQ(::chown(directory.Path().c_str(), owner, owner), 0); // the user's own folder
    ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ProfileDocument document = ProfileDocument::Load(path).Document;
    document.WriteString("S", "k", "2");
    ASSERT_TRUE(document.Save(path));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The save puts a new file in place of the old one, and a file made by root would belong to
    // root. Owner, group and mode therefore have to be carried over from the file being replaced.
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, owner);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FileText(path), "[S]\nk=2\n");

    // The file's user can go on saving it.
    UnprivilegedProcess asOwner;
    // The second save runs without root's rights and would fail if the first had left a file its
    // user cannot read.
    ASSERT_TRUE(asOwner.Acting());
    ProfileDocument again = ProfileDocument::Load(path).Document;
    again.WriteString("S", "k", "3");
    EXPECT_TRUE(again.Save(path));
}

TEST(ProfileFile, WhatIsNoReadableFileIsToldApartAndNeverReplaced)
{
    TemporaryDirectory directory;
    // Made with 0600 and then opened to everyone below, so the refusal comes from its being a pipe
    // and not from its permissions.
    ASSERT_EQ(::mkfifo((directory / "pipe.ini").c_str(), 0600), 0);
    ::chmod((directory / "pipe.ini").c_str(), 0666);
    std::filesystem::create_directory(directory / "folder.ini");
    // The null device can normally be read and written by everyone, so again the kind of file is
    // the reason for the refusal.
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
    // Created after the whole setup, which needs the rights the process started with. The folder
    // was opened to everyone above, so a refused save cannot be put down to the folder's
    // permissions.
    UnprivilegedProcess process;
    // Root may read a file whatever its mode, so secret.ini would load and the NoPermission case
    // would have no meaning.
    if (!process.Acting())
        GTEST_SKIP() << "this process cannot give up its read permission";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ProfileLoadResult loaded = ProfileDocument::Load(directory / c.Name);
        EXPECT_EQ(loaded.Status, ProfileLoadStatus::Unreadable);
        EXPECT_EQ(loaded.Problem, c.Problem);
        // The document of a failed load still accepts writes; it is the save that has to refuse.
        // For secret.ini, replacing the file would lose content the user was never shown.
        loaded.Document.WriteString("S", "k", "2");
        EXPECT_FALSE(loaded.Document.Save(directory / c.Name)) << "an unreadable file was replaced";
    }
    // Content cannot be compared for a pipe or a device, so the check is that each is still what
    // it was.
    EXPECT_TRUE(std::filesystem::is_fifo(directory / "pipe.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(directory / "device.ini"));
}

}
