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
        EXPECT_EQ(ReadSettings(path), DefaultSettings());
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

}
