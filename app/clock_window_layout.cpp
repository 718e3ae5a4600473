#include "app/clock_window.h"

#include <optional>
#include <vector>

#include "app/program_state.h"
#include "platform/core/system_services.h"
#include "platform/ui/window/window_operations.h"
#include "settings/settings_file.h"

namespace {

constexpr int16_t PanelInset = 5;
constexpr int16_t RowPitch = 25;
constexpr int16_t FirstLineTop = 10;
constexpr int16_t BoxHeight = 20;
constexpr int16_t NameBoxLeft = 10;
constexpr int16_t NameBoxRight = 238;
constexpr int16_t TimeBoxLeft = 243;
constexpr int16_t BoxInset = 5;        // time boxes end this far inside the panel
constexpr int16_t LocalBoxInset = 50;  // room for the indicator and the trim picture

int16_t Sum(int a, int b) { return static_cast<int16_t>(a + b); }

}

ClockGeometry ComputeClockGeometry(const RECT& client, bool buttonBarShown)
{
    const int16_t bar = buttonBarShown ? ButtonBarHeight : 0;
    ClockGeometry geometry;
    geometry.PanelRect = {Sum(client.left, PanelInset), Sum(client.top, PanelInset + bar),
                          Sum(client.right, -PanelInset), Sum(client.bottom, -PanelInset)};
    for (int line = 1; line <= DisplayFieldCount + 1; ++line)
        geometry.LineTop[static_cast<std::size_t>(line)] = static_cast<int16_t>(RowPitch * (line - 1) + FirstLineTop + bar);
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const int16_t top = geometry.LineTop[static_cast<std::size_t>(row)];
        geometry.NameRect[row] = {NameBoxLeft, top, NameBoxRight, Sum(top, BoxHeight)};
        geometry.TimeRect[row] = {TimeBoxLeft, top, Sum(geometry.PanelRect.right, -BoxInset), Sum(top, BoxHeight)};
    }
    const int16_t bottomTop = geometry.LineTop[7];
    geometry.LocalRect = {Sum(geometry.PanelRect.left, LocalBoxInset), bottomTop,
                          Sum(geometry.PanelRect.right, -LocalBoxInset), Sum(bottomTop, BoxHeight)};
    return geometry;
}

void TClockWindow::Layout(bool resize, bool move)
{
    GetClientRect(HWindow, Client);
    const bool barShown = ButtonBarShown(Settings.ButtonBar);
    const int16_t height = static_cast<int16_t>(GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION)
                                                + BaseHeight + (barShown ? ButtonBarHeight : 0));
    // Where the window was last closed, while that is still on a screen; else centred by the
    // client size, not the outer size.
    POINT origin {static_cast<int16_t>(ScreenWidth / 2 - Client.right / 2),
                  static_cast<int16_t>(ScreenHeight / 2 - Client.bottom / 2)};
    if (std::optional<POINT> kept = KeptPosition(height))
        origin = *kept;

    const HWND focus = GetFocus();
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const HWND button = GetDlgItem(HWindow, RowButtonId(row));
        // A hidden button keeps no focus: Space would press a button the user cannot see.
        if (!barShown && button == focus)
            SetFocus(HWindow);
        ShowWindow(button, barShown ? SW_SHOWNA : SW_HIDE);
    }

    uint16_t flags = 0;
    if (!resize)
        flags |= SWP_NOSIZE;
    if (!move)
        flags |= SWP_NOMOVE;
    SetWindowPos(HWindow, KeptTopmost(Settings.TopMost) ? HWND_TOPMOST : HWND_NOTOPMOST, origin.x, origin.y,
                 WindowWidth, height, flags);
    if (move)
        OpenedAt = origin;

    GetClientRect(HWindow, Client);
    Boxes = ComputeClockGeometry(Client, barShown);
}

std::optional<POINT> TClockWindow::KeptPosition(int16_t height) const
{
    const ScreenMetrics* screen = Services().Screen;
    if (!screen || !screen->PlacesWindows() || Settings.WindowLeft == NoWindowPosition
        || Settings.WindowTop == NoWindowPosition)
        return std::nullopt;
    const RECT saved {Settings.WindowLeft, Settings.WindowTop, static_cast<int16_t>(Settings.WindowLeft + WindowWidth),
                      static_cast<int16_t>(Settings.WindowTop + height)};
    // The screens may have changed since: a window on none of them would be out of reach.
    const std::vector<RECT> screens = screen->ScreenAreas();
    return KeepOnScreens(saved, screens);
}

bool TClockWindow::CanClose()
{
    // The window still shows while its close is checked: a notice can be owned by it.
    SavePosition(SaveFailureNotice::Shown);
    PositionSaved = true;
    return true;
}

void TClockWindow::SavePosition(SaveFailureNotice notice)
{
    const ScreenMetrics* screen = Services().Screen;
    RECT outer {};
    if (!screen || !screen->PlacesWindows() || !GetWindowRect(HWindow, outer))
        return;
    // A window that stayed where it opened is found there again: the file is left alone.
    if (outer.left == OpenedAt.x && outer.top == OpenedAt.y)
        return;
    if (SettingsSaving.SaveWindowPosition(this, outer.left, outer.top, FilePaths.IniPath, notice)) {
        Settings.WindowLeft = outer.left;
        Settings.WindowTop = outer.top;
    }
}
