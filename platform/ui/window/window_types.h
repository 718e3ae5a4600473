#pragma once
// The handle and message types every window, dialog and control shares.

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/core/messages.h"
#include "platform/ui/gdi/gdi_types.h"

// Menus and cursors are small integer handles, as drawing objects and icons are; 0 is none.
using HMENU = uint16_t;
using HCURSOR = uint16_t;

// One message as a response sees it; a response may set Result.
struct TMessage {
    HWND Receiver = NoWindow;
    uint16_t Message = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// A window-class procedure for windows without an object of their own; it may attach an
// object to the window (AttachWindowObject) and hand the message on to it.
using WindowProcedure = LRESULT (*)(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam);
