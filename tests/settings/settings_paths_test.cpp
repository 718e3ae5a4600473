#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "tests/doubles/fake_paths.h"

namespace {

TEST(SettingsPaths, TheModeChoosesTheSettingsFileAndHelpIsBesideTheProgram)
{
    struct Case {
        int16_t PrivateMode;
        const char* Executable;
        const char* ConfigDirectory;
        const char* IniPath;
        const char* HelpPath;
    };
    const Case cases[] = {
        {0, "/opt/meridex/meridex", "/home/ann/.config", "/home/ann/.config/MERDX21.INI", "/opt/meridex/MERDX21.HLP"},
        {1, "/opt/meridex/meridex", "/home/ann/.config", "/opt/meridex/MERDX21.INI", "/opt/meridex/MERDX21.HLP"},
        {0, "/meridex", "/", "/MERDX21.INI", "/MERDX21.HLP"},
        {1, "/meridex", "/", "/MERDX21.INI", "/MERDX21.HLP"},
        // A folder nobody can tell gives no path, never a bare name in the working directory.
        {0, "/opt/meridex/meridex", "", "", "/opt/meridex/MERDX21.HLP"},
        {1, "", "/home/ann/.config", "", ""},
        {0, "", "/home/ann/.config", "/home/ann/.config/MERDX21.INI", ""},
    };
    for (const Case& c : cases) {
        FakePaths paths;
        paths.SetExecutablePath(c.Executable);
        paths.SetConfigDirectory(c.ConfigDirectory);
        SettingsPaths built = BuildFilePaths(c.PrivateMode, paths);
        EXPECT_EQ(built.IniPath, c.IniPath) << c.PrivateMode << " " << c.Executable;
        EXPECT_EQ(built.HelpPath, c.HelpPath) << c.PrivateMode << " " << c.Executable;
    }
}

TEST(SettingsPaths, LongDirectoriesWorkInBothModes)
{
    FakePaths paths;
    const std::string deep = paths.Root / (std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c'));
    std::filesystem::create_directories(deep + "/program");
    paths.SetExecutablePath(deep + "/program/meridex");
    paths.SetConfigDirectory(deep + "/config"); // not there yet: the first write makes it

    for (int16_t mode : {int16_t {0}, int16_t {1}}) {
        SettingsPaths built = BuildFilePaths(mode, paths);
        ASSERT_GT(built.IniPath.size(), 300u);
        EXPECT_EQ(built.IniPath, deep + (mode == 1 ? "/program" : "/config") + "/MERDX21.INI");
        EXPECT_EQ(built.HelpPath, deep + "/program/MERDX21.HLP");

        ASSERT_TRUE(WriteDefaultSettings(built.IniPath)) << "mode " << mode;
        EXPECT_TRUE(FileExists(built.IniPath));
        EXPECT_EQ(ReadSettings(built.IniPath), FirstStartSettings());
    }
}

TEST(SettingsPaths, OnlyARegularFileExistsAndOnlyTheHelpFileIsChecked)
{
    FakePaths paths;
    SettingsPaths files = BuildFilePaths(1, paths);
    EXPECT_FALSE(FileExists(files.HelpPath));
    EXPECT_FALSE(SupportFilesPresent(files));

    std::filesystem::create_directory(files.HelpPath);  // a directory of that name does not count
    EXPECT_FALSE(FileExists(files.HelpPath));
    EXPECT_FALSE(SupportFilesPresent(files));
    std::filesystem::remove(files.HelpPath);

    // Nor does a pipe, and looking at it does not wait for a writer.
    ASSERT_EQ(::mkfifo(files.HelpPath.c_str(), 0600), 0);
    EXPECT_FALSE(SupportFilesPresent(files));
    std::filesystem::remove(files.HelpPath);

    // The file is only looked at, not read: text that is no help file still counts as there.
    std::ofstream(files.HelpPath) << "help";
    EXPECT_TRUE(FileExists(files.HelpPath));
    EXPECT_TRUE(SupportFilesPresent(files));
    EXPECT_FALSE(FileExists(files.IniPath));  // the settings file is no support file
}

}
