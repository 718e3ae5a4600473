// The main window on the offscreen platform: its layout, its pixels, what a refresh repaints,
// the caption clock and the simple commands.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QImage>

#include "tests/doubles/manual_time_source.h"
#include "tests/doubles/source_clock.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "platform/core/help_file.h"
#include "platform/core/messages.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/menus.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/timers.h"
#include "resources/menu_resource.h"
#include "resources/picture_names.h"
#include "platform/ui/window/internal/window_testing.h"

namespace {

QColor Rgb(int red, int green, int blue) { return QColor(red, green, blue); }

const QColor White = Rgb(255, 255, 255);
const QColor Black = Rgb(0, 0, 0);
const QColor LightGray = Rgb(192, 192, 192);


int CountColour(HWND window, const RECT& box, const QColor& colour)
{
    int count = 0;
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (int x = box.left + 1; x < box.right - 1; ++x)
            count += WindowPixel(window, x, y) == colour;
    return count;
}

TEST_F(ClockWindowTest, LayoutFollowsTheButtonBar)
{
    struct Case {
        int16_t ButtonBar;
        int16_t ClientHeight;
        int16_t PanelTop;
        int16_t FirstLine;
        int16_t BottomLine;
        bool ButtonsVisible;
    };
    const Case cases[] = {
        {0, 190, 5, 10, 160, false},
        {1, 211, 26, 31, 181, true},
        {7, 211, 26, 31, 181, true}, // a hand-edited value shows the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ButtonBar);
        SettingsRecord settings = DefaultSettings();
        settings.ButtonBar = c.ButtonBar;
        LayDownFiles(settings);
        TClockWindow& window = Start();
        EXPECT_EQ(Probe(window).ClientRect(), (RECT{0, 0, 361, c.ClientHeight}));
        EXPECT_EQ(Probe(window).Geometry().PanelRect, (RECT{5, c.PanelTop, 356, static_cast<int16_t>(c.ClientHeight - 5)}));
        EXPECT_EQ(Probe(window).Geometry().LineTop[1], c.FirstLine);
        EXPECT_EQ(Probe(window).Geometry().LineTop[7], c.BottomLine);
        EXPECT_EQ(Probe(window).Geometry().NameRect[6], (RECT{10, static_cast<int16_t>(c.FirstLine + 125), 238,
                                            static_cast<int16_t>(c.FirstLine + 145)}));
        EXPECT_EQ(Probe(window).Geometry().TimeRect[1], (RECT{243, c.FirstLine, 351, static_cast<int16_t>(c.FirstLine + 20)}));
        EXPECT_EQ(Probe(window).Geometry().LocalRect, (RECT{55, c.BottomLine, 306, static_cast<int16_t>(c.BottomLine + 20)}));
        for (int row = 1; row <= DisplayFieldCount; ++row)
            EXPECT_EQ(IsWindowVisible(GetDlgItem(window.HWindow, RowButtonId(row))), c.ButtonsVisible) << row;
        EXPECT_EQ(GetMenuString(GetMenu(window.HWindow), CM_TOGGLE_BUTTON_BAR),
                  c.ButtonsVisible ? "Hide &ButtonBar" : "Show &ButtonBar");
        // Centred on the 1024 x 768 screen by the client size the window had before the
        // layout sized it (361 x 190, without the bar).
        RECT outer;
        GetWindowRect(window.HWindow, outer);
        EXPECT_EQ(outer.left, 1024 / 2 - 361 / 2);
        EXPECT_EQ(outer.top, 768 / 2 - 190 / 2);
        Window.reset();
    }
}

TEST_F(ClockWindowTest, PaintsThePanelBoxesAndPictures)
{
    SettingsRecord settings = DefaultSettings();
    settings.ButtonBar = 0;
    LayDownFiles(settings);
    const HWND window = Start().HWindow;

    // Light-gray background outside the panel; the panel raised: white left and top, black right and bottom.
    EXPECT_EQ(WindowPixel(window, 2, 2), LightGray);
    EXPECT_EQ(WindowPixel(window, 5, 100), White);
    EXPECT_EQ(WindowPixel(window, 100, 5), White);
    EXPECT_EQ(WindowPixel(window, 355, 100), Black);
    EXPECT_EQ(WindowPixel(window, 100, 184), Black);
    EXPECT_EQ(WindowPixel(window, 5, 184), White);   // the white line runs down to the bottom-left corner
    EXPECT_EQ(WindowPixel(window, 355, 5), Black);   // and stops short of the top-right one
    EXPECT_EQ(WindowPixel(window, 8, 100), LightGray); // face between the boxes' columns
    // A name box and a time box: black outline, white inside.
    for (const RECT& box : {RECT{10, 35, 238, 55}, RECT{243, 35, 351, 55}, RECT{55, 160, 306, 180}}) {
        EXPECT_EQ(WindowPixel(window, box.left, box.top + 10), Black);
        EXPECT_EQ(WindowPixel(window, box.right - 1, box.top + 10), Black);
        EXPECT_EQ(WindowPixel(window, box.left + 3, box.top), Black);
        EXPECT_EQ(WindowPixel(window, box.left + 3, box.bottom - 1), Black);
        EXPECT_EQ(WindowPixel(window, box.left + 1, box.top + 1), White);
    }
    EXPECT_EQ(WindowPixel(window, 100, 57), LightGray); // five pixels of panel between rows
    EXPECT_TRUE(PictureAt(window, "BMP_DSTOFF", 10, 160));
    EXPECT_TRUE(PictureAt(window, "BMP_TRIM", 310, 160));
    // Some text was drawn in the boxes.
    EXPECT_GT(CountColour(window, Probe(*Window).Geometry().NameRect[1], Black), 0);
    EXPECT_GT(CountColour(window, Probe(*Window).Geometry().LocalRect, Black), 0);
}

TEST_F(ClockWindowTest, TheIndicatorShowsTheSettingAndDrawsAtOnce)
{
    // A computer an hour ahead of GMT: GMT with summer time is its offset.
    TimeZoneGuard gmtPlusOne("<+01>-1");
    SettingsRecord settings = DefaultSettings();
    settings.LocalDST = 1;
    LayDownFiles(settings);
    TClockWindow& window = Start();
    EXPECT_TRUE(PictureAt(window.HWindow, "BMP_DSTON", 10, 181));
    // Outside painting the picture lands in the window at once, without a paint.
    window.DrawDstIndicator(0);
    EXPECT_TRUE(PictureAt(window.HWindow, "BMP_DSTOFF", 10, 181));
}

TEST_F(ClockWindowTest, RowsDrawInTheirColours)
{
    struct Case {
        int16_t Color;
        QColor Expected;
    };
    const Case cases[] = {{0, Black}, {1, Black}, {2, Rgb(128, 128, 128)}, {3, Rgb(255, 0, 0)}, {4, Rgb(0, 0, 255)}, {5, Black}};
    SettingsRecord settings = DefaultSettings();
    for (int row = 1; row <= 6; ++row)
        settings.Color[row] = cases[row - 1].Color;
    LayDownFiles(settings);
    TClockWindow& window = Start();
    const QColor strong[] = {Black, Rgb(255, 0, 0), Rgb(0, 0, 255)};
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        const QColor expected = cases[row - 1].Expected;
        for (const RECT& box : {Probe(window).Geometry().NameRect[row], Probe(window).Geometry().TimeRect[row]}) {
            EXPECT_GT(CountColour(window.HWindow, box, expected), 0);
            // Gray text, smoothed at its edges, may share pixels with black; the other colours may not.
            for (const QColor& other : strong) {
                if (other != expected && expected != Rgb(128, 128, 128)) {
                    EXPECT_EQ(CountColour(window.HWindow, box, other), 0);
                }
            }
        }
    }
    EXPECT_GT(CountColour(window.HWindow, Probe(window).Geometry().LocalRect, Black), 0);
}

