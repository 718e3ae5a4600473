#pragma once
// A window that draws itself as a push button, exposed to screen readers as one: role push
// button, its name, and the press action, which runs `press` (the button's own activation, as
// the space bar gives it). The window's focus shows as the object's focused state.
//
//   SetAccessibleButton(button, "Display field 1", [button] { PostControlCommand(button, 201); });

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/window_types.h"

void SetAccessibleButton(HWND window, std::string name, std::function<void()> press);

// What a screen reader reads after the button's name, for a button whose press changes a value
// shown elsewhere (the planner's arrows: the planned moment). Assistive technology is told of
// the change, so the new text is heard while the button has the focus. Windows ANSI; a window
// that is not an accessible button ignores it.
//   SetAccessibleButtonDescription(hourLater, "Sunday, December 20, 2026, 2:00 a.m.");
void SetAccessibleButtonDescription(HWND window, std::string_view description);
