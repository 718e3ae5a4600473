/*
 * Turns mouse, keyboard, focus and capture messages into a press that begins, may complete, and
 * ends. Two flags carry the state between the handlers: Tracking means the mouse holds the press,
 * and Pressed without Tracking means the space bar does. The handlers that begin or end a press
 * test these flags to see whose it is, change them, and only then call the hooks, so a derived
 * class's hook finds the new state. SetUpFaces has to run before the first paint, since it loads
 * the bitmaps and their size.
 */
#include "controls/press_button.h"

#include "controls/framed_face.h"
#include "platform/ui/window/window_operations.h"

TPressButton::TPressButton(TWindow* parent, DisabledPress disabledPress, KeyPressOffPointer keyPressOffPointer,
                           int normalFaceId, int pressedFaceId, int focusFaceId)
    : TWindow(parent)
    , NormalBitmapId(normalFaceId)
    , PressedBitmapId(pressedFaceId)
    , FocusBitmapId(focusFaceId)
    , DisabledPressRule(disabledPress)
    , KeyPressOffPointerRule(keyPressOffPointer)
{}

TPressButton::~TPressButton() { DeleteControlFaces(Faces); }

constexpr MessageResponse<TPressButton> TPressButton::Responses[] = {
    OnMessage(WM_MOUSEMOVE, &TPressButton::OnMouseMove),
    OnMessage(WM_LBUTTONDOWN, &TPressButton::OnLeftButtonDown),
    OnMessage(WM_LBUTTONUP, &TPressButton::OnLeftButtonUp),
    OnMessage(WM_SETFOCUS, &TPressButton::OnSetFocus),
    OnMessage(WM_KILLFOCUS, &TPressButton::OnKillFocus),
    OnMessage(WM_KEYDOWN, &TPressButton::OnKeyDown),
    OnMessage(WM_KEYUP, &TPressButton::OnKeyUp),
    OnMessage(WM_CAPTURECHANGED, &TPressButton::OnCaptureChanged),
};

bool TPressButton::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TWindow::Dispatch(message);
}

void TPressButton::SetUpFaces()
{
    Tracking = false;
    Pressed = false;
    DeleteControlFaces(Faces);
    Faces = LoadControlFaces(NormalBitmapId, PressedBitmapId, FocusBitmapId);
    // The pressed face stands for all three: Paint draws whichever face it picks with this width
    // and height. A 30 x 24 face gives a 32 x 26 window.
    const POINT size = FaceSize(Faces.Pressed);
    MoveWindow(HWindow, Attr.X, Attr.Y, static_cast<int16_t>(size.x + 2), static_cast<int16_t>(size.y + 2), false);
    BitmapWidth = size.x;
    BitmapHeight = size.y;
    ExposeAsButton(HWindow, Attr.Id, AccessibleName);
}

void TPressButton::Paint(HDC dc, bool, const RECT&)
{
    const FaceState state = Pressed ? FaceState::Pressed
                            : GetFocus() == HWindow ? FaceState::Focused
                                                    : FaceState::Normal;
    PaintFramedFace(dc, Attr.W, Attr.H, FaceFor(Faces, state), BitmapWidth, BitmapHeight);
}

void TPressButton::OnMouseMove(TMessage& message)
{
    RECT client;
    GetClientRect(HWindow, client);
    // During a captured press the pointer can be left of or above the window, so both halves are
    // read as signed: 0xFFFB is -5, outside, where unsigned it would be 65531.
    const bool inside = PtInRect(client, {LowSigned(message.LParam), HighSigned(message.LParam)});
    if (inside && Tracking && !Pressed) {
        Pressed = true;
        RepaintControl(HWindow);
    } else if (!inside && Pressed && Tracking) {
        Pressed = false;
        RepaintControl(HWindow);
    } else if (!inside && Pressed && KeyPressOffPointerRule == KeyPressOffPointer::Released) {
        CancelPress(); // a space-bar press: its release will find nothing pressed to complete
    }
}

void TPressButton::OnLeftButtonDown(TMessage&)
{
    if (DisabledPressRule == DisabledPress::Ignored && !IsWindowEnabled(HWindow))
        return;
    // Returning here keeps the space bar's press the only one: Tracking stays false, so
    // OnLeftButtonUp ignores the mouse release that follows and PressEnded is not called twice.
    if (Pressed) { // the space bar holds the control
        RepaintControl(HWindow);
        return;
    }
    if (GetFocus() != HWindow)
        SetFocus(HWindow);
    Pressed = true;
    Tracking = true;
    SetCapture(HWindow);
    PressBegan();
    RepaintControl(HWindow);
}

void TPressButton::OnLeftButtonUp(TMessage&)
{
    if (!Tracking)
        return;
    // Tracking ends before the capture goes, so our own release is not taken for a capture lost.
    Tracking = false;
    ReleaseCapture();
    if (Pressed) {
        Pressed = false;
        RepaintControl(HWindow);
        PressCompleted();
    }
    PressEnded();
}

void TPressButton::OnSetFocus(TMessage&) { RepaintControl(HWindow); }

void TPressButton::OnKillFocus(TMessage&)
{
    if (Pressed && !Tracking)
        CancelPress(); // the space bar's release will go to another window
    else
        RepaintControl(HWindow);
}

void TPressButton::OnKeyDown(TMessage& message)
{
    // An auto-repeated key-down finds the control pressed already and changes nothing.
    if (message.WParam != VK_SPACE || Pressed || Tracking)
        return;
    Pressed = true;
    RepaintControl(HWindow);
    PressBegan();
}

void TPressButton::OnKeyUp(TMessage& message)
{
    if (message.WParam != VK_SPACE || !Pressed || Tracking)
        return;
    Pressed = false;
    RepaintControl(HWindow);
    PressCompleted();
    PressEnded();
}

void TPressButton::OnCaptureChanged(TMessage&)
{
    if (Tracking)
        CancelPress(); // the release will never reach us
}

void TPressButton::CancelPress()
{
    // The capture is not released here because no caller holds it: the pointer and focus cases end
    // a space-bar press, which never took it, and OnCaptureChanged runs once it is gone. The flags
    // are cleared first so that PressEnded finds the control idle.
    Tracking = false;
    Pressed = false;
    RepaintControl(HWindow);
    PressEnded();
}
