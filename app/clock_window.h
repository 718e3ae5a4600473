#pragma once
// TClockWindow: the main window. Six rows (place name, weekday and time), a bottom line with
// the local time and date between the summer-time indicator and the trim picture, and an
// optional bar of six buttons above them. The window's timer is due just after each turn of
// the clock's minute, so its times change as the minute begins.
//
// Its work is split by concern: construction, set-up and destruction (clock_window_setup.cpp),
// layout (clock_window_layout.cpp), painting and refresh (clock_window_paint.cpp), and the
// message table with the commands (clock_window_commands.cpp).
//
//   TClockWindow window;            // no native window yet
//   window.Create();                // SetUp runs: settings read, laid out, timer 435 started
//   ShowWindow(window.HWindow, SW_SHOWNORMAL);

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings_save.h"
#include "app/window_forms.h"
#include "engine/display_field.h"
#include "engine/display_texts.h"
#include "engine/row_details.h"
#include "engine/settings_record.h"
#include "engine/time_texts.h"
#include "platform/core/system_services.h"
#include "settings/settings_file.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/message_table.h"
#include "platform/ui/window/window.h"

class TBitButton;

constexpr uint16_t ClockTimerId = 435;
// Without a clock to follow, the timer ticks at this interval instead of at the minute turns.
constexpr uint16_t ClockTimerInterval = 10000; // milliseconds
constexpr int16_t ButtonBarHeight = 21;
constexpr int16_t MinimumScreenWidth = 640;
constexpr int16_t MinimumScreenHeight = 480;
constexpr std::string_view WindowTitle = "Meridex"; // also the caption while the local time is not shown

// The child id of the bar button of row [1:6]: RowButtonId(1) == 201.
constexpr int16_t RowButtonIdBase = 200;
constexpr int16_t RowButtonId(int row) { return static_cast<int16_t>(RowButtonIdBase + row); }
static_assert(RowButtonId(1) == 201 && RowButtonId(6) == 206);

// Hand-edited settings can hold any value: everything but 0 shows the bar and keeps the
// window topmost, so the window, the menu text and the toggle always agree.
constexpr bool ButtonBarShown(int16_t buttonBar) { return buttonBar != 0; }
constexpr bool KeptTopmost(int16_t topMost) { return topMost != 0; }

// The boxes of the window for a client rectangle, with or without the button bar.
//   client {0, 0, 361, 190}, no bar: PanelRect {5, 5, 356, 185}, LineTop[1] 10, LineTop[7] 160,
//   NameRect[1] {10, 10, 238, 30}, TimeRect[1] {243, 10, 351, 30}, LocalRect {55, 160, 306, 180}
struct ClockGeometry {
    RECT PanelRect;
    RECT LocalRect;
    DisplayFieldArray<RECT> NameRect;
    DisplayFieldArray<RECT> TimeRect;
    std::array<int16_t, 8> LineTop {}; // [1:7]: rows 1..6, then the bottom line; [0] unused
};
ClockGeometry ComputeClockGeometry(const RECT& client, bool buttonBarShown);

// The text colour of a row: 1 black, 2 gray, 3 red, 4 blue; any other value black.
COLORREF RowTextColor(int16_t color);

// The engine's reading of the local clock (seconds are dropped).
ClockReading ReadingOf(const LocalDateTime& now);

// What the summer-time indicator shows: local summer time off or on, or, in the built-in mode,
// that the computer's zone keeps another offset now than the local settings give (every row
// is off by the difference until the user changes them).
enum class IndicatorFace : uint8_t { SummerTimeOff, SummerTimeOn, SettingsDiffer };

class TClockWindow : public TWindow {
public:
    TClockWindow();
    ~TClockWindow() override;

    // True when the constructor refused the screen (and told the user): the window must not be created.
    bool StartRefused() const { return ScreenRefused; }

    void UpdateRowName(int row);
    void UpdateButtonBarItem();
    void Layout(bool resize, bool move);

    void PaintWindow(HDC dc);
    void DrawPanel(HDC dc);
    void DrawDstIndicator(int16_t dst);
    void DrawIndicator(IndicatorFace face);
    void DrawBitmap(int16_t x, int16_t y, int16_t width, int16_t height, HBITMAP bitmap);
    void RefreshRow(int row);
    void RefreshClock(bool force);

    // The details of a row (engine/row_details.h) and of the summer-time indicator, for the
    // tooltips and the accessible descriptions; worked out when asked, from the clock now.
    RowDetails DetailsOf(int row);
    std::string IndicatorDetails();
    RECT DstIndicatorRect() const;
    std::optional<ToolTipText> ToolTipAt(POINT point) override;

