#pragma once
// Texts a window draws itself, exposed to screen readers: each item becomes an accessible
// static text child of the window's client area, with its name and its place in the client.
// Calling again with the same number of items renews their texts (and tells assistive
// technology which changed); another number replaces them.
//
//   AccessibleItem items[] = {{"Tokyo, Japan, Sat, 2:05 a.m.", {10, 31, 351, 51}}};
//   SetAccessibleItems(window, items);   // the client's accessible children end with that text

#include <span>
#include <string>
#include <vector>

#include "platform/ui/window_types.h"

struct AccessibleItem {
    std::string Text; // Windows ANSI (code page 1252), as the window draws it
    RECT Area;        // client coordinates
    bool operator==(const AccessibleItem&) const = default;
};

void SetAccessibleItems(HWND window, std::span<const AccessibleItem> items);

// The items a window exposes now (none for a stale handle or a window that never set any).
std::vector<AccessibleItem> AccessibleItems(HWND window);
