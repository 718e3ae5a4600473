// The main window's start: the notices about missing files, the defaults a first start writes,
// the notice when the settings cannot be saved, and the About box.

#include "clock_window_fixture.h"

#include <cstdlib>
#include <set>

#include "doubles/time_zone_guard.h"
#include "engine/zone_tables.h"
#include "platform/ui/messaging.h"
#include "resources/menu_resource.h"

namespace {

const std::vector<std::string> SupportFileWarning = {
    "Meridex File Warning",
    "One or more support files are invalid or",
    "missing from your Meridex 2.1 directory.",
    "Selected program features may be unavailable.",
    "Consult the help system for more information.",
};

TEST_F(ClockWindowTest, AFirstStartTellsTheModeWritesTheDefaultsAndShowsThem)
{
    struct Case {
        int16_t Mode;
        const char* Heading;
        const char* Where;
    };
    const Case cases[] = {
        {0, "Meridex .INI File Notice (Normal Mode)", "from your Windows default directory."},
        {1, "Meridex .INI File Notice (Private Mode)", "from your Meridex default directory."},
    };
    WriteText(HelpPath(), "help");
    TimeZoneGuard greenwich("UTC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        const std::string iniPath = c.Mode == 1 ? Paths.ExecutableDirectory() + "/MERDX21.INI" : IniPath();
        NoticeReader reader;
        Start(c.Mode);
        ASSERT_EQ(reader.Notices.size(), 1u);
        EXPECT_EQ(reader.Notices[0].Lines,
                  (std::vector<std::string>{c.Heading, "The MERDX21.INI file is invalid or missing", c.Where,
                                            "Meridex will create a new MERDX21.INI",
                                            "file with default at-start values."}));
        EXPECT_EQ(FilePaths.IniPath, iniPath);
        EXPECT_EQ(ReadSettings(iniPath), DefaultSettings());
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(Window->RowName(row), LocationName(row));
        EXPECT_FALSE(Window->Texts().RowClock[6].Empty());
        EXPECT_FALSE(Window->Saver().FailureTold());
        Window.reset();
    }
}

TEST_F(ClockWindowTest, AMissingHelpFileIsToldAndTheWindowWorks)
{
    ASSERT_TRUE(WriteSettings(DefaultSettings(), IniPath()));
    NoticeReader reader;
    TClockWindow& window = Start();
    ASSERT_EQ(reader.Notices.size(), 1u);
    EXPECT_EQ(reader.Notices[0].Lines, SupportFileWarning);
    ASSERT_TRUE(IsWindowVisible(window.HWindow));
    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    EXPECT_EQ(window.ShownLocalLine(), "Local: 12:06 a.m.");
}

TEST_F(ClockWindowTest, SettingsThatCannotBeSavedAreToldOncePerRun)
{
    // A regular file where the configuration directory should be: no save can succeed, even as root.
    const std::string blocked = Paths.Root / "not-a-directory";
    WriteText(blocked, "");
    Paths.SetConfigDirectory(blocked);
    WriteText(HelpPath(), "help");
    NoticeReader reader;
    TClockWindow& window = Start();
    ASSERT_EQ(reader.Notices.size(), 2u); // the first-start notice, then the failed save
    EXPECT_EQ(reader.Notices[1].Lines[0], "Meridex Settings Not Saved");
    // The path as the notice lays it out over two lines (a long temporary folder is shortened).
    const std::array<std::string, 2> pathLines = SplitPathForNotice(blocked + "/MERDX21.INI");
    EXPECT_EQ(reader.Notices[1].Lines[2], pathLines[0]);
    EXPECT_EQ(reader.Notices[1].Lines[3], pathLines[1]);
    EXPECT_TRUE((reader.Notices[1].Lines[2] + reader.Notices[1].Lines[3]).ends_with("/not-a-directory/MERDX21.INI"));
    EXPECT_TRUE(window.Saver().FailureTold());
    // The window goes on with the defaults; a later failed save stays quiet.
    EXPECT_EQ(window.RowName(1), LocationName(1));
    SendMessage(window.HWindow, WM_COMMAND, CM_TOGGLE_BUTTON_BAR, 0);
    RunUntilIdle();
    EXPECT_EQ(reader.Notices.size(), 2u);
    EXPECT_EQ(Settings.ButtonBar, 0);
}

std::string GoldenFile(const std::string& name)
{
    const char* testsDirectory = std::getenv("MERIDEX_TEST_SOURCE_DIR");
    EXPECT_NE(testsDirectory, nullptr) << "MERIDEX_TEST_SOURCE_DIR is not set; run this test through ctest";
    return testsDirectory ? FileText(std::string(testsDirectory) + "/settings/golden/" + name) : std::string();
}

// A first start takes the local zone, its half hour and its summer time from the computer's
// zone at that moment; every other value is the usual default.
TEST_F(ClockWindowTest, AFirstStartTakesTheLocalZoneFromTheComputer)
{
    struct Case {
        const char* Zone;
        LocalDateTime Clock;      // the computer's local clock at the start
        LocalZoneFields Expected; // LocalZone, LocalHalf, LocalDST
    };
    const Case cases[] = {
        {"UTC", {2026, 7, 15, 3, 12, 0, 0}, {0, 0, 0}},
        {"Europe/Berlin", {2026, 1, 15, 4, 12, 0, 0}, {23, 0, 0}},
        {"Europe/Berlin", {2026, 7, 15, 3, 12, 0, 0}, {23, 0, 1}},
        {"America/New_York", {2026, 7, 15, 3, 12, 0, 0}, {5, 0, 1}},
        {"Asia/Kolkata", {2026, 1, 15, 4, 12, 0, 0}, {19, 1, 0}},
        {"Asia/Kathmandu", {2026, 1, 15, 4, 12, 0, 0}, {19, 1, 0}},
        {"Pacific/Chatham", {2026, 1, 15, 4, 12, 0, 0}, {13, 1, 1}},
    };
    WriteText(HelpPath(), "help");
    const std::string golden = GoldenFile("default_settings.ini");
    ASSERT_FALSE(golden.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        TimeZoneGuard zone(c.Zone);
        Clock.Set(c.Clock);
        std::filesystem::remove(IniPath());
        NoticeReader reader;
        Start();
        EXPECT_EQ(reader.Notices.size(), 1u) << "the first-start notice";
        SettingsRecord expected = DefaultSettings();
        SetLocalZone(expected, c.Expected);
        EXPECT_EQ(ReadSettings(IniPath()), expected);
        EXPECT_EQ(Settings, expected) << "the window runs on what it wrote";
        if (c.Expected == LocalZoneFields {}) {
            EXPECT_EQ(FileText(IniPath()), golden) << "a first start on GMT writes the file it always wrote";
        }
        Window.reset();
    }
}

TEST_F(ClockWindowTest, AFileThatExistsKeepsItsLocalZone)
{
    SettingsRecord stored = DefaultSettings();
    stored.LocalZone = 5;
    LayDownFiles(stored);
    const std::string before = FileText(IniPath());
    TimeZoneGuard berlin("Europe/Berlin");
    Clock.Set({2026, 7, 15, 3, 12, 0, 0});
    Start();
    EXPECT_EQ(Settings.LocalZone, 5);
    EXPECT_EQ(Settings.LocalDST, 0);
    EXPECT_EQ(FileText(IniPath()), before);
}

TEST(SettingsNotice, APathIsSplitAfterASlashAndItsEndKept)
{
    struct Case {
        const char* Path;
        const char* First;
        const char* Second;
    };
    const Case cases[] = {
        {"/home/ann/.config/MERDX21.INI", "/home/ann/.config/MERDX21.INI", ""},
        {"/home/ann/some/rather/long/folder/names/MERDX21.INI", "/home/ann/some/rather/long/folder/", "names/MERDX21.INI"},
        {"/a-single-directory-name-that-runs-on-and-on/MERDX21.INI", "/a-single-directory-name-that-runs-on-", "and-on/MERDX21.INI"},
        {"/home/ann/x/a-very-long-directory-name-that-does-not-fit/MERDX21.INI", "/home/ann/x/",
         "...-name-that-does-not-fit/MERDX21.INI"},
    };
    for (const Case& c : cases) {
        const std::array<std::string, 2> lines = SplitPathForNotice(c.Path);
        EXPECT_EQ(lines[0], c.First) << c.Path;
        EXPECT_EQ(lines[1], c.Second) << c.Path;
        EXPECT_LE(lines[0].size(), NoticeLineWidth);
        EXPECT_LE(lines[1].size(), NoticeLineWidth);
    }
}

TEST(SettingsNotice, AnUnreadableFileIsNamedAndEveryReasonFitsItsLine)
{
    const std::array<std::string, 5> shortPath = UnreadableSettingsLines("/home/ann/.config/MERDX21.INI", ProfileProblem::Directory);
    EXPECT_EQ(shortPath, (std::array<std::string, 5> {"Meridex Settings Not Read", "The settings file", "/home/ann/.config/MERDX21.INI",
                                                      "is a directory, not a file.", "At-start values used, file left alone."}));
    const std::array<std::string, 5> longPath =
        UnreadableSettingsLines("/home/ann/some/rather/long/folder/names/MERDX21.INI", ProfileProblem::TooLarge);
    EXPECT_EQ(longPath[1], "/home/ann/some/rather/long/folder/");
    EXPECT_EQ(longPath[2], "names/MERDX21.INI");
    EXPECT_EQ(longPath[3], "is too large to read.");

    std::set<std::string> reasons;
    for (ProfileProblem problem : {ProfileProblem::NoPermission, ProfileProblem::Directory, ProfileProblem::NotRegularFile,
                                   ProfileProblem::TooLarge, ProfileProblem::ForeignLink, ProfileProblem::DanglingLink,
                                   ProfileProblem::TooManyLinks, ProfileProblem::ReadError}) {
        const std::array<std::string, 5> lines = UnreadableSettingsLines("/MERDX21.INI", problem);
        reasons.insert(lines[3]);
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), NoticeLineWidth) << line;
    }
    EXPECT_EQ(reasons.size(), 8u) << "two problems are told alike";
    for (int16_t mode : {int16_t {0}, int16_t {1}})
        for (const std::string& line : NoSettingsFolderLines(mode))
            EXPECT_LE(line.size(), NoticeLineWidth) << line;
}

TEST_F(ClockWindowTest, TheAboutBoxNamesTheMode)
{
    LayDownFiles();
    WriteText(Paths.ExecutableDirectory() + "/MERDX21.INI", FileText(IniPath()));
    for (int16_t mode : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(mode);
        TClockWindow& window = Start(mode);
        NoticeReader reader;
        SendMessage(window.HWindow, WM_COMMAND, CM_ABOUT, 0);
        ASSERT_EQ(reader.Notices.size(), 1u);
        EXPECT_EQ(reader.Notices[0].Lines[0], "Meridex for Windows");
        EXPECT_EQ(reader.Notices[0].Lines[1], "Version 2.1");
        EXPECT_EQ(reader.Notices[0].Lines[4], mode == 1 ? "Private Mode" : "Normal Mode");
        EXPECT_EQ(reader.Notices[0].Caption, "About Meridex");
        Window.reset();
    }
}

}
