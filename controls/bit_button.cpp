/*
 * Builds a child window on TPressButton: the constructor fills the creation attributes with a
 * provisional size, set-up brings in the faces, and each completed press posts the control's id to
 * the parent.
 */
#include "controls/bit_button.h"

#include "platform/ui/window/window_operations.h"

namespace {

constexpr std::string_view BitButtonClassName = "BitButton";
constexpr int16_t ProvisionalSize = 10; // replaced by the faces' size at set-up

}

TBitButton::TBitButton(TWindow* parent, int16_t id, int16_t x, int16_t y, int normalFaceId, int pressedFaceId,
                       int focusFaceId)
    : TPressButton(parent, DisabledPress::Ignored, KeyPressOffPointer::Released, normalFaceId, pressedFaceId,
                   focusFaceId)
{
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = ProvisionalSize;
    Attr.H = ProvisionalSize;
    Attr.Title.clear();
    // WS_TABSTOP lets Tab reach the button, and WS_GROUP starts a new group at it for the arrow
    // keys.
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
}

std::string_view TBitButton::GetClassName() const { return BitButtonClassName; }

constexpr MessageResponse<TBitButton> TBitButton::Responses[] = {
    OnMessage(WM_ENABLE, &TBitButton::OnEnable),
};

bool TBitButton::Dispatch(TMessage& message)
{
    // TPressButton gets only the messages that the table here leaves unhandled.
    return DispatchResponses(*this, Responses, message) || TPressButton::Dispatch(message);
}

void TBitButton::SetupWindow()
{
    TWindow::SetupWindow();
    SetUpFaces(); // at the position given at construction
}

void TBitButton::OnEnable(TMessage&) { RepaintControl(HWindow); }

void TBitButton::PressCompleted() { PostControlCommand(HWindow, Attr.Id); }
