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

// What the button's action changed, read after its name: a new text is told to assistive
// technology as a description change, so a screen reader speaks it while the button has the
// focus (once per change; the same text again tells nothing). Windows ANSI text.
//   SetAccessibleButtonDescription(hourUp, "Set Time: 13:41 Hours");
void SetAccessibleButtonDescription(HWND window, const std::string& description);

// A description worked out when assistive technology reads it (always current, and no cost
// while none listens); it takes the place of a description given as a text. Windows ANSI text.
//   SetAccessibleButtonDescriber(button, [this] { return RowDetailsLine(1); });
void SetAccessibleButtonDescriber(HWND window, std::function<std::string()> describe);
