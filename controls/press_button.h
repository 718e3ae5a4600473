#pragma once
// TPressButton: the press tracking the bar's buttons (TBitButton) and the set-time dialog's
// arrows (TSpinButton) share. It follows the mouse like a push button and the space bar while
// it has the focus, and tells the control through three hooks: a press began (mouse or space
// down), a press completed (released while drawn pressed), a press ended (in any way, cut short
// included; after PressCompleted when both happen).
//
// Interaction states (Tracking, Pressed):
//   idle (false, false)         mouse press -> mouse-pressed, space down -> key-pressed
//   mouse-pressed (true, true)  pointer leaves -> mouse-out, release -> idle, completed
//   mouse-out (true, false)     pointer returns -> mouse-pressed, release -> idle, not completed
//   key-pressed (false, true)   space up -> idle, completed; a mouse press only repaints
// A press cut short ends in idle, drawn unpressed, not completed: losing the mouse capture ends
// a mouse press (WM_CAPTURECHANGED), losing the focus ends a space-bar press.
//
// The two controls differ in two rules, chosen at construction:
//   TBitButton   DisabledPress::Ignored, KeyPressOffPointer::Released
//                (the pointer moving off a space-bar press draws it unpressed, and the space
//                bar's release then completes nothing)
//   TSpinButton  DisabledPress::Tracked, KeyPressOffPointer::Kept
//                (the pointer's moves leave a space-bar hold alone: unpressed, nothing would
//                stop its repeat, since only a pressed arrow heeds the space bar's release)

#include "platform/ui/window/message_table.h"
#include "platform/ui/window/window.h"

// Whether a mouse press on a disabled control is tracked.
enum class DisabledPress { Ignored, Tracked };
// What the pointer moving off a space-bar press does to it.
enum class KeyPressOffPointer { Released, Kept };

class TPressButton : public TWindow {
public:
    TPressButton(TWindow* parent, DisabledPress disabledPress, KeyPressOffPointer keyPressOffPointer);

    bool Tracking = false; // a mouse press is in progress and the control holds the capture
    bool Pressed = false;  // drawn with the pressed face

protected:
    bool Dispatch(TMessage& message) override;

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

    static const MessageResponse<TPressButton> Responses[];
};
