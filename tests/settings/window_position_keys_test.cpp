// The main window's position lives beside the 37 keys as WindowLeft and WindowTop: read with
// them, never written by WriteSettings, saved alone, and kept by every other save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/doubles/fake_paths.h"
#include "settings/settings_file.h"

namespace {

// Reads the whole file in binary, so comparisons see its exact line ends; a file that cannot be
// opened gives an empty string.
std::string Text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held, so no case inherits keys from the one before. The temporary
// stream closes at the end of the statement, which puts the text on disk before the next read.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(WindowPositionKeys, AreReadWithTheOtherKeysAndAbsentWhenMissing)
{
    TemporaryDirectory folder;
    const std::string path = folder / "MERDX21.INI";
    struct Case {
        std::string File;
        int16_t Left;
        int16_t Top;
    };
    // Section and key names match in any letter case, blanks around the equals sign are skipped,
    // and "5px" reads as 5. Each key stands alone: with only WindowLeft=41, the top stays
    // NoWindowPosition.
    const Case cases[] = {
        {"[Meridex 2.1x]\nTimeFormat=24\n", NoWindowPosition, NoWindowPosition},
        {"[Meridex 2.1x]\nWindowLeft=41\nWindowTop=320\n", 41, 320},
        {"[meridex 2.1X]\nwindowleft = -1200\nWINDOWTOP=5px\n", -1200, 5},
        {"[Meridex 2.1x]\nWindowLeft=41\n", 41, NoWindowPosition},
        {"[Other]\nWindowLeft=41\nWindowTop=320\n", NoWindowPosition, NoWindowPosition},
    };
    for (const Case& c : cases) {
        Write(path, c.File);
        const SettingsRecord settings = ReadSettings(path);
        EXPECT_EQ(settings.WindowLeft, c.Left) << c.File;
        EXPECT_EQ(settings.WindowTop, c.Top) << c.File;
    }
    EXPECT_EQ(DefaultSettings().WindowLeft, NoWindowPosition);
}

TEST(WindowPositionKeys, ASaveOfThePositionKeepsTheFileAndEverySaveKeepsThePosition)
{
    TemporaryDirectory folder;
    const std::string path = folder / "MERDX21.INI";
    ASSERT_FALSE(WriteWindowPosition(41, 320, path)) << "no file yet: nothing to add the position to";
    EXPECT_FALSE(std::filesystem::exists(path));

    SettingsRecord settings = DefaultSettings();
    settings.TimeFormat = 24;
    ASSERT_TRUE(WriteSettings(settings, path));
    // With [Other] now last, a position merely appended to the file would land in that section,
    // where ReadSettings does not look.
    Write(path, Text(path) + "; a comment of the user's\n[Other]\nKey=1\n");
    const std::string before = Text(path);
    ASSERT_TRUE(WriteWindowPosition(41, -7, path));
    const std::string after = Text(path);
    // The cut is measured in the new text, as the old one has no WindowLeft. Were the key missing
    // from both, whole texts would be compared, so the next check proves it was written.
    EXPECT_EQ(after.substr(0, after.find("WindowLeft=")), before.substr(0, after.find("WindowLeft=")))
        << "the 37 keys stay as they were";
    EXPECT_NE(after.find("WindowLeft=41\nWindowTop=-7\n"), std::string::npos) << after;
    EXPECT_NE(after.find("; a comment of the user's\n"), std::string::npos) << after;
    EXPECT_NE(after.find("[Other]\nKey=1\n"), std::string::npos) << after;

    // A save of the 37 keys, as every version of the program makes, leaves the position be.
    settings.TimeFormat = 12;
    // The record still holds NoWindowPosition as its WindowLeft, so reading 41 afterwards shows
    // that WriteSettings passes over that field.
    ASSERT_TRUE(WriteSettings(settings, path));
    const SettingsRecord read = ReadSettings(path);
    EXPECT_EQ(read.TimeFormat, 12);
    EXPECT_EQ(read.WindowLeft, 41);
    EXPECT_EQ(read.WindowTop, -7);
    ASSERT_TRUE(WriteWindowPosition(600, 10, path));
    EXPECT_EQ(ReadSettings(path).WindowLeft, 600) << "a later close replaces the position";
    // Reading back 600 could hide a stale second line, so the text itself is searched.
    EXPECT_EQ(Text(path).find("WindowLeft=41"), std::string::npos);
}

}
