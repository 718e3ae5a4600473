#pragma once
// TBitButton: a push button that shows one of three face bitmaps (normal, pressed, focused)
// inside a one-pixel black frame and sizes itself to them (face + 2 pixels each way). It follows
// the mouse like a push button and the space bar while it has the focus, and reports each
// completed activation by posting WM_COMMAND (wParam the id, lParam (button window, 0)) to its
// parent. A disabled button ignores presses and looks like an enabled one.
//
//   TBitButton first(&clock, 201, 0, 0, 1001, 2001, 3001);   // 61 x 23 at (0, 0) once created
//
// The window is made when the parent creates its children. Interaction states (Tracking, Pressed):
//   idle (false, false)         mouse press -> mouse-pressed, space down -> key-pressed
//   mouse-pressed (true, true)  pointer leaves -> mouse-out, release -> idle with the command
//   mouse-out (true, false)     pointer returns -> mouse-pressed, release -> idle, no command
//   key-pressed (false, true)   space up -> idle with the command; a mouse press only repaints
// A press cut short ends in idle, drawn unpressed, without a command: losing the mouse capture
// ends a mouse press (WM_CAPTURECHANGED), losing the focus ends a space-bar press.

#include "controls/framed_face.h"
#include "platform/ui/message_table.h"
#include "platform/ui/window.h"

class TBitButton : public TWindow {
public:
    // Face ids are picture resource numbers: 1001..1006, 2001..2006, 3001..3006 for the bar.
    TBitButton(TWindow* parent, int16_t id, int16_t x, int16_t y, int normalFaceId, int pressedFaceId,
               int focusFaceId);
    ~TBitButton() override;

    std::string_view GetClassName() const override;

    bool Tracking = false; // a mouse press is in progress and the button holds the capture
    bool Pressed = false;  // drawn with the pressed face
    int NormalBitmapId;
    int PressedBitmapId;
    int FocusBitmapId;
    int16_t BitmapWidth = 0;  // of the faces, from the pressed one; 59 for the bar
    int16_t BitmapHeight = 0; // 21 for the bar
    // What a screen reader calls the button; its press action posts the command.
    std::string AccessibleName;

protected:
    bool Dispatch(TMessage& message) override;
    void SetupWindow() override;
    void Paint(HDC dc, bool erase, const RECT& area) override;

private:
    void OnEnable(TMessage& message);
    void OnMouseMove(TMessage& message);
    void OnLeftButtonDown(TMessage& message);
    void OnLeftButtonUp(TMessage& message);
    void OnSetFocus(TMessage& message);
    void OnKillFocus(TMessage& message);
    void OnKeyDown(TMessage& message);
    void OnKeyUp(TMessage& message);
    void OnCaptureChanged(TMessage& message);

    // Back to idle, drawn unpressed, without a command.
    void CancelPress();

    ControlFaces Faces;

    static const MessageResponse<TBitButton> Responses[];
};
