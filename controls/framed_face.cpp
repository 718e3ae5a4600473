/*
 * Loads, measures, chooses, paints and deletes the face bitmaps of a control, and carries its
 * repaints and commands. Callers own the ControlFaces they load and hand them back to
 * DeleteControlFaces. Mouse, keyboard and screen reader activations can share one path,
 * PostControlCommand.
 */
#include "controls/framed_face.h"

#include "platform/ui/window/accessible_button.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

ControlFaces LoadControlFaces(int normalFaceId, int pressedFaceId, int focusFaceId)
{
    ControlFaces faces;
    faces.Normal = LoadBitmap(static_cast<int16_t>(normalFaceId));
    faces.Focus = LoadBitmap(static_cast<int16_t>(focusFaceId));
    faces.Pressed = LoadBitmap(static_cast<int16_t>(pressedFaceId));
    return faces;
}

void DeleteControlFaces(ControlFaces& faces)
{
    for (HBITMAP* face : {&faces.Normal, &faces.Focus, &faces.Pressed}) {
        // Zero handles are skipped and deleted ones set to 0, so a second call on the same faces
        // does nothing.
        if (*face)
            DeleteObject(*face);
        *face = 0;
    }
}

POINT FaceSize(HBITMAP face)
{
    BITMAP info;
    if (GetObject(face, info) == 0)
        return {};
    return {info.bmWidth, info.bmHeight};
}

HBITMAP FaceFor(const ControlFaces& faces, FaceState state)
{
    switch (state) {
    case FaceState::Pressed: return faces.Pressed;
    case FaceState::Focused: return faces.Focus;
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case FaceState::Normal: break;
    }
    return faces.Normal;
}

void PaintFramedFace(HDC dc, int16_t width, int16_t height, HBITMAP face, int16_t faceWidth, int16_t faceHeight)
{
    {
        SelectionGuard brush(dc, GetStockObject(BLACK_BRUSH));
        PatBlt(dc, 0, 0, width, 1, PATCOPY);
        PatBlt(dc, 0, 0, 1, height, PATCOPY);
        PatBlt(dc, 0, static_cast<int16_t>(height - 1), width, 1, PATCOPY);
        PatBlt(dc, static_cast<int16_t>(width - 1), 0, 1, height, PATCOPY);
    }
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    {
        // The inner block ends the guard before DeleteDC, so the guard never works on a deleted
        // context.
        SelectionGuard bitmap(memory, face);
        BitBlt(dc, 1, 1, faceWidth, faceHeight, memory, 0, 0, SRCCOPY);
    }
    DeleteDC(memory);
}

void RepaintControl(HWND control) { InvalidateRect(control, nullptr, false); }

void PostControlCommand(HWND control, int16_t id)
{
    // Posted, not sent: the control's own handler returns before the parent acts on the command.
    PostMessage(GetParent(control), WM_COMMAND, static_cast<WPARAM>(id), MakeLParam(control, 0));
}

void ExposeAsButton(HWND control, int16_t id, const std::string& name)
{
    SetAccessibleButton(control, name, [control, id] {
        // Asked at each press, so a control disabled after it was exposed posts nothing.
        if (IsWindowEnabled(control))
            PostControlCommand(control, id);
    });
}
