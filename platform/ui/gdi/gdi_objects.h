#pragma once
// Pens, brushes, fonts and bitmaps by handle, with the stock objects.
//
//   HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, "MX2Font");
//   HBITMAP face = LoadBitmap(1001);   // the compiled picture "1001" (resources/pictures/1001.xpm)
//   BITMAP size; GetObject(face, size); // size.bmWidth == 59

#include <string_view>

#include "platform/ui/gdi/gdi_types.h"

using COLORREF = uint32_t;
constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue)
{
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}
constexpr uint8_t GetRValue(COLORREF color) { return static_cast<uint8_t>(color & 0xFF); }
constexpr uint8_t GetGValue(COLORREF color) { return static_cast<uint8_t>((color >> 8) & 0xFF); }
constexpr uint8_t GetBValue(COLORREF color) { return static_cast<uint8_t>((color >> 16) & 0xFF); }
static_assert(GetBValue(RGB(1, 2, 3)) == 3);

// Stock objects.
constexpr int16_t WHITE_BRUSH = 0;
constexpr int16_t LTGRAY_BRUSH = 1; // RGB 192, 192, 192
constexpr int16_t GRAY_BRUSH = 2;   // RGB 128, 128, 128
constexpr int16_t DKGRAY_BRUSH = 3; // RGB 64, 64, 64
constexpr int16_t BLACK_BRUSH = 4;
constexpr int16_t NULL_BRUSH = 5;
constexpr int16_t WHITE_PEN = 6;
constexpr int16_t BLACK_PEN = 7;
constexpr int16_t NULL_PEN = 8;
constexpr int16_t SYSTEM_FONT = 13;

// The stock object (never deleted), or 0 for an unknown number.
HGDIOBJ GetStockObject(int16_t which);

// The fixed handle of a stock object, 1 + its number, without making the object: it is made
// when first used. Matching the system font costs several font look-ups, which a window
// context that draws text only in its own font never needs.
//   StockObjectHandle(SYSTEM_FONT) == 14
constexpr HGDIOBJ StockObjectHandle(int16_t which) { return static_cast<HGDIOBJ>(which + 1); }

constexpr int16_t FW_NORMAL = 400;
constexpr int16_t FW_BOLD = 700;
constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t PROOF_QUALITY = 2;

// A brush that fills with one colour, and a solid pen of one colour (a width of 0 or 1 draws one
// pixel; other widths and styles are not offered). Freed by DeleteObject.
//   HBRUSH shade = CreateSolidBrush(RGB(255, 236, 179));
constexpr int16_t PS_SOLID = 0;
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int16_t style, int16_t width, COLORREF color);

// A font of the given height in pixels, by the face's Windows metrics (font_metrics.h): a
// positive height is the cell height (usWinAscent + usWinDescent, internal leading included),
// so 16 gives Arial an em of 14; a negative height is the em; 0 is 16. Faces the machine does
// not have become a sans-serif of Arial's widths (StandInFace); a wider stand-in is drawn
// smaller, no wider than Arial. Width, escapement, orientation, character set, precisions,
// quality and pitch are accepted and not used.
HFONT CreateFont(int16_t height, int16_t width, int16_t escapement, int16_t orientation, int16_t weight,
                 uint8_t italic, uint8_t underline, uint8_t strikeOut, uint8_t charSet, uint8_t outputPrecision,
                 uint8_t clipPrecision, uint8_t quality, uint8_t pitchAndFamily, std::string_view face);

// A picture compiled into the program (compiled_pictures.h), by its number or name, or the
// file "<folder>/<name>.xpm" while a test has set a bitmap folder (internal/gdi_testing.h). 0
// when there is no such picture.
HBITMAP LoadBitmap(int16_t resourceId);
HBITMAP LoadBitmap(std::string_view resourceName);

struct BITMAP {
    int16_t bmType = 0;
    int16_t bmWidth = 0;
    int16_t bmHeight = 0;
    int16_t bmWidthBytes = 0;
    uint8_t bmPlanes = 1;
    uint8_t bmBitsPixel = 0;
};

// Fills `info` for a bitmap; returns the record's size in bytes (14), or 0 for another handle.
int16_t GetObject(HBITMAP bitmap, BITMAP& info);

// Frees a created object; stock objects and stale handles are left alone (false).
bool DeleteObject(HGDIOBJ object);
