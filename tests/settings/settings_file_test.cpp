#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/file_contents.h"
#include "tests/doubles/unprivileged_process.h"
#include "platform/core/profile_file.h"

namespace {

using namespace std::string_literals;

std::string Golden(const std::string& name)
{
    // Run by hand, outside CTest, the golden files are found beside this source.
    const char* testsDirectory = std::getenv("MERIDEX_TEST_SOURCE_DIR");
    std::string goldenDirectory = testsDirectory ? std::string(testsDirectory) + "/settings/golden"
                                                 : (std::filesystem::path(__FILE__).parent_path() / "golden").string();
    std::string text = FileText(goldenDirectory + "/" + name);
    // EXPECT, because the fatal ASSERT macros need a function returning void. The caller goes on
    // with an empty text.
    EXPECT_FALSE(text.empty()) << "golden file " << name << " not found";
    return text;
}

// The record a file without any of the 37 keys reads as.
SettingsRecord ReaderDefaults()
{
    // Fields not set below keep the record's own initial values. Rows count from 1, so element 0
    // of each array is left alone.
    SettingsRecord settings;
    settings.TimeFormat = 12;
    settings.ButtonBar = 1;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = 0;
        settings.Color[row] = 1;
        settings.Custom[row] = CustomName("Custom Location Name");
    }
    return settings;
}

// A new file holds the 37 keys in order and then ExactZones=1: a first start shows the
// exact time zones. A later save of the same record writes the 37 keys and nothing else.
TEST(SettingsFile, FirstStartWritesTheThirtySevenDefaultsInOrderAndTheExactZones)
{
    FakePaths paths;
    // A new user may not have a configuration directory yet.
    paths.SetConfigDirectory(paths.Root / "fresh/config");
    // Mode 0 puts the file in the configuration directory, so the write below has to make both
    // "fresh" and "config" first.
    SettingsPaths files = BuildFilePaths(0, paths);
    ASSERT_FALSE(FileExists(files.IniPath));

    ASSERT_TRUE(WriteDefaultSettings(files.IniPath));
    EXPECT_EQ(FileText(files.IniPath), Golden("first_start_settings.ini"));

    SettingsRecord read = ReadSettings(files.IniPath);
    EXPECT_EQ(read, FirstStartSettings());
    EXPECT_EQ(read.ExactZones, 1);
    for (int row = 1; row <= DisplayFieldCount; ++row)
        EXPECT_EQ(read.Zone[row], row);

    const std::string saved = paths.Root / "saved.ini";
    ASSERT_TRUE(WriteSettings(FirstStartSettings(), saved));
    EXPECT_EQ(FileText(saved), Golden("default_settings.ini"));
}

TEST(SettingsFile, WhatCannotBeReadTakesTheReaderDefaults)
{
    struct Case {
        const char* Description;
        // A std::string rather than a const char*, because the last case holds NUL bytes. Its s
        // suffix keeps the full length, where a plain literal would end at the first NUL.
        std::string Content; // written as the file; empty: no file at all
    };
    const Case cases[] = {
        {"no file", ""},
        {"only the section header", "[Meridex 2.1x]\n"},
        {"only another section", "[Other]\nLocalZone=5\nZone1=3\n"},
        {"keys before any header", "LocalZone=5\nZone1=3\n[Meridex 2.1x]\n"},
        {"binary garbage", "\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe[Meridex 2.1x\0]\nZone1\0=4\r\r\n\x80\x81"s},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so no file from an earlier case can supply keys.
        TemporaryDirectory directory;
        const std::string path = directory / "MERDX21.INI";
        if (!c.Content.empty())
            PutFile(path, c.Content);
        EXPECT_EQ(ReadSettings(path), ReaderDefaults()) << c.Description;
    }

    TemporaryDirectory directory;
    EXPECT_EQ(ReadSettings(directory.Path()), ReaderDefaults()) << "a directory in the file's place";
}

TEST(SettingsFile, ReadingTakesValuesAsTheProfileGivesThem)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    const std::string name45 = "A custom name of exactly forty-five letters!!";
    ASSERT_EQ(name45.size(), 45u);
    // The header and "localzone" differ in case from the names the program writes, and the lines
    // end in CR LF. Both must still match.
    PutFile(path,
        "[MERIDEX 2.1X]\r\n"
        "localzone =  7 \r\n"
        "TimeFormat=24hrs\r\n"
        "Zone3=abc\r\n"
        "Zone4=-5\r\n"
        "Color2=70000\r\n"
        "EnableCustom1=1\r\n"
        "Custom1=" + name45 + "\r\n"
        "Custom2=\r\n"
        "Custom3=  padded name  \r\n");

    SettingsRecord read = ReadSettings(path);
    EXPECT_EQ(read.LocalZone, 7);
    // The number ends at the first character that is no digit, so "24hrs" gives 24.
    EXPECT_EQ(read.TimeFormat, 24);
    EXPECT_EQ(read.Zone[3], 0);     // not a number
    EXPECT_EQ(read.Zone[4], -5);    // out of range values pass unchanged
    // 70000 - 65536 = 4464: the value wraps and is not clamped to 32767.
    EXPECT_EQ(read.Color[2], 4464); // 70000 kept in 16 bits
    EXPECT_EQ(read.EnableCustom[1], 1);
    // Names are cut to 39 characters, so the last six of the 45 are lost.
    EXPECT_EQ(read.Custom[1], name45.substr(0, 39));
    EXPECT_EQ(read.Custom[2], "");  // empty is not missing
    EXPECT_EQ(read.Custom[3], "padded name");
    EXPECT_EQ(read.Custom[4], "Custom Location Name");
    EXPECT_EQ(read.Zone[1], 0);     // missing: the reader's default
}

