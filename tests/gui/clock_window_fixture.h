#pragma once
// What the main window's tests share: a fake clock (Friday 1 January 1993, 00:05) read under
// GMT, whatever zone the machine keeps, fake paths over a temporary directory, a recording help
// engine, and helpers that lay files down and read the modal notices the window shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QTest>

#include "app/clock_window.h"
#include "app/program_state.h"
#include "tests/doubles/fake_clock.h"
#include "tests/doubles/fake_paths.h"
#include "tests/doubles/file_contents.h"
#include "tests/doubles/recording_help_engine.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/harness/window_harness.h"
#include "platform/core/help_file.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"
#include "resources/menu_resource.h"
#include "resources/picture_names.h"
#include "settings/settings_file.h"

// The lines of one message dialog the window showed, read while it ran, and its template's caption.
struct ShownNotice {
    std::vector<std::string> Lines;
    std::string Caption;
};

// Closes every message dialog that opens, after reading its five lines, until the guard goes.
class NoticeReader {
public:
    NoticeReader() { Arm(); }
    ~NoticeReader() { Active = std::make_shared<bool>(false); }
    std::vector<ShownNotice> Notices;

private:
    void Arm()
    {
        std::weak_ptr<bool> alive = Active;
        WhenModalLoopRuns([this, alive] {
            auto flag = alive.lock();
            if (!flag || !*flag)
                return;
            Read();
            Arm();
        });
    }

    void Read()
    {
        const std::vector<HWND> windows = TopLevelWindows();
        ASSERT_FALSE(windows.empty());
        const HWND dialog = windows.back();
        ShownNotice notice;
        notice.Caption = GetWindowText(dialog);
        for (int16_t id = 1001; id <= 1005; ++id)
            notice.Lines.push_back(GetWindowText(GetDlgItem(dialog, id)));
        Notices.push_back(notice);
        KeyPress(dialog, Qt::Key_Return);
    }

    std::shared_ptr<bool> Active = std::make_shared<bool>(true);
};

class ClockWindowTest : public testing::Test {
protected:
    ClockWindowTest() { PrivateMode = 0; }

    std::string IniPath() const { return Paths.ConfigDirectory() + "/MERDX21.INI"; }
    std::string HelpPath() const { return Paths.ExecutableDirectory() + "/" + std::string(HelpFileName); }

    // The settings file holding `settings`, and the help file.
    void LayDownFiles(const SettingsRecord& settings = DefaultSettings())
    {
        ASSERT_TRUE(WriteSettings(settings, IniPath()));
        PutFile(HelpPath(), "help");
    }

    // Makes, sets up and shows the window, and lets its first paints settle.
    TClockWindow& Start(int16_t privateMode = 0)
    {
        PrivateMode = privateMode;
        Window = std::make_unique<TClockWindow>();
        EXPECT_TRUE(Window->Create());
        ShowWindow(Window->HWindow, SW_SHOWNORMAL);
        RunUntilIdle();
        return *Window;
    }

    HWND Handle() const { return Window ? Window->HWindow : NoWindow; }

    // Opens Plan a Time from the menu command; `inside` gets it once it is the active window,
    // and must end it.
    void RunPlanner(std::function<void(HWND dialog)> inside)
    {
        WhenModalLoopRuns([inside] {
            RunUntilIdle();
            const HWND dialog = TopLevelWindows().back();
            if (!QTest::qWaitForWindowActive(FindWindowRecord(dialog)->Frame.data()))
                ADD_FAILURE() << "the planner never became the active window";
            inside(dialog);
        });
        SendMessage(Handle(), WM_COMMAND, CM_PLAN_TIME, 0);
        RunUntilIdle();
    }

    // The computer's zone: GMT, as the first-start values and most tests' settings have it.
    TimeZoneGuard Greenwich {"UTC"};
    FakeClock Clock {{1993, 1, 1, 5, 0, 5, 0}};
    FakePaths Paths;
    RecordingHelpEngine Help;
    ScopedServices Guard {{.Clock = &Clock, .Paths = &Paths, .Help = &Help}};
    std::unique_ptr<TClockWindow> Window;
};

// True when the 40 x 20 picture sits pixel for pixel at (x, y) of the window.
inline bool PictureAt(HWND window, const char* name, int x, int y)
{
    const QImage picture = QImage(QString::fromStdString(PictureResourcePath(name))).convertToFormat(QImage::Format_RGB32);
    if (picture.size() != QSize(40, 20))
        return false;
    for (int py = 0; py < 20; ++py)
        for (int px = 0; px < 40; ++px)
            if (WindowPixel(window, x + px, y + py) != picture.pixelColor(px, py))
                return false;
    return true;
}
