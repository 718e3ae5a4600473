#include "controls/bit_button.h"

#include "platform/ui/window/window_operations.h"

namespace {

constexpr std::string_view BitButtonClassName = "BitButton";
constexpr int16_t ProvisionalSize = 10; // replaced by the faces' size at set-up

}

TBitButton::TBitButton(TWindow* parent, int16_t id, int16_t x, int16_t y, int normalFaceId, int pressedFaceId,
                       int focusFaceId)
    : TPressButton(parent, DisabledPress::Ignored, KeyPressOffPointer::Released)
    , NormalBitmapId(normalFaceId), PressedBitmapId(pressedFaceId), FocusBitmapId(focusFaceId)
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
};

bool TBitButton::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TPressButton::Dispatch(message);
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

void TBitButton::PressCompleted() { PostControlCommand(HWindow, Attr.Id); }
