// The main window's start: the notices about missing files, the defaults a first start writes,
// the notice when the settings cannot be saved, and the About box.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <cstdlib>
#include <set>

#include "tests/doubles/time_zone_guard.h"
#include "engine/text_characters.h"
#include "engine/zone_tables.h"
#include "platform/ui/window/messaging.h"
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
        {0, "Meridex .INI File Notice (Normal Mode)", "from your configuration directory."},
        {1, "Meridex .INI File Notice (Private Mode)", "from your Meridex default directory."},
    };
    PutFile(HelpPath(), "help");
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
        EXPECT_EQ(ReadSettings(iniPath), FirstStartSettings());
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(Probe(*Window).RowName(row), LocationName(row));
        EXPECT_FALSE(Probe(*Window).Texts().RowClock[6].Empty());
        EXPECT_FALSE(Probe(*Window).Saver().FailureTold());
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
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 12:06 a.m.");
}

TEST_F(ClockWindowTest, SettingsThatCannotBeSavedAreToldOncePerRun)
{
    // A regular file where the configuration directory should be: no save can succeed, even as root.
    const std::string blocked = Paths.Root / "not-a-directory";
    PutFile(blocked, "");
    Paths.SetConfigDirectory(blocked);
    PutFile(HelpPath(), "help");
    NoticeReader reader;
    TClockWindow& window = Start();
    ASSERT_EQ(reader.Notices.size(), 2u); // the first-start notice, then the failed save
    EXPECT_EQ(reader.Notices[1].Lines[0], "Meridex Settings Not Saved");
    // The path as the notice lays it out over two lines (a long temporary folder is shortened).
    const std::array<std::string, 2> pathLines = SplitPathForNotice(blocked + "/MERDX21.INI");
    EXPECT_EQ(reader.Notices[1].Lines[2], pathLines[0]);
    EXPECT_EQ(reader.Notices[1].Lines[3], pathLines[1]);
    EXPECT_TRUE((reader.Notices[1].Lines[2] + reader.Notices[1].Lines[3]).ends_with("/not-a-directory/MERDX21.INI"));
    EXPECT_TRUE(Probe(window).Saver().FailureTold());
    // The window goes on with the defaults; a later failed save stays quiet.
    EXPECT_EQ(Probe(window).RowName(1), LocationName(1));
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
        // Auckland's winter +12 is GMT+11 with summer time; Lord Howe's summer +11 is GMT+11
        // and Troll's +2 GMT+02: summer time of another length than an hour counts as none.
        {"Pacific/Auckland", {2026, 7, 15, 3, 12, 0, 0}, {13, 0, 1}},
        {"Australia/Lord_Howe", {2026, 1, 15, 4, 12, 0, 0}, {13, 0, 0}},
        {"Antarctica/Troll", {2026, 7, 15, 3, 12, 0, 0}, {22, 0, 0}},
    };
    PutFile(HelpPath(), "help");
    const std::string golden = GoldenFile("first_start_settings.ini");
    ASSERT_FALSE(golden.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        TimeZoneGuard zone(c.Zone);
        Clock.Set(c.Clock);
        std::filesystem::remove(IniPath());
        NoticeReader reader;
        Start();
        EXPECT_EQ(reader.Notices.size(), 1u) << "the first-start notice";
        const SettingsRecord expected = FirstStartSettings(c.Expected);
        EXPECT_EQ(ReadSettings(IniPath()), expected);
        EXPECT_EQ(Settings, expected) << "the window runs on what it wrote";
        if (c.Expected == LocalZoneFields {}) {
            EXPECT_EQ(FileText(IniPath()), golden) << "a first start on GMT writes the 37 keys it always wrote and ExactZones=1";
        }
        Window.reset();
    }
}

