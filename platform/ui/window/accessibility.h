#pragma once
// Texts a window draws itself, exposed to screen readers: each item becomes an accessible
// static text child of the window's client area, with its name and its place in the client.
// Calling again with the same number of items renews their texts (and tells assistive
// technology which changed); another number replaces them.
//
// Nothing is exposed while no assistive technology listens (Qt says when one does): the items
// are then only kept, or, given by a function, not even made. When one starts listening, every
// window's items are made and exposed at once.
//
//   AccessibleItem items[] = {{"Tokyo, Japan, Sat, 2:05 a.m.", {10, 31, 351, 51}}};
//   SetAccessibleItems(window, items);   // the client's accessible children end with that text
//   SetAccessibleItems(window, [&] { return ItemsNow(); });   // called only while one listens

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/window/window_types.h"

struct AccessibleItem {
    std::string Text; // Windows ANSI (code page 1252), as the window draws it
    RECT Area;        // client coordinates
    bool operator==(const AccessibleItem&) const = default;
};

using AccessibleItemSource = std::function<std::vector<AccessibleItem>()>;

void SetAccessibleItems(HWND window, std::span<const AccessibleItem> items);

// The items made by `source`, now when an assistive technology listens, else when one starts
// listening. The window keeps the latest source until it goes.
void SetAccessibleItems(HWND window, AccessibleItemSource source);

// True while an assistive technology listens to the program.
bool AssistiveTechnologyListens();

// The items a window exposes now (none for a stale handle, a window that never set any, or
// while no assistive technology has listened yet).
std::vector<AccessibleItem> AccessibleItems(HWND window);

// More about an item, read after its name: the window's describer gives the description of
// item `index` when assistive technology asks for it, so a text that costs work is made only
// then and is always current. Set after SetAccessibleItems; an empty function describes nothing.
//   SetAccessibleDescriber(window, [](std::size_t index) { return index == 0 ? "9 hours ahead" : ""; });
using AccessibleDescriber = std::function<std::string(std::size_t index)>;
void SetAccessibleDescriber(HWND window, AccessibleDescriber describer);

// The item that reads as the focused object while the window itself has the keyboard focus (no
// child of it has), so a window whose drawn texts are what it is for has a named focus for a
// reader. Only what a reader is told changes: the keys go where they went.
//   SetAccessibleFocusItem(window, 0);   // the first text, while the window holds the focus
void SetAccessibleFocusItem(HWND window, std::size_t index);

// Tells a reader `text` at once, whatever has the focus: a notification of the window appears
// to assistive technology (Orca reads a notification out as it shows); nothing is drawn.
// Nothing happens while none listens. Windows ANSI text.
//   AnnounceToReader(window, "Exact Time Zones on");
void AnnounceToReader(HWND window, const std::string& text);

// The description of item `index` as assistive technology reads it ("" for none).
std::string AccessibleDescription(HWND window, std::size_t index);
