#pragma once
// Points and rectangles in 16-bit pixels. A rectangle is left, top, right, bottom with
// right and bottom exclusive, so (10, 20, 30, 25) is 20 pixels wide and 5 high.

#include <cstdint>
#include <optional>
#include <span>

struct POINT {
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const POINT&) const = default;
};

struct RECT {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    bool operator==(const RECT&) const = default;
};

constexpr int16_t Width(const RECT& rect) { return static_cast<int16_t>(rect.right - rect.left); }
constexpr int16_t Height(const RECT& rect) { return static_cast<int16_t>(rect.bottom - rect.top); }

// True when left <= x < right and top <= y < bottom: PtInRect({0, 0, 10, 10}, {9, 0}) but
// not {10, 0}. An empty or inverted rectangle contains no point.
bool PtInRect(const RECT& rect, POINT point);

// The rectangle moved by (dx, dy): OffsetRect({0, 0, 5, 5}, 2, 3) == {2, 3, 7, 8}.
RECT OffsetRect(const RECT& rect, int16_t dx, int16_t dy);

// Where a window with the outer rectangle `window` goes so that it lies wholly on a screen:
// on the screen it overlaps most, moved as little as it must (a window larger than that
// screen keeps its top-left corner on it). Nothing when it overlaps no screen at all.
//   KeepOnScreens({1000, 10, 1363, 240}, {{0, 0, 1024, 768}}) == POINT{661, 10}
//   KeepOnScreens({2000, 10, 2363, 240}, {{0, 0, 1024, 768}}) == std::nullopt
std::optional<POINT> KeepOnScreens(const RECT& window, std::span<const RECT> screens);

// The top-left corner that puts a `width` x `height` rectangle in the middle of `over`, each
// half dropping its remainder: CentredOver({100, 100, 463, 330}, 263, 130) == POINT{150, 150}.
POINT CentredOver(const RECT& over, int16_t width, int16_t height);
