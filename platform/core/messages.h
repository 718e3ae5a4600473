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
constexpr uint16_t WM_MOUSEMOVE = 0x0200;
constexpr uint16_t WM_LBUTTONDOWN = 0x0201;
constexpr uint16_t WM_LBUTTONUP = 0x0202;
constexpr uint16_t WM_LBUTTONDBLCLK = 0x0203;
