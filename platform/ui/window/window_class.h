#pragma once
// Registered window classes: a name with the attributes its windows share.
//
//   WindowClassAttributes attributes{.Style = CS_HREDRAW | CS_VREDRAW};
//   RegisterClass("BitButton", attributes);   // true; a second registration of the name fails

#include <string_view>

#include "platform/ui/window/window_types.h"

struct WindowClassAttributes {
    uint16_t Style = CS_HREDRAW | CS_VREDRAW; // CS_* bits
    HBRUSH Background = 0;                    // erases invalid areas; 0 leaves them as they are
    HICON Icon = 0;
    HCURSOR Cursor = 0;
    // Runs for windows of the class that have no object attached; null sends them to DefWindowProc.
    WindowProcedure Procedure = nullptr;
};

// Registers a class; false when the name is empty or already registered. Names compare
// case-insensitively, as window class names do.
bool RegisterClass(std::string_view name, const WindowClassAttributes& attributes);

// Fills `attributes` and returns true when the class is registered.
bool GetClassInfo(std::string_view name, WindowClassAttributes& attributes);
