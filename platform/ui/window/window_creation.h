#pragma once
// Making and destroying native windows.
//
//   HWND button = CreateWindow("BitButton", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 201, nullptr);
//
// Creation sends WM_CREATE before it returns, to the attached object or, when there is none,
// to the class procedure (which may attach one: the binding of template controls). A window of
// an unregistered class is not made (result 0).

#include <string_view>

#include "platform/ui/window/window_types.h"

class TWindow;

// For a child (WS_CHILD) `menuOrId` is the control id; for a top-level window it is the menu.
// (x, y, width, height) is the outer rectangle: screen coordinates for a top-level window, the
// parent's client coordinates for a child. A window is hidden unless the style has WS_VISIBLE.
HWND CreateWindow(std::string_view className, std::string_view title, uint32_t style, uint32_t exStyle,
                  int16_t x, int16_t y, int16_t width, int16_t height, HWND parent, uint16_t menuOrId,
                  TWindow* object);

// Sends WM_DESTROY to the window, then destroys its children the same way, stops its timers and
// retires its handle. Destroying the application's main window ends the application's loop.
// False for a stale handle.
bool DestroyWindow(HWND window);

// From now on every message of `window` goes to `object`, which learns its handle from this.
void AttachWindowObject(HWND window, TWindow* object);

// The object attached to a window, or null.
TWindow* GetWindowObject(HWND window);

// The control id a child window was created with (0 for top-level windows and stale handles).
int16_t GetWindowId(HWND window);

HWND GetParent(HWND window);
// The top-level window that a top-level window was created for (a dialog's owner), or 0.
HWND GetWindowOwner(HWND window);

bool IsWindow(HWND window);
