#pragma once
// A window that draws itself as a push button, exposed to screen readers as one: role push
// button, its name, and the press action, which runs `press` (the button's own activation, as
// the space bar gives it). The window's focus shows as the object's focused state.
//
//   SetAccessibleButton(button, "Display field 1", [button] { PostControlCommand(button, 201); });

#include <functional>
#include <string>

#include "platform/ui/window/window_types.h"

void SetAccessibleButton(HWND window, std::string name, std::function<void()> press);

// A button that steps a value (an arrow of a time): it reads as a spin button whose value is
// `value` and whose shown text is `text`. A new value is told to assistive technology as a value
// change, so a screen reader speaks the text at each step while the arrow has the focus (the same
// value again tells nothing). Windows ANSI text.
//   SetAccessibleButtonValue(hourUp, "Set Time: 13:41 Hours", 13 * 60 + 41);
void SetAccessibleButtonValue(HWND window, const std::string& text, double value);

// A description worked out when assistive technology reads it (always current, and no cost
// while none listens); it takes the place of a description given as a text. Windows ANSI text.
//   SetAccessibleButtonDescriber(button, [this] { return RowDetailsLine(1); });
void SetAccessibleButtonDescriber(HWND window, std::function<std::string()> describe);
