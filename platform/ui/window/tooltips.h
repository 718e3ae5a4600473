#pragma once
// Tooltips of windows that draw themselves. When the pointer rests on a window's client area,
// Qt asks for a tooltip; the layer asks the window object (TWindow::ToolTipAt) and shows
// Qt's own tooltip, which goes when the pointer leaves the rectangle the window named, or
// shows none there. The tip is drawn in the window's face and wrapped at blanks to the
// window's width. A window whose texts change while a tip of its own is up renews it.
//
//   RenewToolTip(window);   // at the minute turn: the tip shows the new text
//
// The surface's half (ShowToolTipFor, on QEvent::ToolTip) is in native_window.h.

#include "platform/ui/window/window_types.h"

// When a tooltip of this window is showing, asks the window again for the point under the
// pointer and shows the new text (or hides the tip when there is none now).
void RenewToolTip(HWND window);
