// Settings files no save of ours makes: very large files and lines, a file marked
// read-only, and a disk that fills up during a save. Reading always gives a record; a
// save either keeps every other line of the file or fails and leaves the old file as it was.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "doubles/fake_paths.h"
#include "doubles/file_size_limit.h"
#include "doubles/limited_child.h"
#include "doubles/unprivileged_process.h"
#include "settings/settings_file.h"

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void PutFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::size_t EntryCount(const std::string& directory)
{
    auto entries = std::filesystem::directory_iterator(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

SettingsRecord Changed()
{
    SettingsRecord settings = DefaultSettings();
    settings.TimeFormat = 24;
    settings.Custom[3] = CustomName("Changed");
    return settings;
}

TEST(HostileSettingsFiles, HugeFilesAndLinesReadAndSaveWithEverythingElseKept)
{
    const std::string longLine(100'000, 'x');
    std::string tenMegabytes;
    for (int line = 0; tenMegabytes.size() < 10'000'000; ++line)
        tenMegabytes += "Filler" + std::to_string(line) + "=some text that nobody reads\r\n";

    struct Case {
        const char* What;
        std::string Before; // [Meridex 2.1x] with Zone2=139 comes after this
        std::string After;
    };
    const Case cases[] = {
        {"a 10 MB section before ours", "[Filler]\r\n" + tenMegabytes, ""},
        {"a 10 MB section after ours", "", "[Filler]\r\n" + tenMegabytes},
        {"a 100 kB line before ours", longLine + "\n", ""},
        {"a 100 kB key in another section", "[Other]\n" + longLine + "=1\n", "[Tail]\nKey=" + longLine + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TemporaryDirectory directory;
        const std::string path = directory / "MERDX21.INI";
        PutFile(path, c.Before + "[Meridex 2.1x]\nZone2=139\nCustom1=" + longLine + "\n" + c.After);

        SettingsRecord read = ReadSettings(path);
        EXPECT_EQ(read.Zone[2], 139);
        EXPECT_EQ(read.Custom[1], longLine.substr(0, 39));

        ASSERT_TRUE(WriteSettings(Changed(), path));
        const std::string saved = FileText(path);
        EXPECT_TRUE(saved.starts_with(c.Before + "[Meridex 2.1x]\n"));
        EXPECT_TRUE(saved.ends_with(c.After));
        EXPECT_EQ(ReadSettings(path), Changed());
    }
}

TEST(HostileSettingsFiles, AReadOnlyFileIsNotReplaced)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    ASSERT_TRUE(WriteDefaultSettings(path));
    const std::string before = FileText(path);

    // The directory may be written, the file itself is marked read-only.
    ::chmod(directory.Path().c_str(), 0777);
    ::chmod(path.c_str(), 0444);
    {
        UnprivilegedProcess process;
        if (!process.Acting() || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
            GTEST_SKIP() << "this process cannot give up its write permission";
        EXPECT_EQ(ReadSettings(path), FirstStartSettings());
        EXPECT_FALSE(WriteSettings(Changed(), path));
    }
    EXPECT_EQ(FileText(path), before);
    EXPECT_EQ(EntryCount(directory.Path()), 1u);
}

TEST(HostileSettingsFiles, ADiskThatFillsDuringASaveKeepsTheOldFile)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    const std::string before = "[Other]\n" + std::string(2000, 'k') + "=1\n[Meridex 2.1x]\nTimeFormat=12\n";
    PutFile(path, before);

    {
        // Room for the start of the new file only: the save runs out of space half way.
        FileSizeLimit limit(before.size() / 2);
        ASSERT_TRUE(limit.Acting());
        EXPECT_FALSE(WriteSettings(Changed(), path));
    }
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.Acting());
        EXPECT_FALSE(WriteDefaultSettings(directory / "NEW.INI"));
    }
    EXPECT_EQ(FileText(path), before);
    EXPECT_EQ(EntryCount(directory.Path()), 1u) << "a partial temporary file was left behind";

    // With room again the same save goes through.
    EXPECT_TRUE(WriteSettings(Changed(), path));
    EXPECT_EQ(ReadSettings(path), Changed());
}

// Files far larger than any settings file, in a child that may grow by at most a little more
// than the file: a 10 MB file of short lines is read and saved quickly in about its own size;
// a 1 GB file (sparse, so it costs no disk) is too large to hold there and is refused, told as
// unreadable and never replaced, without an abort.
TEST(HostileSettingsFiles, LargeFilesCostAboutTheirSizeAndAFileTooLargeToHoldIsRefused)
{
    constexpr std::size_t MiB = 1 << 20;
    struct Case {
        const char* What;
        std::size_t Megabytes;
        bool Sparse;           // ftruncate to the size: NUL bytes, no disk
        std::size_t AllowedMiB; // address space the child may add
        double Seconds;        // read, save and read again within
        ProfileLoadStatus Status;
    };
    const Case cases[] = {
        {"10 MB of short lines", 10, false, 64, 3.0, ProfileLoadStatus::Loaded},
        {"1 GB of NUL bytes", 1024, true, 256, 3.0, ProfileLoadStatus::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Sparse && SanitizerBuild())
            continue; // no address space limit under the sanitizer: nothing would be refused
        TemporaryDirectory directory;
        const std::string path = directory / "MERDX21.INI";
        std::string filler;
        if (c.Sparse) {
            PutFile(path, "");
            ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.Megabytes * MiB)), 0);
        } else {
            filler = "[Filler]\n";
            filler.reserve(c.Megabytes * MiB + 64);
            for (int line = 0; filler.size() < c.Megabytes * MiB; ++line)
                filler += "F" + std::to_string(line) + "=1\n";
            PutFile(path, filler + "[Meridex 2.1x]\nZone2=139\n");
            filler = std::string(); // the child must not count the test's own copy
        }
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        const ChildOutcome outcome = RunLimitedChild(c.AllowedMiB * MiB, [&] {
            const SettingsReading reading = ReadSettingsFile(path);
            if (reading.Status != c.Status)
                return 1;
            if (c.Status == ProfileLoadStatus::Unreadable)
                return reading.Problem == ProfileProblem::TooLarge && reading.Settings == ReadSettings("")
                        && !WriteSettings(Changed(), path) ? 0 : 2;
            if (reading.Settings.Zone[2] != 139 || !WriteSettings(Changed(), path))
                return 3;
            return ReadSettings(path) == Changed() ? 0 : 4;
        });
        EXPECT_TRUE(outcome.ExitedWith(0)) << (outcome.Exited ? "exit status " : "signal ") << outcome.Status;
        EXPECT_LT(outcome.Seconds, c.Seconds);
        if (!SanitizerBuild()) {
            EXPECT_LT(outcome.ResidentGrowthKiB, static_cast<long>((3 * c.Megabytes + 16) * 1024)) << "resident memory";
        }

        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        if (c.Status == ProfileLoadStatus::Unreadable) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(after.st_blocks, before.st_blocks);
        } else {
            EXPECT_TRUE(FileText(path).starts_with("[Filler]\nF0=1\nF1=1\n"));
        }
        EXPECT_EQ(EntryCount(directory.Path()), 1u);
    }
}

}
