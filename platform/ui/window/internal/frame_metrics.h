#pragma once
// Windows 3.1's frame arithmetic: how much of a window's outer size its frame, caption and
// menu bar take. The real frame belongs to the desktop's window manager; these figures only
// decide the client area, so a window's layout computes what it computed on Windows.
//
//   ClientSizeOf(WS_CAPTION | WS_SYSMENU, MenuBar::Present, 363, 230) == {361, 190}

#include <cstdint>

#include "platform/core/messages.h"

constexpr int16_t CaptionHeight = 20; // SM_CYCAPTION
constexpr int16_t MenuBarHeight = 18; // SM_CYMENU
constexpr int16_t BorderWidth = 1;    // SM_CXBORDER and SM_CYBORDER

enum class MenuBar { Absent, Present };

struct FrameSize {
    int16_t Width = 0;
    int16_t Height = 0;
    bool operator==(const FrameSize&) const = default;
};

// Borders and caption count for top-level windows only; a child's client is its whole size.
constexpr FrameSize ClientSizeOf(uint32_t style, MenuBar menu, int16_t width, int16_t height)
{
    if (style & WS_CHILD)
        return {width, height};
    const int16_t border = (style & WS_BORDER) ? BorderWidth : 0;
    const int16_t caption = ((style & WS_CAPTION) == WS_CAPTION) ? CaptionHeight : 0;
    const int16_t menuHeight = (menu == MenuBar::Present) ? MenuBarHeight : 0;
    auto clamp = [](int value) { return static_cast<int16_t>(value < 0 ? 0 : value); };
    return {clamp(width - 2 * border), clamp(height - 2 * border - caption - menuHeight)};
}

// Where the client area's top-left corner lies inside the outer rectangle.
constexpr FrameSize ClientOffsetOf(uint32_t style, MenuBar menu)
{
    if (style & WS_CHILD)
        return {0, 0};
    const int16_t border = (style & WS_BORDER) ? BorderWidth : 0;
    const int16_t caption = ((style & WS_CAPTION) == WS_CAPTION) ? CaptionHeight : 0;
    const int16_t menuHeight = (menu == MenuBar::Present) ? MenuBarHeight : 0;
    return {border, static_cast<int16_t>(border + caption + menuHeight)};
}

static_assert(ClientSizeOf(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, MenuBar::Present, 363, 20 + 192 + 18)
              == FrameSize{361, 190});
static_assert(ClientSizeOf(WS_CHILD, MenuBar::Absent, 61, 23) == FrameSize{61, 23});
