/*
 * Rectangle arithmetic for hit tests, moving, fitting a window onto a screen and centring. Sums
 * are made in int and narrowed to 16 bits at the end, so results are expected to fit that range.
 */
#include "platform/core/geometry.h"

#include <algorithm>

bool PtInRect(const RECT& rect, POINT point)
{
    return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

RECT OffsetRect(const RECT& rect, int16_t dx, int16_t dy)
{
    return {static_cast<int16_t>(rect.left + dx), static_cast<int16_t>(rect.top + dy),
            static_cast<int16_t>(rect.right + dx), static_cast<int16_t>(rect.bottom + dy)};
}

namespace {

int OverlapArea(const RECT& a, const RECT& b)
{
    const int width = std::min<int>(a.right, b.right) - std::max<int>(a.left, b.left);
    const int height = std::min<int>(a.bottom, b.bottom) - std::max<int>(a.top, b.top);
    // Both signs are tested because two negative sides would multiply to a positive area.
    return width > 0 && height > 0 ? width * height : 0;
}

// The start that keeps [start, start + length) inside [low, high), or at low when it cannot fit.
int16_t Inside(int start, int length, int low, int high)
{
    // max comes last, so low wins when the length does not fit. Start 1000, length 363 in 0..1024
    // gives 661; length 2000 gives 0.
    return static_cast<int16_t>(std::max(low, std::min(start, high - length)));
}

}

std::optional<POINT> KeepOnScreens(const RECT& window, std::span<const RECT> screens)
{
    const RECT* best = nullptr;
    int bestArea = 0;
    for (const RECT& screen : screens) {
        const int area = OverlapArea(window, screen);
        // On equal areas the earlier screen stays, and an area of 0 selects none.
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (!best)
        return std::nullopt;
    return POINT{Inside(window.left, Width(window), best->left, best->right),
                 Inside(window.top, Height(window), best->top, best->bottom)};
}

POINT CentredOver(const RECT& over, int16_t width, int16_t height)
{
    return {static_cast<int16_t>(over.left + Width(over) / 2 - width / 2),
            static_cast<int16_t>(over.top + Height(over) / 2 - height / 2)};
}
