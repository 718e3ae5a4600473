// The main window opens where it was last closed, as long as that is on a screen, and saves
// where it is when it closes; where the display server places windows, it does neither.

#include "tests/gui/clock_window_fixture.h"

#include "tests/doubles/fake_screen.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/messaging.h"
#include "resources/menu_resource.h"

#include <filesystem>

namespace {

// Each test starts the window on a settings file, reads its outer corner and closes it by
// resetting Window, since destroying the object is what runs the save on close. The screen areas
// and the Places switch live in TestScreen(), outside the fixture, so a test sets them before
// starting the window and puts them back at its end.
class WindowPositionTest : public ClockWindowTest {
protected:
    POINT Corner() const
    {
        RECT outer {};
        GetWindowRect(Handle(), outer);
        return {outer.left, outer.top};
    }

    // Starts on a file that saved the window at (left, top).
    TClockWindow& StartAt(int16_t left, int16_t top)
    {
        SettingsRecord settings = DefaultSettings();
        LayDownFiles(settings);
        // Written after the defaults, because laying those down later would replace the file and
        // the position with it.
        EXPECT_TRUE(WriteWindowPosition(left, top, IniPath()));
        return Start();
    }

    // The window's outer size with the button bar: 363 x 251.
    static constexpr int16_t OuterWidth = 363;
    static constexpr int16_t OuterHeight = 251;
    // Works out to (332, 289). The size halved here is 361 x 190, not the outer size above, so the
    // two can't be derived from each other.
    const POINT Centred {1024 / 2 - 361 / 2, 768 / 2 - 190 / 2};
};

TEST_F(WindowPositionTest, ReopensWhereItWasClosedWhollyOnTheScreensThereAreNow)
{
    struct Case {
        const char* What;
        POINT Saved;
        std::vector<RECT> Screens;
        POINT Expected;
    };
    const RECT primary {0, 0, 1024, 768};
    const RECT second {1024, 0, 2304, 1024};
    // The window is 363 wide, so at 900 it would end at 1263 and is pulled back to 661. With two
    // screens the larger share decides: from 900, 124 columns lie on the first and 239 on the
    // second, so it moves to 1024; from 800 the shares are 224 and 139, so it stays on the first
    // at 661.
    const Case cases[] = {
        {"a corner of the screen", {41, 320}, {primary}, {41, 320}},
        {"the top-left corner", {0, 0}, {primary}, {0, 0}},
        {"partly past the right edge: pulled in", {900, 320}, {primary}, {1024 - OuterWidth, 320}},
        {"partly above the top: pulled down", {41, -60}, {primary}, {41, 0}},
        {"on the second screen", {1500, 700}, {primary, second}, {1500, 700}},
        {"on a second screen that is gone: centred", {1500, 700}, {primary}, Centred},
        {"across both screens: onto the one it covers most", {900, 100}, {primary, second}, {1024, 100}},
        {"across both, mostly on the first", {800, 100}, {primary, second}, {1024 - OuterWidth, 100}},
        {"far off every screen: centred", {-20000, 30000}, {primary}, Centred},
        {"a panel along the top: below it", {41, 5}, {{0, 28, 1024, 768}}, {41, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TestScreen().Areas = c.Screens;
        StartAt(c.Saved.x, c.Saved.y);
        EXPECT_EQ(Corner(), c.Expected);
        Window.reset();
    }
    TestScreen().Areas.clear();
}

TEST_F(WindowPositionTest, ClosingSavesWhereItWasMovedAndAnUnmovedCloseWritesNothing)
{
    LayDownFiles();
    Start();
    EXPECT_EQ(Corner(), Centred);
    // Read while the window is open, so the comparison covers only what closing writes.
    const std::string before = FileText(IniPath());
    Window.reset();
    EXPECT_EQ(FileText(IniPath()), before) << "closed where it opened";

    Start();
    SetWindowPos(Handle(), HWND_TOP, 41, 320, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Window.reset();
    const SettingsRecord saved = ReadSettings(IniPath());
    EXPECT_EQ(saved.WindowLeft, 41);
    EXPECT_EQ(saved.WindowTop, 320);
    SettingsRecord expected = DefaultSettings();
    expected.WindowLeft = 41;
    expected.WindowTop = 320;
    EXPECT_EQ(saved, expected) << "nothing else changed";

    Start();
    EXPECT_EQ(Corner(), (POINT{41, 320})) << "opened where it was closed";
    Window.reset();
}

// Closing is when the place is saved: a place that cannot be saved is told then, once a run,
// in the window's own notice; a window taken down without being closed loses it quietly.
TEST_F(WindowPositionTest, APlaceThatCannotBeSavedAtClosingIsToldOnceARun)
{
    namespace fs = std::filesystem;
    // The settings folder turned into a file: no save can succeed, even as root.
    const auto blockSaves = [this] {
        fs::remove_all(Paths.ConfigDirectory());
        PutFile(Paths.ConfigDirectory(), "");
    };
    const auto unblockSaves = [this] {
        fs::remove(Paths.ConfigDirectory());
        fs::create_directory(Paths.ConfigDirectory());
    };
    const std::array<std::string, 5> expected = UnsavedPositionLines(IniPath());

    LayDownFiles();
    Start();
    SetWindowPos(Handle(), HWND_TOP, 41, 320, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    blockSaves();
    {
        NoticeReader reader;
        SendMessage(Handle(), WM_CLOSE, 0, 0);
        RunUntilIdle();
        ASSERT_EQ(reader.Notices.size(), 1u);
        EXPECT_EQ(reader.Notices[0].Lines, std::vector<std::string>(expected.begin(), expected.end()));
        EXPECT_EQ(expected[0], "Meridex Window Position Not Saved");
        EXPECT_TRUE((expected[2] + expected[3]).ends_with("/MERDX21.INI"));
    }
    Window.reset();

    // A run that was told already that its settings cannot be saved is not told again.
    unblockSaves();
    LayDownFiles();
    Start();
    blockSaves();
    {
        NoticeReader reader;
        SendMessage(Handle(), WM_COMMAND, CM_TOGGLE_BUTTON_BAR, 0);
        RunUntilIdle();
        ASSERT_EQ(reader.Notices.size(), 1u);
        EXPECT_EQ(reader.Notices[0].Lines[0], "Meridex Settings Not Saved");
        SetWindowPos(Handle(), HWND_TOP, 41, 320, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SendMessage(Handle(), WM_CLOSE, 0, 0);
        RunUntilIdle();
        EXPECT_EQ(reader.Notices.size(), 1u);
    }
    Window.reset();

    // Taken down without its close: nothing is shown.
    unblockSaves();
    LayDownFiles();
    Start();
    SetWindowPos(Handle(), HWND_TOP, 41, 320, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    blockSaves();
    {
        NoticeReader reader;
        Window.reset();
        RunUntilIdle();
        EXPECT_TRUE(reader.Notices.empty());
    }
    unblockSaves();
}

TEST_F(WindowPositionTest, WhereTheDisplayServerPlacesWindowsNothingIsSavedOrRestored)
{
    TestScreen().Places = false;
    StartAt(41, 320);
    // The first test keeps this same saved corner, so a centred window here shows the saved one
    // was ignored.
    EXPECT_EQ(Corner(), Centred);
    const std::string before = FileText(IniPath());
    SetWindowPos(Handle(), HWND_TOP, 500, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Window.reset();
    EXPECT_EQ(FileText(IniPath()), before);
    TestScreen().Places = true;
}

}