TEST(SettingsFile, IntegersAreStoredAsAtMostFourCharacters)
{
    struct Case {
        int16_t Value;
        const char* Stored;
    };
    // The minus sign takes one of the four places: -1234 is stored as "-123" and comes back as
    // -123. Values from -999 to 9999 survive a round trip.
    const Case cases[] = {
        {0, "0"}, {180, "180"}, {9999, "9999"}, {-999, "-999"},
        {12345, "1234"}, {-1234, "-123"}, {32767, "3276"}, {-32768, "-327"},
    };
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    // The path stays the same, so from the second case on the save must replace values already in
    // the file.
    for (const Case& c : cases) {
        SettingsRecord settings = DefaultSettings();
        settings.Zone[2] = c.Value;
        settings.LocalZone = c.Value;
        ASSERT_TRUE(WriteSettings(settings, path));
        ProfileDocument stored = ProfileDocument::Load(path).Document;
        // Looks at the stored text itself. Going through ReadSettings alone would not show whether
        // the cut happened in writing or in reading.
        EXPECT_EQ(stored.ReadString("Meridex 2.1x", "Zone2", "", 80), c.Stored) << c.Value;
        EXPECT_EQ(stored.ReadString("Meridex 2.1x", "LocalZone", "", 80), c.Stored) << c.Value;
        EXPECT_EQ(ReadSettings(path).Zone[2], std::atoi(c.Stored)) << c.Value;
    }
}

TEST(SettingsFile, ASaveKeepsEverythingButTheThirtySevenValues)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    PutFile(path, Golden("hand_edited.ini"));

    SettingsRecord settings = ReadSettings(path);
    // Reading does not cut: the five digits typed by hand arrive whole, and only the save shortens
    // them to 1234.
    EXPECT_EQ(settings.Zone[2], 12345);
    EXPECT_EQ(settings.Custom[1], "Home");
    settings.ButtonBar = 0;
    ASSERT_TRUE(WriteSettings(settings, path));
    EXPECT_EQ(FileText(path), Golden("hand_edited_after_save.ini"));

    // A second save of the same record changes nothing more.
    ASSERT_TRUE(WriteSettings(settings, path));
    EXPECT_EQ(FileText(path), Golden("hand_edited_after_save.ini"));
}

// A file from another computer or version: a place whose zone this computer lacks, values it
// cannot read, names longer than the record keeps. A save for another change keeps each of
// them byte for byte; only a value the record holds whole is written again.
TEST(SettingsFile, ASaveKeepsTheValuesTheRecordHoldsOnlyInPart)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    PutFile(path, Golden("moved_between_machines.ini"));

    SettingsRecord settings = ReadSettings(path);
    EXPECT_EQ(settings.Place[1], PlaceOf("Nowhere/Nothing", "name"));
    EXPECT_TRUE(settings.Place[2].Empty());
    EXPECT_EQ(settings.Place[3].Name, "A place name of more than forty characte");
    EXPECT_EQ(settings.Custom[1], "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xE2\x80\x94 "
                                  "\xD0\x9A\xD1\x80\xD0\xB0\xD1\x81\xD0\xBD\xD0\xB0\xD1\x8F "
                                  "\xD0\xBF\xD0\xBB\xD0\xBE"); // "Москва — Красная пло", 38 bytes
    EXPECT_EQ(settings.Custom[3], "A custom name of forty-five characters,");
    settings.TimeFormat = 24;
    ASSERT_TRUE(WriteSettings(settings, path));
    EXPECT_EQ(FileText(path), Golden("moved_between_machines_after_save.ini"));
    EXPECT_EQ(ReadSettings(path), settings);
    ASSERT_TRUE(WriteSettings(settings, path));
    EXPECT_EQ(FileText(path), Golden("moved_between_machines_after_save.ini"));
}