// A first start shows every place at its true time: the exact time zones are on, and the local
// line is the computer's. The local fields it writes serve the built-in mode when the user
// turns the exact one off: there the GMT row is right wherever one of the 24 zones, the half
// hour and summer time give the computer's offset now, and off by the rest elsewhere.
TEST_F(ClockWindowTest, AFirstStartShowsEveryRowAtItsTrueTime)
{
    struct Rows {
        const char* Weekday[6];
        const char* Clock[6];
    };
    // 2026-12-18 21:56 GMT: GMT, Algiers, Amsterdam, Anchorage, Ankara (Istanbul's zone), Athens.
    const Rows december = {{"Fri", "Fri", "Fri", "Fri", "Sat", "Fri"},
                           {" 9:56 p.m.", "10:56 p.m.", "10:56 p.m.", "12:56 p.m.", "12:56 a.m.", "11:56 p.m."}};
    // 2026-07-15 21:56 GMT: Amsterdam, Anchorage and Athens on summer time.
    const Rows july = {{"Wed", "Wed", "Wed", "Wed", "Thu", "Thu"},
                       {" 9:56 p.m.", "10:56 p.m.", "11:56 p.m.", " 1:56 p.m.", "12:56 a.m.", "12:56 a.m."}};
    struct Case {
        const char* Zone;
        LocalDateTime Clock; // the computer's local clock at 21:56 GMT
        const Rows& Expected;
        const char* LocalLine;
        const char* LocalDate;
        LocalZoneFields LocalFields; // written for the built-in mode
        const char* BuiltInGmtRow;   // row 1 once the exact mode is off
    };
    const Case cases[] = {
        {"UTC", {2026, 12, 18, 5, 21, 56, 0}, december, "Local:  9:56 p.m.", "Fri / Dec 18, 2026", {0, 0, 0}, " 9:56 p.m."},
        {"Europe/Istanbul", {2026, 12, 19, 6, 0, 56, 0}, december, "Local: 12:56 a.m.", "Sat / Dec 19, 2026", {21, 0, 0},
         " 9:56 p.m."},
        {"America/Sao_Paulo", {2026, 12, 18, 5, 18, 56, 0}, december, "Local:  6:56 p.m.", "Fri / Dec 18, 2026", {3, 0, 0},
         " 9:56 p.m."},
        // +13 in its summer: +12:30 is the nearest the settings reach.
        {"Pacific/Auckland", {2026, 12, 19, 6, 10, 56, 0}, december, "Local: 10:56 a.m.", "Sat / Dec 19, 2026",
         {13, 1, 1}, "10:26 p.m."},
        // +12 in its winter: GMT+11 and summer time, exactly.
        {"Pacific/Auckland", {2026, 7, 16, 4, 9, 56, 0}, july, "Local:  9:56 a.m.", "Thu / Jul 16, 2026", {13, 0, 1},
         " 9:56 p.m."},
        {"Pacific/Kiritimati", {2026, 12, 19, 6, 11, 56, 0}, december, "Local: 11:56 a.m.", "Sat / Dec 19, 2026",
         {13, 1, 1}, "11:26 p.m."},
        {"Asia/Kathmandu", {2026, 12, 19, 6, 3, 41, 0}, december, "Local:  3:41 a.m.", "Sat / Dec 19, 2026", {19, 1, 0},
         "10:11 p.m."},
    };
    PutFile(HelpPath(), "help");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.LocalDate);
        TimeZoneGuard zone(c.Zone);
        Clock.Set(c.Clock);
        std::filesystem::remove(IniPath());
        NoticeReader reader;
        TClockWindow& window = Start();
        ASSERT_EQ(reader.Notices.size(), 1u) << "the first-start notice";
        EXPECT_EQ(ReadSettings(IniPath()), FirstStartSettings(c.LocalFields));
        for (int row = 1; row <= 6; ++row) {
            EXPECT_EQ(Probe(window).Texts().RowWeekday[row], c.Expected.Weekday[row - 1]) << "row " << row;
            EXPECT_EQ(Probe(window).Texts().RowClock[row], c.Expected.Clock[row - 1]) << "row " << row;
        }
        EXPECT_EQ(Probe(window).Texts().LocalLine, c.LocalLine);
        EXPECT_EQ(Probe(window).Texts().LocalDate, c.LocalDate);

        SendMessage(window.HWindow, WM_COMMAND, CM_EXACT_ZONES, 0);
        RunUntilIdle();
        ASSERT_EQ(ReadSettings(IniPath()).ExactZones, 0);
        EXPECT_EQ(Probe(window).Texts().RowClock[1], c.BuiltInGmtRow) << "the GMT row in the built-in mode";
        EXPECT_EQ(Probe(window).Texts().LocalLine, c.LocalLine) << "the local line is the computer's in both modes";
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

