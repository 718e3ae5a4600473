#pragma once
// Steps the layer's own files share; not for program code.

#include <QMenuBar>

#include "platform/ui/window/internal/window_registry.h"

// Shows or hides the window's Qt side; showing invalidates the whole client for erasing.
void ShowWindowRecord(WindowRecord& record, bool show);

// Makes the backing image match the client size and the screen's device pixel ratio.
void ResizeBackingImage(WindowRecord& record);

// The menu bar of a top-level window, built from its menu; items post WM_COMMAND(id, 0).
QMenuBar* BuildMenuBar(HMENU menu, HWND window, QWidget* parent);

// The client size as the surface has it.
QSize ClientSizeOfRecord(const WindowRecord& record);

// Sends WM_PAINT when the window has an invalid region and is visible.
void PaintNow(HWND window);

// Queues the paint of a window that became visible with an invalid region (a child invalidated
// while its parent was still hidden).
void PaintWhenShown(HWND window);

// The modifier keys of the last input event, for GetKeyState.
void NoteModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers NotedModifiers();

// Takes the window's accessible texts out of Qt's accessible tree and drops them.
void ReleaseAccessibleTexts(WindowRecord& record);

// The window took the keyboard focus: when it has a focus item (SetAccessibleFocusItem), a
// reader is told that item is focused, after Qt told it the window's surface was.
void TellAccessibleFocus(HWND window);
