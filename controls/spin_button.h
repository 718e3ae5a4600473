#pragma once
// TSpinButton: the arrow control of a dialog template. It shows one of three face bitmaps
// (normal, pressed, focused) inside a one-pixel black frame, sized face + 2 (22 x 22 for the
// 20 x 20 arrows; the faces and their painting are TPressButton's), and while it is held with
// the mouse or the space bar it posts WM_COMMAND (wParam the id, lParam (control window, 0)) to
// its parent on every tick of its repeat timer 991, every 100 ms: nothing at the press itself,
// nothing at the release.
//
// The dialog makes the objects before its template makes the windows. Each object waits in
// PendingSpinButtons until a window of class "CustomControl" with its id gets its first message
// (WM_CREATE); the class procedure then binds the first waiting object of that id to the window
// and hands the message on, so the object sets itself up during the window's creation.
//
//   auto up = TSpinButton::Make(&dialog, 5001, 1101, 2101, 3101);  // pending until its window exists
//   CreateWindow("CustomControl", "01", WS_CHILD | WS_VISIBLE, 0, 10, 10, 18, 19, dialogWindow, 5001, nullptr);
//   // up->HWindow is the new window, 22 x 22 at (10, 10); PendingSpinButtons() is empty again
//
// Construction fails only when class "CustomControl" cannot be registered: the object is then
// not pending and Constructed() is false; Make returns null instead. A window of the class whose
// id has no pending object stays unbound: it paints nothing and ignores input.
//
// Interaction states (Tracking, Pressed, timer), TPressButton's with the repeat timer on from
// the press to its end:
//   idle (false, false, off)      mouse press -> mouse-held, space down -> key-held
//   mouse-held (true, true, on)   pointer leaves -> mouse-out, release -> idle
//   mouse-out (true, false, on)   pointer returns -> mouse-held, release -> idle (still repeating while out)
//   key-held (false, true, on)    space up -> idle; a mouse press only repaints, the pointer's moves
//                                 change nothing
// A press cut short ends in idle with the timer off: losing the mouse capture ends a mouse press
// (WM_CAPTURECHANGED), losing the focus ends a space-bar press.

#include <memory>
#include <vector>

#include "controls/press_button.h"
#include "platform/ui/window/message_table.h"

class TSpinButton : public TPressButton {
public:
    // Face ids are picture resource numbers: 1101/2101/3101 up, 1102/2102/3102 down.
    TSpinButton(TWindow* parentDialog, int16_t id, int normalFaceId, int pressedFaceId, int focusFaceId);
    // Leaves PendingSpinButtons if the object never got its window.
    ~TSpinButton() override;

    // The constructor's result: null when it failed.
    static std::unique_ptr<TSpinButton> Make(TWindow* parentDialog, int16_t id, int normalFaceId, int pressedFaceId,
                                             int focusFaceId);
    bool Constructed() const { return WasConstructed; }

    std::string_view GetClassName() const override;
    void GetWindowClass(WindowClassAttributes& attributes) const override;

protected:
    bool Dispatch(TMessage& message) override;
    void SetupWindow() override;
    void PressBegan() override; // starts the repeat
    void PressCompleted() override; // steps once when no repeat came during the press
    void PressEnded() override; // stops it

private:
    void OnTimer(TMessage& message);

    bool WasConstructed = false;
    int RepeatsThisPress = 0; // commands the repeat timer posted since the press began

    static const MessageResponse<TSpinButton> Responses[];
};

// The objects constructed for a template whose window has not had its first message yet, in
// construction order. Not owning: an object leaves it when it is bound or destroyed.
const std::vector<TSpinButton*>& PendingSpinButtons();

// The id of the repeat timer and its period.
constexpr uint16_t SpinRepeatTimerId = 991;
constexpr uint16_t SpinRepeatMilliseconds = 100;
