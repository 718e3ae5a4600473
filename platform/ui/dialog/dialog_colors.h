#pragma once
// WM_CTLCOLOR: before a dialog is shown, the layer asks it for the colours of its own face and
// of each standard control. wParam names a device context (read it with ControlColorContext),
// lParam = MakeLParam(control or dialog, kind). A response that returns a brush gets its colours
// applied: the brush as the background, and what it set on the context (text colour, back
// colour, a transparent background mode, which leaves the dialog's face showing through).
// A response that returns 0 keeps the defaults.
//
//   HDC dc = ControlColorContext(message.WParam);
//   if (HighWord(message.LParam) == CTLCOLOR_STATIC) { SetBkMode(dc, TRANSPARENT); message.Result = GetStockObject(LTGRAY_BRUSH); }

#include "platform/ui/window/window_types.h"

constexpr uint16_t CTLCOLOR_MSGBOX = 0;
constexpr uint16_t CTLCOLOR_EDIT = 1;
constexpr uint16_t CTLCOLOR_LISTBOX = 2; // combo boxes
constexpr uint16_t CTLCOLOR_BTN = 3;     // push buttons, check boxes, radio buttons, group boxes
constexpr uint16_t CTLCOLOR_DLG = 4;     // the dialog's face
constexpr uint16_t CTLCOLOR_SCROLLBAR = 5;
constexpr uint16_t CTLCOLOR_STATIC = 6;  // static texts and icons

// The device context a WM_CTLCOLOR message's wParam names, valid while the message is handled;
// null for any other value.
HDC ControlColorContext(WPARAM wParam);

// Asks `dialog` for the colours of its face and of every standard control, and applies them.
void ApplyDialogColors(HWND dialog);