    // Runs the location selection dialog of row `row` (1..6) and applies what it returns.
    void SelectLocation(int row);

    std::string_view GetClassName() const override;
    void GetWindowClass(WindowClassAttributes& attributes) const override;
    // Closing saves where the window is, and tells the user when that fails.
    bool CanClose() override;

protected:
    bool Dispatch(TMessage& message) override;
    void DefWndProc(TMessage& message) override;
    void SetupWindow() override;
    void Paint(HDC dc, bool erase, const RECT& area) override;

private:
    // The tests and the benchmarks read what the window shows and where through it
    // (tests/harness/clock_window_probe.h); the program itself never does.
    friend class ClockWindowProbe;

    void SetUp();
    void CreateButtons();
    bool OnRowKey(const TMessage& message);
    void ShowStartNotices();
    void TellPlaceProblems(const SettingsReading& reading);
    void UpdateAccessibleItems();
    void RecomputeTexts();
    void ShowCaptionClock();
    // Where the window goes at start: its saved position moved wholly onto a screen, or
    // nothing (no position saved, none of the screens near it, or windows placed by the
    // display server) to centre it. `height` is the window's outer height.
    std::optional<POINT> KeptPosition(int16_t height) const;
    // Saves where the window is now, when it moved since it opened and the program places windows.
    void SavePosition(SaveFailureNotice notice);
    // Starts timer 435, or starts it again, for just after the clock's next minute turn;
    // false when no timer can be had.
    bool ScheduleClockTimer();

    void OnExit(TMessage& message);
    void OnToggleButtonBar(TMessage& message);
    void OnHelpContents(TMessage& message);
    void OnAbout(TMessage& message);
    void OnSetSystemTime(TMessage& message);
    void OnClockSetAnswer(const ClockSetOutcome& outcome);
    void OnTimer(TMessage& message);
    void OnTimeChange(TMessage& message);
    void OnSize(TMessage& message);
    void OnDestroy(TMessage& message);
    void OnConfiguration(TMessage& message);
    void OnRowButton(TMessage& message);
    void OnDoubleClick(TMessage& message);
    void OnToggleExactZones(TMessage& message);
    void OnPlanTime(TMessage& message);
    void UpdateExactZonesItem();
    // The face the indicator should show now: the setting, the computer's summer time in exact
    // mode, or SettingsDiffer.
    IndicatorFace IndicatorFaceNow();
    // The computer's zone as the three local-zone settings, at the clock's moment.
    LocalZoneFields ComputersLocalZone();

    static constexpr int16_t BaseHeight = 192;
    static constexpr int16_t WindowWidth = 363;
    int16_t ScreenWidth = 0;
    int16_t ScreenHeight = 0;
    RECT Client {};
    POINT OpenedAt {}; // where the start's layout put the window
    bool PositionSaved = false; // by the close check, so the window's end need not save it again
    ClockGeometry Boxes {}; // of Client, from ComputeClockGeometry
    HBITMAP DstOffBitmap = 0;
    HBITMAP DstOnBitmap = 0;
    HBITMAP DstCheckBitmap = 0; // the local settings differ from the computer's zone
    HBITMAP TrimBitmap = 0;
    DisplayFieldArray<std::unique_ptr<TBitButton>> Buttons;
    HFONT Font = 0;
    DisplayFieldArray<CustomName> RowNames;
    DisplayTexts CurrentTexts; // RowClock, RowWeekday, LocalLine, CaptionText, LocalDate
    WindowForms CurrentForms;  // the same in the user's locale, as the window draws them
    TimeText LocalLineShown;   // LocalLine at the last repaint of the times
    IndicatorFace IndicatorShown = IndicatorFace::SummerTimeOff; // as last drawn
    SettingsSaver SettingsSaving; // tells the user once when the settings cannot be written
    bool PlaceListTold = false;   // a refused table of the place list has been told this run

    bool ScreenRefused = false;
    bool SetTimePending = false; // a set of the clock waits for the system's answer
    std::size_t ReaderItem = 0;  // the row (or, after the rows, the bottom line) a reader hears focused
    // What a late answer of the clock setter reaches the window through; it goes with the window.
    std::shared_ptr<TClockWindow*> AnswerTarget = std::make_shared<TClockWindow*>(this);

    static const MessageResponse<TClockWindow> Responses[];
};
