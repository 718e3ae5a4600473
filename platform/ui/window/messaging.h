#pragma once
// Sending and posting messages.
//
// SendMessage runs the receiver's response at once and returns its result. PostMessage queues
// the message behind everything already queued (through Qt's event queue), so a notification a
// handler posts is handled after that handler has returned. A message to a destroyed or unknown
// window is dropped: SendMessage then returns 0, PostMessage still returns true when queued.

#include "platform/ui/window/window_types.h"

// HWND_BROADCAST sends to every top-level window of the program, oldest first; returns 0 then.
LRESULT SendMessage(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam);

// False only for window 0; the receiver is looked up when the message is taken from the queue.
bool PostMessage(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam);

// The default processing of windows that have no object: WM_CLOSE destroys the window,
// WM_PAINT validates what is invalid; everything else returns 0.
LRESULT DefWindowProc(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam);
