// ExactZones lives beside the 37 keys: read with them, never written by WriteSettings, saved alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "settings/settings_file.h"

namespace {

namespace fs = std::filesystem;

// Exercises the ExactZones key against real files, comparing both the records read back and the
// exact bytes on disk. Each test gets its own temporary directory, removed afterwards, and IniPath
// names a file that does not exist until the test makes it. Tests either put text there with Write
// or let WriteSettings create the file, then change it through the settings functions.
// WriteExactZonesSetting works only on an existing file, so one of these has to come first.
class ExactZonesKey : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "meridex-exact-key-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own buffer, and the
        // path may be taken from it only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Directory = pattern;
        IniPath = (Directory / "MERDX21.INI").string();
    }
    void TearDown() override { fs::remove_all(Directory); }

    std::string Text() const
    {
        std::ifstream in(IniPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next call reads it.
    void Write(const std::string& text) const { std::ofstream(IniPath, std::ios::binary) << text; }

    fs::path Directory;
    std::string IniPath;
};

TEST_F(ExactZonesKey, IsReadWithTheOtherKeysAndOffWhenMissing)
{
    struct Case {
        std::string File;
        int16_t Expected;
    };
    const Case cases[] = {
        {"[Meridex 2.1x]\nTimeFormat=24\n", 0},
        {"[Meridex 2.1x]\nExactZones=1\n", 1},
        {"[meridex 2.1X]\nexactzones = 0\n", 0},
        {"[Other]\nExactZones=1\n", 0},
    };
    for (const Case& c : cases) {
        Write(c.File);
        EXPECT_EQ(ReadSettings(IniPath).ExactZones, c.Expected) << c.File;
    }
    // A missing file reads as 0, as does a missing key, while the first-start record has 1.
    EXPECT_EQ(ReadSettings((Directory / "missing.ini").string()).ExactZones, 0);
    EXPECT_EQ(DefaultSettings().ExactZones, 0);
    EXPECT_EQ(FirstStartSettings().ExactZones, 1);
}

TEST_F(ExactZonesKey, WriteSettingsKeepsTheKeyAsTheFileHasIt)
{
    ASSERT_TRUE(WriteSettings(DefaultSettings(), IniPath));
    EXPECT_EQ(Text().find("ExactZones"), std::string::npos) << "a save writes only the 37 keys";
    EXPECT_EQ(ReadSettings(IniPath).ExactZones, 0);

    ASSERT_TRUE(WriteExactZonesSetting(1, IniPath));
    SettingsRecord settings = ReadSettings(IniPath);
    EXPECT_EQ(settings.ExactZones, 1);

    // Whatever the record holds, WriteSettings leaves the key alone.
    settings.TimeFormat = 24;
    // The record now disagrees with the file on purpose. The file's 1 must survive while
    // TimeFormat from the same record is saved.
    settings.ExactZones = 0;
    ASSERT_TRUE(WriteSettings(settings, IniPath));
    SettingsRecord reread = ReadSettings(IniPath);
    EXPECT_EQ(reread.ExactZones, 1);
    EXPECT_EQ(reread.TimeFormat, 24);
}

TEST_F(ExactZonesKey, SavingTheKeyAloneChangesNothingElse)
{
    Write("; kept\r\n[Meridex 2.1x]\r\nLocalZone=5\r\nZone1=100\r\n[Other]\r\nKey=value\r\n");
    ASSERT_TRUE(WriteExactZonesSetting(1, IniPath));
    // The new key goes after the last line of its own section, ahead of [Other], with the file's
    // CRLF ending. The second save changes the value in that line and adds no other.
    EXPECT_EQ(Text(), "; kept\r\n[Meridex 2.1x]\r\nLocalZone=5\r\nZone1=100\r\nExactZones=1\r\n[Other]\r\nKey=value\r\n");
    ASSERT_TRUE(WriteExactZonesSetting(0, IniPath));
    EXPECT_EQ(Text(), "; kept\r\n[Meridex 2.1x]\r\nLocalZone=5\r\nZone1=100\r\nExactZones=0\r\n[Other]\r\nKey=value\r\n");
}

// A file of this one key would read back with every row empty and no first-start notice.
TEST_F(ExactZonesKey, SavingTheKeyAloneNeverCreatesAFile)
{
    EXPECT_FALSE(WriteExactZonesSetting(1, IniPath));
    EXPECT_FALSE(fs::exists(IniPath));
    fs::create_directory(IniPath); // a directory in the file's place is no file either
    EXPECT_FALSE(WriteExactZonesSetting(1, IniPath));
    EXPECT_TRUE(fs::is_directory(IniPath));
}

}
