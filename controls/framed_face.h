#pragma once
// What the program's two bitmap controls share: a face bitmap inside a one-pixel black frame,
// whole-window repaints without erasing, and the command they post to their parent.
//
//   PaintFramedFace(dc, 61, 23, face, 59, 21);   // frame on x 0 and 60, y 0 and 22; face at (1, 1)

#include <string>

#include "platform/ui/window/window_types.h"

// The three faces of a control, which it owns once loaded.
struct ControlFaces {
    HBITMAP Normal = 0;
    HBITMAP Focus = 0;
    HBITMAP Pressed = 0;
};

// Loads the normal, focused and pressed faces, in that order. A missing picture gives handle 0,
// which paints nothing.
ControlFaces LoadControlFaces(int normalFaceId, int pressedFaceId, int focusFaceId);

// Deletes the normal, focused and pressed faces, in that order, and forgets them.
void DeleteControlFaces(ControlFaces& faces);

// The size of a face bitmap; 0 x 0 for a handle that is no bitmap.
POINT FaceSize(HBITMAP face);

// Which face to show: pressed above focused above normal.
enum class FaceState { Normal, Focused, Pressed };
HBITMAP FaceFor(const ControlFaces& faces, FaceState state);

// The black frame around the window's edge (width x height), then `face` (faceWidth x faceHeight)
// copied to (1, 1). Together they cover every pixel of a window sized face + 2, so the control
// never needs its background erased.
void PaintFramedFace(HDC dc, int16_t width, int16_t height, HBITMAP face, int16_t faceWidth, int16_t faceHeight);

// Asks for a repaint of the whole control, without erasing.
void RepaintControl(HWND control);

// Posts WM_COMMAND to the control's parent: wParam the control id, lParam (control, 0).
void PostControlCommand(HWND control, int16_t id);

// Exposes the control to screen readers as a push button called `name`, whose press action
// posts the command once, as a completed activation does; a disabled control does nothing.
void ExposeAsButton(HWND control, int16_t id, const std::string& name);