TEST_F(ClockWindowTest, ARefreshRepaintsTheTimesOnlyWhenTheMinuteTurnsOrWhenForced)
{
    LayDownFiles();
    TClockWindow& window = Start();
    const std::vector<RECT> timesAndBottom = {Probe(window).Geometry().TimeRect[1], Probe(window).Geometry().TimeRect[2], Probe(window).Geometry().TimeRect[3],
                                              Probe(window).Geometry().TimeRect[4], Probe(window).Geometry().TimeRect[5], Probe(window).Geometry().TimeRect[6],
                                              Probe(window).Geometry().LocalRect};

    ResetPaintRecord();
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    RunUntilIdle();
    EXPECT_TRUE(ThePaintRecord().Invalidations.empty());
    EXPECT_TRUE(ThePaintRecord().Paints.empty());

    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    EXPECT_EQ(InvalidatedAreas(), timesAndBottom);
    for (const InvalidationEntry& entry : ThePaintRecord().Invalidations)
        EXPECT_TRUE(entry.Erase);
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 12:06 a.m.");
    RunUntilIdle();
    // The repaint settles: the paint's own refresh finds the line current.
    ResetPaintRecord();
    RunUntilIdle();
    EXPECT_TRUE(ThePaintRecord().Invalidations.empty());

    // Forced, or through the system's notice that the clock was set: the same boxes, same minute or not.
    for (int way = 0; way < 2; ++way) {
        ResetPaintRecord();
        if (way == 0)
            window.RefreshClock(true);
        else
            SendMessage(window.HWindow, WM_TIMECHANGE, 0, 0);
        EXPECT_EQ(InvalidatedAreas(), timesAndBottom) << way;
        RunUntilIdle();
    }

    // A clock set by someone else shows at once.
    Clock.Advance(90);
    SendMessage(HWND_BROADCAST, WM_TIMECHANGE, 0, 0);
    EXPECT_EQ(Probe(window).Texts().LocalLine, "Local:  1:36 a.m.");
}