// `count` Cyrillic letters "я", two bytes each.
std::string Cyrillic(std::size_t count)
{
    std::string letters;
    for (std::size_t i = 0; i < count; ++i)
        letters += "\xD1\x8F";
    return letters;
}

TEST(SettingsNotice, APathIsSplitAfterASlashAndItsEndKept)
{
    struct Case {
        std::string Path;
        std::string First;
        std::string Second;
    };
    const Case cases[] = {
        {"/home/ann/.config/MERDX21.INI", "/home/ann/.config/MERDX21.INI", ""},
        {"/home/ann/some/rather/long/folder/names/MERDX21.INI", "/home/ann/some/rather/long/folder/", "names/MERDX21.INI"},
        {"/a-single-directory-name-that-runs-on-and-on/MERDX21.INI", "/a-single-directory-name-that-runs-on-", "and-on/MERDX21.INI"},
        {"/home/ann/x/a-very-long-directory-name-that-does-not-fit/MERDX21.INI", "/home/ann/x/",
         "...-name-that-does-not-fit/MERDX21.INI"},
        // UTF-8 paths: "\xC3\xA9" is "é". A cut never falls between a character's two bytes,
        // which the notice would show as "Ã" at one line's end and "©" at the next one's start.
        {"/home/ren\xC3\xA9" "e/.config/MERDX21.INI", "/home/ren\xC3\xA9" "e/.config/MERDX21.INI", ""},
        // A line's width counts characters: "é" is the 38th, and the first line ends with it
        // though it is the 39th byte.
        {"/a-single-directory-name-that-runs-on\xC3\xA9-and-on/MERDX21.INI", "/a-single-directory-name-that-runs-on\xC3\xA9",
         "-and-on/MERDX21.INI"},
        // The kept end is the last 35 characters, "é" whole among them.
        {"/home/ann/x/a-very-long-directory\xC3\xA9name-that-does-not-fit/MERDX21.INI", "/home/ann/x/",
         "...\xC3\xA9name-that-does-not-fit/MERDX21.INI"},
        // Cyrillic folder names ("я" is "\xD1\x8F"): 38 characters, 70 bytes, still one line; a
        // longer path breaks after a '/' within its first 38 characters.
        {"/home/" + Cyrillic(20) + "/" + Cyrillic(11), "/home/" + Cyrillic(20) + "/" + Cyrillic(11), ""},
        {"/home/" + Cyrillic(20) + "/" + Cyrillic(12), "/home/" + Cyrillic(20) + "/", Cyrillic(12)},
    };
    for (const Case& c : cases) {
        const std::array<std::string, 2> lines = SplitPathForNotice(c.Path);
        EXPECT_EQ(lines[0], c.First) << c.Path;
        EXPECT_EQ(lines[1], c.Second) << c.Path;
        EXPECT_LE(CharacterCount(lines[0]), NoticeLineWidth);
        EXPECT_LE(CharacterCount(lines[1]), NoticeLineWidth);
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
    EXPECT_EQ(longPath[3], "is too large to read (over 256 KiB).");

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
    PutFile(Paths.ExecutableDirectory() + "/MERDX21.INI", FileText(IniPath()));
    for (int16_t mode : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(mode);
        TClockWindow& window = Start(mode);
        NoticeReader reader;
        SendMessage(window.HWindow, WM_COMMAND, CM_ABOUT, 0);
        ASSERT_EQ(reader.Notices.size(), 1u);
        EXPECT_EQ(reader.Notices[0].Lines[0], "Meridex for Linux") << "the system it runs on";
        EXPECT_EQ(reader.Notices[0].Lines[1], "Version 2.1");
        EXPECT_EQ(reader.Notices[0].Lines[4], mode == 1 ? "Private Mode" : "Normal Mode");
        EXPECT_EQ(reader.Notices[0].Caption, "About Meridex");
        Window.reset();
    }
}

}
