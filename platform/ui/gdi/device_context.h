#pragma once
// Device contexts with the drawing rules of the 16-bit Windows GDI, pixel for pixel, over a
// window's backing image or a memory context's bitmap. Coordinates are logical pixels; on a
// high-density screen each becomes devicePixelRatio device pixels.
//
//   Rectangle(dc, 0, 0, 4, 3)    // outline with the pen on x 0..3, y 0..2; inside with the brush
//   MoveTo(dc, 0, 0); LineTo(dc, 5, 0)   // pixels x 0..4: the end point is not drawn

#include <string_view>

#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/gdi/gdi_types.h"

constexpr int16_t TRANSPARENT = 1;
constexpr int16_t OPAQUE = 2;

constexpr uint16_t TA_LEFT = 0;
constexpr uint16_t TA_TOP = 0;
constexpr uint16_t TA_RIGHT = 2;
constexpr uint16_t TA_CENTER = 6;

// ExtTextOut's options.
constexpr uint16_t ETO_CLIPPED = 4;

constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t PATCOPY = 0x00F00021;

// Selects a pen, brush, font or bitmap (bitmaps into memory contexts only) and returns the
// previously selected object of that kind, 0 when the handle is not one.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// Restores the previous object of its kind when it goes out of scope.
class SelectionGuard {
public:
    SelectionGuard(HDC dc, HGDIOBJ object) : Context(dc), Previous(SelectObject(dc, object)) {}
    ~SelectionGuard()
    {
        if (Previous)
            SelectObject(Context, Previous);
    }
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

private:
    HDC Context;
    HGDIOBJ Previous;
};

// Outline of the pen one pixel wide inside (left, top, right, bottom), right and bottom
// exclusive, filled with the brush. With the null pen the filled area ends one pixel short on
// the right and at the bottom, as GDI's rectangles do.
bool Rectangle(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom);

// The current position; MoveTo returns the previous one.
POINT MoveTo(HDC dc, int16_t x, int16_t y);
// A one-pixel line of the pen from the current position to (x, y), without the end point;
// the end point becomes the current position.
bool LineTo(HDC dc, int16_t x, int16_t y);

// Draws the text with its cell top at y; TA_LEFT starts it at x, TA_RIGHT ends it at x.
// Windows ANSI (Latin-1) bytes. An opaque background fills the text cell with the back colour.
bool TextOut(HDC dc, int16_t x, int16_t y, std::string_view text);
// TextOut, and with ETO_CLIPPED in `options` nothing of the text falls outside `rect` (right
// and bottom exclusive): a text longer than its box is cut at the box's edge.
//   ExtTextOut(dc, 6, 2, ETO_CLIPPED, &box, name)   // draws name, never outside box
bool ExtTextOut(HDC dc, int16_t x, int16_t y, uint16_t options, const RECT* rect, std::string_view text);
// The width and height of the text in the selected font.
POINT GetTextExtent(HDC dc, std::string_view text);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int16_t SetBkMode(HDC dc, int16_t mode);
uint16_t SetTextAlign(HDC dc, uint16_t align);

// Fills (x, y, width, height) with the selected brush (PATCOPY only).
bool PatBlt(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height, uint32_t operation);
// Copies width x height pixels from (sourceX, sourceY) of `source` to (x, y) (SRCCOPY only).
bool BitBlt(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height, HDC source, int16_t sourceX,
            int16_t sourceY, uint32_t operation);
// Fills the rectangle with the brush, without an outline.
bool FillRect(HDC dc, const RECT& rect, HBRUSH brush);

// A memory context to select a bitmap into; DeleteDC frees it (not the bitmap).
HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);
