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

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/file_contents.h"
#include "tests/doubles/file_size_limit.h"
#include "tests/doubles/limited_child.h"
#include "tests/doubles/unprivileged_process.h"
#include "settings/settings_file.h"

namespace {

SettingsRecord Changed()
{
    SettingsRecord settings = DefaultSettings();
    settings.TimeFormat = 24;
    settings.Custom[3] = CustomName("Changed");
    return settings;
}

TEST(HostileSettingsFiles, LargeSectionsAndLongLinesReadAndSaveWithEverythingElseKept)
{
    const std::string longLine(60'000, 'x');
    std::string filler;
    for (int line = 0; filler.size() < 150'000; ++line)
        filler += "Filler" + std::to_string(line) + "=some text that nobody reads\r\n";

    struct Case {
        const char* What;
        std::string Before; // [Meridex 2.1x] with Zone2=139 comes after this
        std::string After;
    };
    const Case cases[] = {
        {"a 150 kB section before ours", "[Filler]\r\n" + filler, ""},
        {"a 150 kB section after ours", "", "[Filler]\r\n" + filler},
        {"a 60 kB line before ours", longLine + "\n", ""},
        {"a 60 kB key in another section", "[Other]\n" + longLine + "=1\n", "[Tail]\nKey=" + longLine + "\n"},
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

// A settings file of `size` bytes: a section of short lines, then ours with every key, so a
// save of Changed() makes it no larger. `size` must leave room for our section.
std::string FileOfSize(std::size_t size)
{
    TemporaryDirectory scratch;
    const std::string ours = scratch / "ours.ini";
    if (!WriteSettings(DefaultSettings(), ours))
        return {};
    const std::string section = FileText(ours);
    std::string text = "[Filler]\n";
    text.reserve(size);
    for (int line = 0; text.size() + section.size() < size; ++line)
        text += 'F' + std::to_string(line) + "=1\n";
    text.resize(size - section.size() - 1);
    return text + "\n" + section;
}

// The settings file has a size limit. A file at the limit reads and saves at once; a larger
// one is refused on its size: never read whole, whatever its size (1 GB here, sparse, so it
// costs no disk), never replaced, and the reading gives the first-start record. Each runs in a
// child that may grow by a few megabytes only, so a file read whole would fail there.
TEST(HostileSettingsFiles, AFileAtTheLimitReadsAndSavesAtOnceAndALargerOneIsNeverRead)
{
    constexpr std::size_t MiB = 1 << 20;
    struct Case {
        const char* What;
        std::size_t Bytes;
        bool Sparse; // ftruncate to the size: NUL bytes, no disk
        ProfileLoadStatus Status;
    };
    const Case cases[] = {
        {"a file of the limit's size", MaxProfileFileBytes, false, ProfileLoadStatus::Loaded},
        {"one byte more", MaxProfileFileBytes + 1, false, ProfileLoadStatus::Unreadable},
        {"1 GB of NUL bytes", std::size_t {1024} * MiB, true, ProfileLoadStatus::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TemporaryDirectory directory;
        const std::string path = directory / "MERDX21.INI";
        if (c.Sparse) {
            PutFile(path, "");
            ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.Bytes)), 0);
        } else {
            const std::string text = FileOfSize(c.Bytes);
            ASSERT_EQ(text.size(), c.Bytes);
            PutFile(path, text);
        }
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        const ChildOutcome outcome = RunLimitedChild(16 * MiB, [&] {
            const SettingsReading reading = ReadSettingsFile(path);
            if (reading.Status != c.Status)
                return 1;
            if (c.Status == ProfileLoadStatus::Unreadable)
                return reading.Problem == ProfileProblem::TooLarge && reading.Settings == ReadSettings("")
                        && !WriteSettings(Changed(), path) ? 0 : 2;
            if (reading.Settings != DefaultSettings() || !WriteSettings(Changed(), path))
                return 3;
            return ReadSettings(path) == Changed() ? 0 : 4;
        });
        EXPECT_TRUE(outcome.ExitedWith(0)) << (outcome.Exited ? "exit status " : "signal ") << outcome.Status;
        // Far above the benchmark's figure (milliseconds), for a loaded machine's flushes to disk.
        EXPECT_LT(outcome.Seconds, 3.0);
        if (!SanitizerBuild()) {
            EXPECT_LT(outcome.ResidentGrowthKiB, 4 * 1024) << "resident memory";
        }

        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        if (c.Status == ProfileLoadStatus::Unreadable) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(after.st_blocks, before.st_blocks);
        } else {
            EXPECT_TRUE(FileText(path).starts_with("[Filler]\nF0=1\nF1=1\n"));
            EXPECT_LE(static_cast<std::size_t>(after.st_size), MaxProfileFileBytes);
        }
        EXPECT_EQ(EntryCount(directory.Path()), 1u);
    }
}

// A save never makes a file the next start would refuse: one that the written keys would take
// past the limit is not replaced, and the settings shown are not lost to an unreadable file.
TEST(HostileSettingsFiles, ASaveThatWouldPassTheLimitLeavesTheFileAsItWas)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    std::string text = "[Filler]\n";
    while (text.size() < MaxProfileFileBytes - 100)
        text += "F=1\n";
    text += "[Meridex 2.1x]\nZone1=139\n";
    ASSERT_LE(text.size(), MaxProfileFileBytes);
    PutFile(path, text);

    EXPECT_EQ(ReadSettings(path).Zone[1], 139);
    EXPECT_FALSE(WriteSettings(Changed(), path));
    EXPECT_EQ(FileText(path), text);
    EXPECT_EQ(EntryCount(directory.Path()), 1u);
    // A change that keeps the file within the limit goes through.
    ProfileDocument document = ProfileDocument::Load(path).Document;
    document.WriteString("Meridex 2.1x", "Zone1", "140");
    EXPECT_TRUE(document.Save(path));
    EXPECT_EQ(ReadSettings(path).Zone[1], 140);
}

}
