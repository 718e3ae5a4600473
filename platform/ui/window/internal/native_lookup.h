#pragma once
// The Qt widgets behind a window handle, for the few layer services that need a widget of
// their own window to attach to (the help viewer's transient parent, accessibility).
//
//   HelpOwnerResolver resolve = &FrameWidgetOf;   // a main window's frame; null for handle 0

class QWidget;

#include "platform/ui/window/window_types.h"

// The top-level widget the desktop shows for the window: its own frame for a top-level window,
// the frame of its top-level window for a child. Null for a stale handle.
QWidget* FrameWidgetOf(HWND window);
