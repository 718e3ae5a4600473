#include "controls/bit_button.h"

#include "platform/ui/window_operations.h"

namespace {

constexpr std::string_view BitButtonClassName = "BitButton";
constexpr int16_t ProvisionalSize = 10; // replaced by the faces' size at set-up

}

TBitButton::TBitButton(TWindow* parent, int16_t id, int16_t x, int16_t y, int normalFaceId, int pressedFaceId,
                       int focusFaceId)
    : TWindow(parent), NormalBitmapId(normalFaceId), PressedBitmapId(pressedFaceId), FocusBitmapId(focusFaceId)
{
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = ProvisionalSize;
    Attr.H = ProvisionalSize;
    Attr.Title.clear();
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
}

TBitButton::~TBitButton() { DeleteControlFaces(Faces); }

std::string_view TBitButton::GetClassName() const { return BitButtonClassName; }

constexpr MessageResponse<TBitButton> TBitButton::Responses[] = {
    OnMessage(WM_ENABLE, &TBitButton::OnEnable),
    OnMessage(WM_MOUSEMOVE, &TBitButton::OnMouseMove),
    OnMessage(WM_LBUTTONDOWN, &TBitButton::OnLeftButtonDown),
    OnMessage(WM_LBUTTONUP, &TBitButton::OnLeftButtonUp),
    OnMessage(WM_SETFOCUS, &TBitButton::OnSetFocus),
    OnMessage(WM_KILLFOCUS, &TBitButton::OnKillFocus),
    OnMessage(WM_KEYDOWN, &TBitButton::OnKeyDown),
    OnMessage(WM_KEYUP, &TBitButton::OnKeyUp),
    OnMessage(WM_CAPTURECHANGED, &TBitButton::OnCaptureChanged),
};

bool TBitButton::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TWindow::Dispatch(message);
}

void TBitButton::SetupWindow()
{
    TWindow::SetupWindow();
    Tracking = false;
    Pressed = false;
    DeleteControlFaces(Faces); // a window made again after a destroy loads afresh
    Faces = LoadControlFaces(NormalBitmapId, PressedBitmapId, FocusBitmapId);
    const POINT size = FaceSize(Faces.Pressed);
    // WM_SIZE records the new size in Attr, which painting uses.
    MoveWindow(HWindow, Attr.X, Attr.Y, static_cast<int16_t>(size.x + 2), static_cast<int16_t>(size.y + 2), false);
    BitmapWidth = size.x;
    BitmapHeight = size.y;
    ExposeAsButton(HWindow, Attr.Id, AccessibleName);
}

void TBitButton::Paint(HDC dc, bool, const RECT&)
{
    const FaceState state = Pressed ? FaceState::Pressed
                            : GetFocus() == HWindow ? FaceState::Focused
                                                    : FaceState::Normal;
    PaintFramedFace(dc, Attr.W, Attr.H, FaceFor(Faces, state), BitmapWidth, BitmapHeight);
}

void TBitButton::OnEnable(TMessage&) { RepaintControl(HWindow); }

void TBitButton::OnMouseMove(TMessage& message)
{
    RECT client;
    GetClientRect(HWindow, client);
    const bool inside = PtInRect(client, {LowSigned(message.LParam), HighSigned(message.LParam)});
    if (inside && Tracking && !Pressed) {
        Pressed = true;
        RepaintControl(HWindow);
    } else if (!inside && Pressed) {
        Pressed = false;
        RepaintControl(HWindow);
    }
}

void TBitButton::OnLeftButtonDown(TMessage&)
{
    if (!IsWindowEnabled(HWindow))
        return;
    if (Pressed) { // the space bar holds the button
        RepaintControl(HWindow);
        return;
    }
    if (GetFocus() != HWindow)
        SetFocus(HWindow);
    Pressed = true;
    Tracking = true;
    SetCapture(HWindow);
    RepaintControl(HWindow);
}

void TBitButton::OnLeftButtonUp(TMessage&)
{
    if (!Tracking)
        return;
    // Tracking ends before the capture goes, so our own release is not taken for a capture lost.
    Tracking = false;
    ReleaseCapture();
    if (Pressed) {
        Pressed = false;
        RepaintControl(HWindow);
        PostControlCommand(HWindow, Attr.Id);
    }
}

void TBitButton::OnSetFocus(TMessage&) { RepaintControl(HWindow); }

void TBitButton::OnKillFocus(TMessage&)
{
    if (Pressed && !Tracking)
        CancelPress(); // the space bar's release will go to another window
    else
        RepaintControl(HWindow);
}

void TBitButton::OnKeyDown(TMessage& message)
{
    if (message.WParam != VK_SPACE || Pressed || Tracking)
        return;
    Pressed = true;
    RepaintControl(HWindow);
}

void TBitButton::OnKeyUp(TMessage& message)
{
    if (message.WParam != VK_SPACE || !Pressed || Tracking)
        return;
    Pressed = false;
    RepaintControl(HWindow);
    PostControlCommand(HWindow, Attr.Id);
}

void TBitButton::OnCaptureChanged(TMessage&)
{
    if (Tracking)
        CancelPress(); // the release will never reach us
}

void TBitButton::CancelPress()
{
    Tracking = false;
    Pressed = false;
    RepaintControl(HWindow);
}
