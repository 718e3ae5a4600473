#pragma once
// Message numbers, parameters and handles of the window layer. The numbers are the
// Windows values, so a message table reads the way the program's messages are documented.

#include <cstdint>

// A window handle is a small integer the layer hands out; 0 is "no window".
using HWND = uint16_t;
constexpr HWND NoWindow = 0;

// A message carries a 16-bit wParam and a 32-bit lParam.
using WPARAM = uint16_t;
using LPARAM = int32_t;
using LRESULT = int32_t;

constexpr uint16_t LowWord(LPARAM value) { return static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFF); }
constexpr uint16_t HighWord(LPARAM value) { return static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16); }
constexpr LPARAM MakeLParam(uint16_t low, uint16_t high)
{
    return static_cast<LPARAM>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}
static_assert(LowWord(MakeLParam(0x1234, 0xBEEF)) == 0x1234);
static_assert(HighWord(MakeLParam(0x1234, 0xBEEF)) == 0xBEEF);

constexpr uint16_t WM_CREATE = 0x0001;
constexpr uint16_t WM_DESTROY = 0x0002;
constexpr uint16_t WM_SIZE = 0x0005;
constexpr uint16_t WM_SETFOCUS = 0x0007;
constexpr uint16_t WM_KILLFOCUS = 0x0008;
constexpr uint16_t WM_ENABLE = 0x000A;
constexpr uint16_t WM_PAINT = 0x000F;
constexpr uint16_t WM_CLOSE = 0x0010;
constexpr uint16_t WM_TIMECHANGE = 0x001E;
constexpr uint16_t WM_KEYDOWN = 0x0100;
constexpr uint16_t WM_KEYUP = 0x0101;
constexpr uint16_t WM_INITDIALOG = 0x0110;
constexpr uint16_t WM_COMMAND = 0x0111;
constexpr uint16_t WM_TIMER = 0x0113;
constexpr uint16_t WM_CTLCOLOR = 0x0019;
constexpr uint16_t WM_HELP = 0x0053; // F1 in a window with the dialog keyboard interface
constexpr uint16_t WM_MOUSEMOVE = 0x0200;
constexpr uint16_t WM_LBUTTONDOWN = 0x0201;
constexpr uint16_t WM_LBUTTONUP = 0x0202;
constexpr uint16_t WM_LBUTTONDBLCLK = 0x0203;
// Sent to the window that loses the mouse capture, when SetCapture gives it to another window
// or ReleaseCapture ends it; lParam's low word is the window that has the capture now (0 for none).
constexpr uint16_t WM_CAPTURECHANGED = 0x0215;

// Reads lParam's low and high words as the signed 16-bit coordinates of a mouse message.
constexpr int16_t LowSigned(LPARAM value) { return static_cast<int16_t>(LowWord(value)); }
constexpr int16_t HighSigned(LPARAM value) { return static_cast<int16_t>(HighWord(value)); }
static_assert(LowSigned(MakeLParam(static_cast<uint16_t>(-3), 7)) == -3);

// The broadcast address of SendMessage: every top-level window of the program.
constexpr HWND HWND_BROADCAST = 0xFFFF;

constexpr uint16_t WM_SHOWWINDOW = 0x0018;
constexpr uint16_t WM_SYSCOMMAND = 0x0112;

// WM_SIZE's wParam.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;

// Window styles.
constexpr uint32_t WS_OVERLAPPED = 0x00000000;
constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_MINIMIZE = 0x20000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_DISABLED = 0x08000000;
constexpr uint32_t WS_CAPTION = 0x00C00000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_TABSTOP = 0x00010000;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000; // shares its bit with WS_GROUP, as on Windows (top-level only)
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;

// Window-class styles.
constexpr uint16_t CS_VREDRAW = 0x0001;
constexpr uint16_t CS_HREDRAW = 0x0002;
constexpr uint16_t CS_DBLCLKS = 0x0008;

// ShowWindow commands.
constexpr int16_t SW_HIDE = 0;
constexpr int16_t SW_SHOWNORMAL = 1;
constexpr int16_t SW_SHOWMINIMIZED = 2;
constexpr int16_t SW_SHOW = 5;
constexpr int16_t SW_MINIMIZE = 6;
constexpr int16_t SW_SHOWNA = 8;
constexpr int16_t SW_RESTORE = 9;

// SetWindowPos: the z-order places and the flags.
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_TOPMOST = 0xFFFF;   // (HWND)-1
constexpr HWND HWND_NOTOPMOST = 0xFFFE; // (HWND)-2
constexpr uint16_t SWP_NOSIZE = 0x0001;
constexpr uint16_t SWP_NOMOVE = 0x0002;
constexpr uint16_t SWP_NOZORDER = 0x0004;
constexpr uint16_t SWP_NOACTIVATE = 0x0010;

// GetSystemMetrics.
constexpr int16_t SM_CXSCREEN = 0;
constexpr int16_t SM_CYSCREEN = 1;
constexpr int16_t SM_CYCAPTION = 4;
constexpr int16_t SM_CXBORDER = 5;
constexpr int16_t SM_CYBORDER = 6;
constexpr int16_t SM_CYMENU = 15;

// Virtual-key codes.
constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_PRIOR = 0x21; // Page Up
constexpr WPARAM VK_NEXT = 0x22;  // Page Down
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_DELETE = 0x2E;
constexpr WPARAM VK_F1 = 0x70;
// Letters and digits are their upper-case ASCII codes: 'A' is 0x41, '0' is 0x30.

// The bit of a key message's lParam that says the key was already down (auto-repeat).
constexpr LPARAM KeyWasDownBit = 0x40000000;

// MessageBeep types beyond MB_OK (0).
constexpr uint16_t MB_ICONASTERISK = 0x0040;