// Moves the time on a millisecond at a time until the window's shown local line changes, for
// at most `limit`; how long it took, or nothing.
std::optional<std::chrono::milliseconds> TimeUntilTheLineChanges(ManualTimeSource& time, const TClockWindow& window,
                                                                 std::chrono::milliseconds limit)
{
    const TimeText before = Probe(window).ShownLocalLine();
    for (std::chrono::milliseconds waited(0); waited < limit;) {
        time.Advance(std::chrono::milliseconds(1));
        ++waited;
        if (!(Probe(window).ShownLocalLine() == before))
            return waited;
    }
    return std::nullopt;
}

// The timer is due just after each turn of the clock's minute: nothing changes at 59.9 seconds,
// the times, the local line and the caption change as the minute begins, the window wakes
// twice a minute (a second before the turn, then at it), and a clock that jumps is followed
// at once.
TEST_F(ClockWindowTest, TheTimesChangeAtTheMinuteTurn)
{
    using std::chrono::milliseconds;
    ScopedManualTime time;
    ClockChangeMessages clockChanges;
    TimeZoneGuard greenwich("UTC");
    // Friday 1 January 1993, 00:05:17.250.
    SourceClock clock(time, UtcInstant(1993, 1, 1, 0, 5) + milliseconds(17250));
    ScopedServices followed({.Clock = &clock});
    SettingsRecord settings = DefaultSettings();
    settings.IconTime = 1;
    LayDownFiles(settings);
    TClockWindow& window = Start();
    ShowWindow(window.HWindow, SW_MINIMIZE);
    RunUntilIdle();
    ASSERT_EQ(Probe(window).ShownLocalLine(), "Local: 12:05 a.m.");
    EXPECT_EQ(WindowTimers(window.HWindow), (std::vector<WindowTimer> {{435, 41755}})) << "first due at 00:05:59.005";

    time.Advance(milliseconds(42650)); // 00:05:59.900
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 12:05 a.m.") << "no change at 59.9 seconds";
    EXPECT_EQ(GetWindowText(window.HWindow), "12:05 a.m.");
    const std::optional<milliseconds> first = TimeUntilTheLineChanges(time, window, milliseconds(1000));
    ASSERT_TRUE(first);
    EXPECT_GT(*first, milliseconds(100)) << "not before the minute turns";
    EXPECT_LE(*first, milliseconds(200)) << "within 100 ms of the turn";
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 12:06 a.m.");
    EXPECT_EQ(Probe(window).Texts().RowClock[4], " 3:06 p.m."); // Anchorage
    EXPECT_EQ(GetWindowText(window.HWindow), "12:06 a.m.") << "the caption with it";
    EXPECT_EQ(WindowTimers(window.HWindow), (std::vector<WindowTimer> {{435, 59000}})) << "next due a second before the next turn";

    // Two more turns, each within 100 ms: the ticks do not drift.
    for (const char* line : {"Local: 12:07 a.m.", "Local: 12:08 a.m."}) {
        time.Advance(milliseconds(59900)); // 59.9 seconds past the last turn
        EXPECT_NE(Probe(window).ShownLocalLine(), line);
        const std::optional<milliseconds> next = TimeUntilTheLineChanges(time, window, milliseconds(1000));
        ASSERT_TRUE(next) << line;
        EXPECT_LE(*next, milliseconds(200)) << line;
        EXPECT_EQ(Probe(window).ShownLocalLine(), line);
    }

    // 00:08:10: someone sets the clock 30.5 seconds on, to 00:08:40.5. The window follows at
    // once; the timer is due at the clock's next turn, not half a minute after it.
    time.Advance(milliseconds(9995)); // the last change came at 00:08:00.005
    clock.Jump(milliseconds(30500));
    EXPECT_EQ(WindowTimers(window.HWindow), (std::vector<WindowTimer> {{435, 18505}})) << "a second before the clock's next turn";
    time.Advance(milliseconds(19400)); // 00:08:59.900
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 12:08 a.m.");
    const std::optional<milliseconds> afterJump = TimeUntilTheLineChanges(time, window, milliseconds(1000));
    ASSERT_TRUE(afterJump);
    EXPECT_LE(*afterJump, milliseconds(200));
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 12:09 a.m.");

    // Set back by ten minutes: the line shows it at once, and the next turn comes on time.
    time.Advance(milliseconds(20000)); // 00:09:20.005
    clock.Jump(-std::chrono::minutes(10));
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 11:59 p.m.");
    EXPECT_EQ(Probe(window).Texts().LocalDate, "Thu / Dec 31, 1992");
    time.Advance(milliseconds(39895)); // 23:59:59.900
    const std::optional<milliseconds> back = TimeUntilTheLineChanges(time, window, milliseconds(1000));
    ASSERT_TRUE(back);
    EXPECT_LE(*back, milliseconds(200));
    EXPECT_EQ(Probe(window).ShownLocalLine(), "Local: 12:00 a.m.");
    EXPECT_EQ(Probe(window).Texts().LocalDate, "Fri / Jan 1, 1993");
}