TEST(SettingsFile, AnyRecordComesBackAsWritten)
{
    SettingsRecord settings;
    settings.LocalZone = 23;
    settings.LocalHalf = 1;
    settings.LocalDST = 1;
    settings.TimeFormat = 24;
    settings.IconTime = 1;
    settings.TopMost = 1;
    settings.ButtonBar = 0;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = static_cast<int16_t>(180 - row);
        settings.Color[row] = static_cast<int16_t>(1 + row % 4);
        settings.EnableCustom[row] = static_cast<int16_t>(row % 2);
        settings.EnableCustomHalf[row] = static_cast<int16_t>(row / 4);
        settings.Custom[row] = CustomName("Row " + std::to_string(row) + " = ;[x]");
    }
    settings.Custom[6] = CustomName("");
    // Code page 1252 "CafÃ© Æ": its first bytes read as UTF-8, its last would start a character.
    settings.Custom[5] = CustomName("Caf\xC3\xA9 \xC6");

    TemporaryDirectory directory;
    ASSERT_TRUE(WriteSettings(settings, directory / "MERDX21.INI"));
    EXPECT_EQ(ReadSettings(directory / "MERDX21.INI"), settings);
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    FakePaths paths;
    // Mode 1 puts the file beside the program, so the permissions of the executable's directory
    // decide whether a save can work.
    SettingsPaths files = BuildFilePaths(1, paths);
    ASSERT_TRUE(WriteDefaultSettings(files.IniPath));
    const std::string before = FileText(files.IniPath);

    // The file can be read, its directory cannot be written.
    ::chmod(paths.Root.Path().c_str(), 0755);
    ::chmod(files.IniPath.c_str(), 0644);
    ::chmod(paths.ExecutableDirectory().c_str(), 0555);
    SettingsRecord changed = DefaultSettings();
    changed.TimeFormat = 24;
    {
        UnprivilegedProcess process;
        // AT_EACCESS asks for the effective user, whose rights the file calls use, where plain
        // access() would ask for the real one. If writing is still possible, as it is for root
        // whatever the mode bits say, the expected failures could not occur.
        if (!process.Acting() || ::faccessat(AT_FDCWD, paths.ExecutableDirectory().c_str(), W_OK, AT_EACCESS) == 0)
            GTEST_SKIP() << "this process cannot give up its write permission";
        // Reading needs no write permission, so the settings still load from a read-only place.
        EXPECT_EQ(ReadSettings(files.IniPath), FirstStartSettings());
        EXPECT_FALSE(WriteSettings(changed, files.IniPath));
        EXPECT_FALSE(WriteDefaultSettings(files.IniPath));
    }
    EXPECT_EQ(FileText(files.IniPath), before);
    EXPECT_EQ(EntryCount(paths.ExecutableDirectory()), 1u);
}

TEST(SettingsFile, AFileThatCannotBeReadIsNotReplaced)
{
    FakePaths paths;
    SettingsPaths files = BuildFilePaths(1, paths);
    const std::string before = "[Other]\nKeep=1\n[Meridex 2.1x]\nTimeFormat=24\n";
    PutFile(files.IniPath, before);

    // The directory can be written, the file cannot be read: a save would lose [Other].
    ::chmod(paths.Root.Path().c_str(), 0755);
    ::chmod(paths.ExecutableDirectory().c_str(), 0777);
    ::chmod(files.IniPath.c_str(), 0);
    {
        UnprivilegedProcess process;
        if (!process.Acting() || ::faccessat(AT_FDCWD, files.IniPath.c_str(), R_OK, AT_EACCESS) == 0)
            GTEST_SKIP() << "this process cannot give up its read permission";
        // An unreadable file reads just like a missing one, so the record does not reveal the
        // trouble. Only the refused save does.
        EXPECT_EQ(ReadSettings(files.IniPath), ReaderDefaults());
        // The directory's mode would allow a replacement file, so the refusal has to come from the
        // failed read of the old content.
        EXPECT_FALSE(WriteSettings(DefaultSettings(), files.IniPath));
    }
    // Its owner may read it again: the check below must work for an ordinary user too, who
    // (unlike root) cannot read a file of mode 0 even when it is their own.
    ASSERT_EQ(::chmod(files.IniPath.c_str(), 0600), 0);
    EXPECT_EQ(FileText(files.IniPath), before);
    EXPECT_EQ(EntryCount(paths.ExecutableDirectory()), 1u);
}

TEST(SettingsFile, APlaceThatCanHoldNoFileIsReported)
{
    FakePaths paths;
    PutFile(paths.Root / "plain-file", "x");

    // The configuration directory would have to be made below a regular file.
    paths.SetConfigDirectory(paths.Root / "plain-file/config");
    // Building the path does not touch the disk, so the impossible directory shows up only when
    // something is written.
    SettingsPaths files = BuildFilePaths(0, paths);
    EXPECT_FALSE(WriteDefaultSettings(files.IniPath));
    EXPECT_FALSE(WriteSettings(DefaultSettings(), files.IniPath));

    // A directory stands where the file should be.
    std::filesystem::create_directory(paths.Root / "MERDX21.INI");
    EXPECT_FALSE(WriteSettings(DefaultSettings(), paths.Root / "MERDX21.INI"));
    // The directory must survive the refused save, with nothing left inside it.
    EXPECT_TRUE(std::filesystem::is_empty(paths.Root / "MERDX21.INI"));
}

}
