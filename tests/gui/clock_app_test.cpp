// The program body and the application object: the command line, the start-up checks that end
// the program before a window shows, and a whole run from start to Exit.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QApplication>
#include <QTimer>

#include "app/clock_app.h"
#include "app/instance_notices.h"
#include "app/program_body.h"
#include "tests/doubles/fake_instance_registry.h"
#include "tests/doubles/fake_screen.h"
#include "tests/doubles/fake_version.h"
#include "tests/doubles/manual_time_source.h"
#include "platform/ui/window/application.h"
#include "platform/ui/window/messaging.h"
#include "resources/menu_resource.h"

namespace {

// The argument has to be the whole text in either case, and the only one: a trailing space, a
// longer word or a second "/P" all give mode 0. The list holds no program name, since {"/P"} alone
// gives 1.
TEST(CommandLine, OnlyASingleSlashPGivesPrivateMode)
{
    struct Case {
        std::vector<std::string> Arguments;
        int16_t Mode;
    };
    const Case cases[] = {
        {{"/P"}, 1},
        {{"/p"}, 1},
        {{}, 0},
        {{"/P", "x"}, 0},
        {{"/P", "/P"}, 0},
        {{"-P"}, 0},
        {{"/Private"}, 0},
        {{"/P "}, 0},
        {{""}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrivateModeFromArguments(c.Arguments), c.Mode) << (c.Arguments.empty() ? "(none)" : c.Arguments[0]);
}

// Runs the whole program inside a test. RunProgram does not return until the run is over, so
// whatever a test wants to see of the live window has to happen in a callback queued beforehand.
class ProgramRunTest : public ClockWindowTest {
protected:
    // The recorded boxes are kept outside the fixture, so those of an earlier test would otherwise
    // be counted here.
    ProgramRunTest() { TestMessageBoxes().Calls.clear(); }

    // Runs the program; once its loop runs, `whileRunning` is called and then File, Exit chosen.
    int Run(std::vector<std::string> arguments, std::function<void(HWND)> whileRunning = {})
    {
        // Shared with the timer callback, which may still be pending when this function is about
        // to return. A start that is refused never shows a main window, so the callback would
        // queue itself again without end; clearing the flag stops it, and the idle run afterwards
        // lets the last one fire and leave.
        const auto running = std::make_shared<bool>(true);
        WhenRunning(running, std::move(whileRunning));
        const int result = RunProgram(arguments);
        *running = false;
        RunUntilIdle();
        return result;
    }

    // Once the program's window runs, while the run lasts: a notice shown before the window
    // runs a loop of its own, and the window comes after it.
    static void WhenRunning(const std::shared_ptr<bool>& running, std::function<void(HWND)> whileRunning)
    {
        // Looks again after a millisecond for as long as the run lasts. Both values are captured
        // by copy, because the function that queued the timer has returned by the time it fires.
        QTimer::singleShot(1, [running, whileRunning] {
            if (!*running)
                return;
            TApplication* application = TApplication::Current();
            const HWND main = application ? application->MainWindowHandle() : NoWindow;
            // A modal widget means a notice is still up, so Exit must wait for it to go.
            if (main == NoWindow || QApplication::activeModalWidget()) {
                WhenRunning(running, whileRunning);
                return;
            }
            // An empty std::function throws when called, and a test may pass none.
            if (whileRunning)
                whileRunning(main);
            // Sent after the callback, so a test's checks see the window alive; this is what lets
            // RunProgram return.
            SendMessage(main, WM_COMMAND, CM_EXIT, 0);
        });
    }

    // The low byte is the major version and the high byte the minor: 0x0A03 is 3.10 and 0x0003 is
    // 3.0. These two are declared before the scope that takes their addresses, so they outlive it.
    FakeVersion Version {0x0A03};
    FakeScreen Screen {1024, 768};
    ScopedServices More {{.Version = &Version, .Screen = &Screen}};
};

TEST_F(ProgramRunTest, ARefusedStartShowsItsBoxAndEndsWithoutAWindow)
{
    struct Case {
        uint16_t Version;
        int16_t Width;
        int16_t Height;
        const char* Text;
        const char* Title;
    };
    // Each row breaks one condition and keeps the others good: version 3.0, one column too few,
    // one row too few.
    const Case cases[] = {
        {0x0003, 1024, 768, "This program requires Microsoft Windows 3.1 or higher.", "Windows Version Error"},
        {0x0A03, 639, 480, "This program requires VGA (640x480) resolution.", "Meridex Load Error - Video"},
        {0x0A03, 640, 479, "This program requires VGA (640x480) resolution.", "Meridex Load Error - Video"},
    };
    LayDownFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Boxes pile up from case to case, and the check below wants exactly one.
        TestMessageBoxes().Calls.clear();
        Version.Version = c.Version;
        Screen.Width = c.Width;
        Screen.Height = c.Height;
        bool sawWindow = false;
        // A refused start still returns 0, so the result alone cannot tell it from a normal run;
        // the box and the missing window do.
        EXPECT_EQ(Run({}, [&](HWND) { sawWindow = true; }), 0);
        EXPECT_FALSE(sawWindow);
        EXPECT_TRUE(TopLevelWindows().empty());
        ASSERT_EQ(TestMessageBoxes().Calls.size(), 1u);
        EXPECT_EQ(TestMessageBoxes().Calls[0].Text, c.Text);
        EXPECT_EQ(TestMessageBoxes().Calls[0].Title, c.Title);
        // The refusal comes before there is a window to own the box, unlike the timer's box in a
        // later test.
        EXPECT_EQ(TestMessageBoxes().Calls[0].Owner, NoWindow);
        EXPECT_EQ(TestMessageBoxes().Calls[0].Style, MB_OK | MB_ICONHAND);
    }
}

TEST_F(ProgramRunTest, TheSmallestScreenAndAnyLaterVersionStart)
{
    LayDownFiles();
    Screen.Width = 640;
    Screen.Height = 480;
    // Version 4.0. As a plain number 0x0004 is less than 0x0A03, so this start succeeds only if
    // the major byte is compared first.
    Version.Version = 0x0004;
    HWND seen = NoWindow;
    EXPECT_EQ(Run({}, [&](HWND main) { seen = main; }), 0);
    EXPECT_NE(seen, NoWindow);
    // The handle was good during the run; Exit must have destroyed the window by the time the run
    // returns.
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_TRUE(TestMessageBoxes().Calls.empty());
}

TEST_F(ProgramRunTest, NoTimerLeftEndsTheStartWithItsBox)
{
    LayDownFiles();
    ScopedTimerRefusal refusal;
    bool sawWindow = false;
    EXPECT_EQ(Run({}, [&](HWND) { sawWindow = true; }), 0);
    EXPECT_FALSE(sawWindow);
    EXPECT_TRUE(TopLevelWindows().empty());
    ASSERT_EQ(TestMessageBoxes().Calls.size(), 1u);
    EXPECT_EQ(TestMessageBoxes().Calls[0].Text, "Too many internal timers in use.  Cannot load Meridex.");
    EXPECT_EQ(TestMessageBoxes().Calls[0].Title, "Meridex Timer Error");
    // This box has an owner, so the refusal comes later in the start than the version and screen
    // checks, yet no window may be left at the end.
    EXPECT_NE(TestMessageBoxes().Calls[0].Owner, NoWindow);
}

TEST_F(ProgramRunTest, ARunShowsTheWindowAndExitEndsItWithoutWriting)
{
    SettingsRecord settings = DefaultSettings();
    // A recognisable value: finding it in Settings after the run shows that the file was read.
    settings.Zone[1] = 139;
    LayDownFiles(settings);
    const std::string before = FileText(IniPath());
    std::string caption;
    bool visible = false;
    EXPECT_EQ(Run({}, [&](HWND main) {
        // Read inside the callback because the window is gone once Run returns.
        visible = IsWindowVisible(main);
        caption = GetWindowText(main);
    }), 0);
    EXPECT_TRUE(visible);
    EXPECT_EQ(caption, "Meridex");
    EXPECT_EQ(PrivateMode, 0);
    EXPECT_EQ(Settings.Zone[1], 139);
    EXPECT_EQ(FileText(IniPath()), before);
    EXPECT_TRUE(TopLevelWindows().empty());
}

TEST_F(ProgramRunTest, TheSystemsNoticeOfASetClockReachesTheMainWindow)
{
    ScopedManualTime time;
    LayDownFiles();
    std::string before, after;
    EXPECT_EQ(Run({}, [&](HWND main) {
        // The lookup gives the general window object; the cast holds because the program's main
        // window is a TClockWindow.
        const TClockWindow& window = *static_cast<TClockWindow*>(GetWindowObject(main));
        RunUntilIdle(); // the first paint settles
        // Moves the time on by 90 minutes without a tick. The line still reads 12:05 until the
        // notice arrives, then 1:35, with a space in place of the hour's missing first digit.
        Clock.Advance(90);
        before = std::string(Probe(window).Texts().LocalLine.View());
        time.NoteClockSet();
        after = std::string(Probe(window).Texts().LocalLine.View());
    }), 0);
    EXPECT_EQ(before, "Local: 12:05 a.m.") << "the clock is read again only on a tick or a notice";
    EXPECT_EQ(after, "Local:  1:35 a.m.");
    EXPECT_EQ(time.ClockWatches(), 0u) << "the watch ends with the run";
}

// One clock per settings file: the claim names the file the run would write, a file held by
// another running copy ends the start before anything is shown or written, and a request from
// a later start brings the window back.
TEST_F(ProgramRunTest, ASecondStartOnAHeldFileEndsWithoutAWindowOrAWrite)
{
    // Only the help file is laid down. With no settings file present a normal first start would
    // write one, so its absence afterwards shows that the held start wrote nothing.
    PutFile(HelpPath(), "help");
    FakeInstanceRegistry instances(InstanceClaim::HeldElsewhere);
    ScopedServices guard({.Instances = &instances});
    bool sawWindow = false;
    EXPECT_EQ(Run({}, [&](HWND) { sawWindow = true; }), 0);
    EXPECT_FALSE(sawWindow);
    EXPECT_TRUE(TopLevelWindows().empty());
    EXPECT_EQ(instances.Claims, std::vector<std::string>{IniPath()});
    EXPECT_FALSE(std::filesystem::exists(IniPath())) << "the first-start file belongs to the running copy";
    EXPECT_TRUE(TestMessageBoxes().Calls.empty());
}

// A claim that is not whole is said once, before the window, and the run goes on or ends as
// the claim leaves it: unguarded or unreachable, the clock runs; a running copy that did not
// answer still holds the file, so no second clock starts, and the start does not end unsaid.
TEST_F(ProgramRunTest, EachModeClaimsItsOwnFileAndAClaimThatIsNotWholeIsSaid)
{
    // Answer and Reason are what the fake registry replies; Claimed, Runs and Notice are what the
    // program should make of that reply.
    struct Case {
        const char* What;
        std::vector<std::string> Arguments;
        InstanceClaim Answer;
        std::string Reason;
        std::string Claimed;
        bool Runs;
        std::vector<std::string> Notice; // none when empty
    };
    const std::string privateFile = Paths.ExecutableDirectory() + "/MERDX21.INI";
    // The program builds its notice as an array of five lines while the reader keeps a vector, and
    // the two do not compare directly.
    const auto lines = [](const std::array<std::string, 5>& notice) {
        return std::vector<std::string>(notice.begin(), notice.end());
    };
    const Case cases[] = {
        {"claimed", {}, InstanceClaim::Claimed, "", IniPath(), true, {}},
        {"claimed in private mode", {"/P"}, InstanceClaim::Claimed, "", privateFile, true, {}},
        {"no place to meet", {}, InstanceClaim::Unavailable, "no private folder to meet in", IniPath(), true,
         {"Meridex Runs Unguarded", "It cannot tell whether another clock", "runs on this settings file:",
          "no private folder to meet in.", "Two clocks could undo each other."}},
        {"no socket", {}, InstanceClaim::Unreachable, "no socket: Permission denied", IniPath(), true,
         {"Meridex Cannot Be Reached", "Later starts on this settings file", "cannot bring this clock forward:",
          "no socket: Permission denied.", "They will say so and end."}},
        {"a reason longer than a line", {}, InstanceClaim::Unavailable, "no lock: " + std::string(60, 'x'), IniPath(),
         true, lines(UnguardedClockLines("no lock: " + std::string(60, 'x')))},
        {"the running copy did not answer", {}, InstanceClaim::Unanswered, "", IniPath(), false,
         {"Meridex Is Already Running", "A clock on this settings file runs,", "but it did not answer in time.",
          "No second clock was started.", "Close that clock or try again."}},
    };
    // A long reason is cut to fit: 9 characters of "no lock: ", 26 of the x's and 3 dots make 38,
    // and the closing full stop is dropped.
    EXPECT_EQ(UnguardedClockLines("no lock: " + std::string(60, 'x'))[3], "no lock: " + std::string(26, 'x') + "...");
    LayDownFiles();
    // The private mode reads its own file, so it gets a copy of the settings and does not run as a
    // first start.
    PutFile(privateFile, FileText(IniPath()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FakeInstanceRegistry instances(c.Answer, c.Reason);
        ScopedServices guard({.Instances = &instances});
        const std::string before = FileText(IniPath());
        // Has to exist before Run, since the notice appears and goes while Run is still busy.
        NoticeReader reader;
        bool sawWindow = false;
        EXPECT_EQ(Run(c.Arguments, [&](HWND) { sawWindow = true; }), 0);
        EXPECT_EQ(sawWindow, c.Runs);
        EXPECT_EQ(instances.Claims, std::vector<std::string>{c.Claimed});
        if (c.Notice.empty()) {
            EXPECT_TRUE(reader.Notices.empty());
        } else {
            ASSERT_EQ(reader.Notices.size(), 1u);
            EXPECT_EQ(reader.Notices[0].Lines, c.Notice);
        }
        if (!c.Runs) {
            EXPECT_EQ(FileText(IniPath()), before) << "a start that ends writes nothing";
        }
    }
}

TEST_F(ProgramRunTest, AnotherStartsRequestRestoresAndActivatesTheWindow)
{
    LayDownFiles();
    FakeInstanceRegistry instances;
    ScopedServices guard({.Instances = &instances});
    bool minimised = false, restored = false;
    EXPECT_EQ(Run({}, [&](HWND main) {
        // Minimised first and noted as such, so that the restored state found later can only come
        // from the request.
        ShowWindow(main, SW_MINIMIZE);
        RunUntilIdle();
        minimised = IsIconic(main);
        // Plays the part of the later start; a true answer means that the running program took the
        // request.
        EXPECT_TRUE(instances.Ask());
        RunUntilIdle();
        restored = !IsIconic(main) && IsWindowVisible(main);
    }), 0);
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(restored);
}

}
