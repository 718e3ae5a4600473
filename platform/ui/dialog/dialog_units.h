#pragma once
// Dialog units to pixels. A dialog template measures in dialog units: a horizontal unit is a
// quarter of the dialog font's average character width, a vertical unit an eighth of its
// height. The conversion multiplies by the base unit and divides by 4 or 8, rounding the way
// the Windows dialog manager's MulDiv does: to the nearest pixel, halves away from zero.
//
//   with base units 6 x 13 (8-point sans-serif), the item at 10,14 of size 165 x 23 units:
//   DialogUnitsToPixels({10, 14, 165, 23}, {6, 13}) == {15, 23, 263, 60}
//   (10*6/4 = 15, 14*13/8 = 22.75 -> 23, 165*6/4 = 247.5 -> 248 wide, 23*13/8 = 37.375 -> 37 high)

#include <cstdint>
#include <string_view>

#include "platform/core/geometry.h"

struct DialogBaseUnits {
    int16_t X = 0; // average character width of the dialog font, pixels
    int16_t Y = 0; // character height of the dialog font, pixels
    bool operator==(const DialogBaseUnits&) const = default;
};

// number * numerator / denominator, rounded to the nearest integer with halves away from zero;
// 0 for a zero denominator.
constexpr int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator)
{
    if (denominator == 0)
        return 0;
    const int64_t product = static_cast<int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const int64_t magnitude = (product < 0 ? -product : product);
    const int64_t divisor = denominator < 0 ? -static_cast<int64_t>(denominator) : denominator;
    const int64_t rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<int32_t>(negative ? -rounded : rounded);
}

constexpr int16_t HorizontalDialogUnitsToPixels(int16_t units, DialogBaseUnits base)
{
    return static_cast<int16_t>(MulDiv(units, base.X, 4));
}

constexpr int16_t VerticalDialogUnitsToPixels(int16_t units, DialogBaseUnits base)
{
    return static_cast<int16_t>(MulDiv(units, base.Y, 8));
}

// `units` holds x, y, width, height (as a template row gives them) in its left, top, right and
// bottom; the result is a pixel rectangle (left, top, right, bottom) whose edges are the
// converted position plus the converted size.
constexpr RECT DialogUnitsToPixels(const RECT& units, DialogBaseUnits base)
{
    const int16_t left = HorizontalDialogUnitsToPixels(units.left, base);
    const int16_t top = VerticalDialogUnitsToPixels(units.top, base);
    return {left, top, static_cast<int16_t>(left + HorizontalDialogUnitsToPixels(units.right, base)),
            static_cast<int16_t>(top + VerticalDialogUnitsToPixels(units.bottom, base))};
}

static_assert(MulDiv(165, 6, 4) == 248);
static_assert(MulDiv(-165, 6, 4) == -248);
static_assert(DialogUnitsToPixels({10, 14, 165, 23}, {6, 13}) == RECT{15, 23, 263, 60});

// The em in pixels of a dialog font of that point size at the screen's logical resolution,
// rounded as MulDiv rounds: 8 points at 96 dots an inch give 11 (10.67). 0 points mean 8.
int DialogFontEm(int16_t pointSize);

// The base units of a dialog font: the face ("Helv" and faces the machine lacks become a
// sans-serif of Arial's widths, see StandInFace) at the point size, measured on this screen.
// The width is the average width of the 52 letters, (their width / 26 + 1) / 2; the height is
// the cell height by the face's Windows metrics (font_metrics.h), or its line height where it
// has none. With Liberation Sans at 8 points and 96 dots an inch they are 6 x 12; a wider face
// gives wider units, so a template's texts keep their room.
DialogBaseUnits DialogFontBaseUnits(std::string_view face, int16_t pointSize);
