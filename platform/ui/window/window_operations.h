#pragma once
// Placement, visibility, focus, capture, enable state, captions and system metrics.

#include <string>
#include <string_view>

#include "platform/ui/window/window_types.h"

// The client area, origin 0, 0: a 363 x 230 window with caption, menu and borders gives
// {0, 0, 361, 190}.
bool GetClientRect(HWND window, RECT& rect);
// The outer rectangle in screen coordinates.
bool GetWindowRect(HWND window, RECT& rect);
bool ScreenToClient(HWND window, POINT& point);
bool ClientToScreen(HWND window, POINT& point);

// Moves, sizes and re-stacks in one call. `insertAfter` HWND_TOPMOST and HWND_NOTOPMOST set and
// clear the topmost state of a top-level window; HWND_TOP only raises it.
bool SetWindowPos(HWND window, HWND insertAfter, int16_t x, int16_t y, int16_t width, int16_t height, uint16_t flags);
bool MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height, bool repaint);

// SW_HIDE, SW_SHOW, SW_SHOWNA, SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_MINIMIZE, SW_RESTORE.
// Returns whether the window was visible before.
bool ShowWindow(HWND window, int16_t command);
bool IsWindowVisible(HWND window);
// Brings a top-level window to the user: restored when minimised, raised, and given the
// keyboard; while a modal dialog runs, the dialog instead, which is where input goes.
bool ActivateWindow(HWND window);
bool IsIconic(HWND window);
// The child of `dialog` with control id `id`, or 0.
HWND GetDlgItem(HWND dialog, int16_t id);

bool SetWindowText(HWND window, std::string_view text);
std::string GetWindowText(HWND window);

HWND GetFocus();
// Moves the keyboard focus: WM_KILLFOCUS to the old window, WM_SETFOCUS to the new one.
// Returns the window that had it.
HWND SetFocus(HWND window);

// Both tell the window that had the capture, if another, with WM_CAPTURECHANGED (after the
// change, so GetCapture already answers the new state).
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

bool IsWindowEnabled(HWND window);
// Sends WM_ENABLE (wParam 1 or 0) when the state changes; returns whether it was disabled before.
bool EnableWindow(HWND window, bool enable);

// SM_CXSCREEN and SM_CYSCREEN come from the screen service; the frame figures are Windows 3.1's.
int16_t GetSystemMetrics(int16_t index);
