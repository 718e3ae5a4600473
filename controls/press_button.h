#pragma once
// TPressButton: what the bar's buttons (TBitButton) and the set-time dialog's arrows
// (TSpinButton) share: three face bitmaps (normal, pressed, focused) inside a one-pixel black
// frame, the window sized to them, and the press tracking. It follows the mouse like a push
// button and the space bar while it has the focus, and tells the control through three hooks:
// a press began (mouse or space down), a press completed (released while drawn pressed), a
// press ended (in any way, cut short included; after PressCompleted when both happen). Every
// press that begins ends exactly once.
//
// Interaction states (Tracking, Pressed):
//   idle (false, false)         mouse press -> mouse-pressed, space down -> key-pressed
//   mouse-pressed (true, true)  pointer leaves -> mouse-out, release -> idle, completed
//   mouse-out (true, false)     pointer returns -> mouse-pressed, release -> idle, not completed
//   key-pressed (false, true)   space up -> idle, completed; a mouse press only repaints;
//                               pointer leaves -> idle, not completed (KeyPressOffPointer::Released)
// A press cut short ends in idle, drawn unpressed, not completed: losing the mouse capture ends
// a mouse press (WM_CAPTURECHANGED), losing the focus ends a space-bar press.
//
// The two controls differ in two rules, chosen at construction:
//   TBitButton   DisabledPress::Ignored, KeyPressOffPointer::Released
//                (the pointer moving off a space-bar press ends it, cut short: idle, drawn
//                unpressed, PressEnded; the space bar's release then completes nothing)
//   TSpinButton  DisabledPress::Tracked, KeyPressOffPointer::Kept
//                (the pointer's moves leave a space-bar hold alone: unpressed, nothing would
//                stop its repeat, since only a pressed arrow heeds the space bar's release)
// A space-bar press sees the pointer off the control only when the mouse button went down on
// it during the hold: the press then only repainted, but the window system sends the pointer's
// moves to the window the mouse button went down on until it is let go.

#include <string>

#include "controls/framed_face.h"
#include "platform/ui/window/message_table.h"
#include "platform/ui/window/window.h"

// Whether a mouse press on a disabled control is tracked.
enum class DisabledPress { Ignored, Tracked };
// What the pointer moving off a space-bar press does to it.
enum class KeyPressOffPointer { Released, Kept };

class TPressButton : public TWindow {
public:
    // Face ids are picture resource numbers (resources/picture_names.h).
    TPressButton(TWindow* parent, DisabledPress disabledPress, KeyPressOffPointer keyPressOffPointer,
                 int normalFaceId, int pressedFaceId, int focusFaceId);
    ~TPressButton() override;

    bool IsTracking() const { return Tracking; } // a mouse press is in progress and the control holds the capture
    bool IsPressed() const { return Pressed; }   // drawn with the pressed face

    int NormalBitmapId;
    int PressedBitmapId;
    int FocusBitmapId;
    int16_t BitmapWidth = 0;  // of the faces, from the pressed one
    int16_t BitmapHeight = 0;
    // What a screen reader calls the control; its press action posts the command once.
    std::string AccessibleName;

protected:
    bool Dispatch(TMessage& message) override;
    // The face the state calls for (pressed above focused above normal) in its frame.
    void Paint(HDC dc, bool erase, const RECT& area) override;

    // For the control's SetupWindow, once its window stands where it goes: idle again, the faces
    // loaded afresh (a window made again after a destroy loads them anew), the window sized to
    // them (face + 2 each way; WM_SIZE records the size in Attr, which painting uses) at Attr.X,
    // Attr.Y, and exposed to screen readers as a button called AccessibleName.
    void SetUpFaces();

    virtual void PressBegan() {}
    virtual void PressCompleted() {}
    virtual void PressEnded() {}

private:
    void OnMouseMove(TMessage& message);
    void OnLeftButtonDown(TMessage& message);
    void OnLeftButtonUp(TMessage& message);
    void OnSetFocus(TMessage& message);
    void OnKillFocus(TMessage& message);
    void OnKeyDown(TMessage& message);
    void OnKeyUp(TMessage& message);
    void OnCaptureChanged(TMessage& message);

    // Back to idle, drawn unpressed, not completed.
    void CancelPress();

    DisabledPress DisabledPressRule;
    KeyPressOffPointer KeyPressOffPointerRule;
    bool Tracking = false;
    bool Pressed = false;
    ControlFaces Faces;

    static const MessageResponse<TPressButton> Responses[];
};