// Without a clock to follow, the timer ticks every ten seconds.
TEST_F(ClockWindowTest, WithoutAClockTheTimerTicksEveryTenSeconds)
{
    ScopedManualTime time;
    LayDownFiles();
    ScopedServices restored({});
    Services().Clock = nullptr;
    TClockWindow& window = Start();
    EXPECT_EQ(WindowTimers(window.HWindow), (std::vector<WindowTimer> {{435, 10000}}));
    time.Advance(std::chrono::seconds(25));
    EXPECT_EQ(WindowTimers(window.HWindow), (std::vector<WindowTimer> {{435, 10000}}));
    Window.reset();
}

TEST_F(ClockWindowTest, RefreshRowRepaintsThatRowsBoxesOnly)
{
    LayDownFiles();
    TClockWindow& window = Start();
    ResetPaintRecord();
    window.RefreshRow(4);
    EXPECT_EQ(InvalidatedAreas(), (std::vector<RECT>{Probe(window).Geometry().NameRect[4], Probe(window).Geometry().TimeRect[4]}));
}

TEST_F(ClockWindowTest, TogglingTheButtonBarTwiceRestoresEverything)
{
    LayDownFiles();
    TClockWindow& window = Start();
    const std::string fileBefore = FileText(IniPath());
    RECT outerBefore;
    GetWindowRect(window.HWindow, outerBefore);

    SendMessage(window.HWindow, WM_COMMAND, CM_TOGGLE_BUTTON_BAR, 0);
    RunUntilIdle();
    RECT outer;
    GetWindowRect(window.HWindow, outer);
    EXPECT_EQ(Height(outer), Height(outerBefore) - 21);
    EXPECT_EQ(outer.left, outerBefore.left);
    EXPECT_EQ(outer.top, outerBefore.top);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window.HWindow, RowButtonId(3))));
    EXPECT_EQ(GetMenuString(GetMenu(window.HWindow), CM_TOGGLE_BUTTON_BAR), "Show &ButtonBar");
    EXPECT_EQ(ReadSettings(IniPath()).ButtonBar, 0);
    EXPECT_EQ(Probe(window).Geometry().LineTop[1], 10);
    EXPECT_EQ(WindowPixel(window.HWindow, 100, 5), White); // repainted with the panel at its new place

    SendMessage(window.HWindow, WM_COMMAND, CM_TOGGLE_BUTTON_BAR, 0);
    RunUntilIdle();
    GetWindowRect(window.HWindow, outer);
    EXPECT_EQ(outer, outerBefore);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(window.HWindow, RowButtonId(3))));
    EXPECT_EQ(GetMenuString(GetMenu(window.HWindow), CM_TOGGLE_BUTTON_BAR), "Hide &ButtonBar");
    EXPECT_EQ(FileText(IniPath()), fileBefore);
    EXPECT_EQ(Probe(window).Geometry().LineTop[1], 31);
}

TEST_F(ClockWindowTest, HidingTheBarTakesTheFocusOffAHiddenButton)
{
    struct Case {
        int16_t FocusedButton; // 0: the main window has the focus
        const char* Sentence;
    };
    const Case cases[] = {
        {RowButtonId(3), "a focused bar button gives the focus to the main window"},
        {RowButtonId(6), "so does the last one"},
        {0, "the main window keeps a focus it had"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sentence);
        LayDownFiles();
        TClockWindow& window = Start();
        SetFocus(c.FocusedButton ? GetDlgItem(window.HWindow, c.FocusedButton) : window.HWindow);
        RunUntilIdle();
        ASSERT_EQ(GetFocus(), c.FocusedButton ? GetDlgItem(window.HWindow, c.FocusedButton) : window.HWindow);

        SendMessage(window.HWindow, WM_COMMAND, CM_TOGGLE_BUTTON_BAR, 0);
        RunUntilIdle();
        EXPECT_EQ(GetFocus(), window.HWindow);

        DestroyWindow(window.HWindow);
        Window.reset();
        RunUntilIdle();
    }
}

TEST_F(ClockWindowTest, TheCaptionCarriesTheTimeWhileMinimisedWithTheCaptionClock)
{
    for (int16_t iconTime : {int16_t{1}, int16_t{0}}) {
        SCOPED_TRACE(iconTime);
        SettingsRecord settings = DefaultSettings();
        settings.IconTime = iconTime;
        LayDownFiles(settings);
        const HWND window = Start().HWindow;
        EXPECT_EQ(GetWindowText(window), "Meridex");
        ShowWindow(window, SW_MINIMIZE);
        RunUntilIdle();
        ASSERT_TRUE(IsIconic(window));
        EXPECT_EQ(GetWindowText(window), iconTime ? "12:05 a.m." : "Meridex");
        // A turning minute renews the caption.
        Clock.Advance(1);
        SendMessage(window, WM_TIMER, ClockTimerId, 0);
        EXPECT_EQ(GetWindowText(window), iconTime ? "12:06 a.m." : "Meridex");
        ShowWindow(window, SW_RESTORE);
        RunUntilIdle();
        EXPECT_EQ(GetWindowText(window), "Meridex");
        Window.reset();
        Clock.Advance(-1);
    }
}

TEST_F(ClockWindowTest, TheTopmostSettingDecidesTheStacking)
{
    for (int16_t topMost : {int16_t{0}, int16_t{1}, int16_t{-3}}) {
        SettingsRecord settings = DefaultSettings();
        settings.TopMost = topMost;
        LayDownFiles(settings);
        EXPECT_EQ(IsTopmost(Start().HWindow), topMost != 0) << topMost;
        Window.reset();
    }
}

TEST_F(ClockWindowTest, ExitClosesWithoutWritingAndReleasesHelp)
{
    LayDownFiles();
    TClockWindow& window = Start();
    const HWND handle = window.HWindow;
    const std::string fileBefore = FileText(IniPath());
    Settings.Zone[2] = 150; // a change in memory only: Exit must not write it

    SendMessage(handle, WM_COMMAND, CM_EXIT, 0);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(FileText(IniPath()), fileBefore);
    ASSERT_FALSE(Help.Calls.empty());
    EXPECT_EQ(Help.Calls.back(), (RecordingHelpEngine::Call{handle, std::string(HelpFileName), HelpCommand::Quit, 0}));
    EXPECT_EQ(Probe(window).DisplayFont(), 0);
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(Probe(window).Button(row), nullptr);
}

TEST_F(ClockWindowTest, HelpContentsAndF1AskTheHelpEngineForTheContents)
{
    LayDownFiles();
    const HWND window = Start().HWindow;
    SendMessage(window, WM_COMMAND, CM_HELP_CONTENTS, 0);
    EXPECT_EQ(Help.Calls, (std::vector<RecordingHelpEngine::Call>{{window, std::string(HelpFileName), HelpCommand::Contents, 0}}));
    // F1 on the window and on a bar button with the focus.
    for (const HWND focus : {window, GetDlgItem(window, RowButtonId(3))}) {
        Help.Calls.clear();
        SetFocus(focus);
        KeyPress(focus, Qt::Key_F1);
        EXPECT_EQ(Help.Calls, (std::vector<RecordingHelpEngine::Call>{{window, std::string(HelpFileName), HelpCommand::Contents, 0}}));
    }
}

TEST_F(ClockWindowTest, RowNamesComeFromTheLocationOrTheCustomName)
{
    SettingsRecord settings = DefaultSettings();
    settings.Zone[2] = 0;
    settings.Zone[3] = 139;
    settings.EnableCustom[4] = 1;
    settings.Custom[4] = "Office";
    LayDownFiles(settings);
    TClockWindow& window = Start();
    EXPECT_EQ(Probe(window).RowName(2), "");
    EXPECT_EQ(Probe(window).RowName(3), "Tokyo, Japan");
    EXPECT_EQ(Probe(window).RowName(4), "Office");
    EXPECT_EQ(Probe(window).Texts().RowClock[2], "");
}

TEST_F(ClockWindowTest, OnAHighDensityScreenEveryPixelBecomesASharpBlock)
{
    OverrideDevicePixelRatio(2);
    LayDownFiles();
    const HWND window = Start().HWindow;
    const QImage image = WindowImage(window);
    OverrideDevicePixelRatio(0);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), QSize(722, 422));
    // The trim picture, scaled without blur: every 2 x 2 block is one colour, the picture's.
    const QImage picture = QImage(QString::fromStdString(PictureResourcePath("BMP_TRIM"))).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const QColor expected = picture.pixelColor(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(image.pixelColor((310 + x) * 2 + dx, (181 + y) * 2 + dy), expected) << x << "," << y;
        }
    // A one-pixel frame line is two device pixels wide.
    EXPECT_EQ(image.pixelColor(5 * 2, 100), White);
    EXPECT_EQ(image.pixelColor(5 * 2 + 1, 100), White);
    EXPECT_EQ(image.pixelColor(5 * 2 + 2, 100), LightGray);
}

}
