#pragma once
// TBitButton: a push button that shows one of three face bitmaps (normal, pressed, focused)
// inside a one-pixel black frame and sizes itself to them (face + 2 pixels each way). It follows
// the mouse like a push button and the space bar while it has the focus (TPressButton), and
// reports each completed activation by posting WM_COMMAND (wParam the id, lParam (button window, 0)) to its
// parent. A disabled button ignores presses and looks like an enabled one.
//
//   TBitButton first(&clock, 201, 0, 0, 1001, 2001, 3001);   // 61 x 23 at (0, 0) once created
//
// The window is made when the parent creates its children. Its faces (59 x 21 for the bar),
// painting and interaction states are TPressButton's: a completed press posts the command, one
// cut short posts nothing. A mouse press on a disabled button is ignored, and the pointer moving
// off a space-bar press ends it unpressed, so that the space bar's release posts nothing.

#include "controls/press_button.h"
#include "platform/ui/window/message_table.h"

class TBitButton : public TPressButton {
public:
    // Face ids are picture resource numbers: 1001..1006, 2001..2006, 3001..3006 for the bar.
    TBitButton(TWindow* parent, int16_t id, int16_t x, int16_t y, int normalFaceId, int pressedFaceId,
               int focusFaceId);

    std::string_view GetClassName() const override;

protected:
    bool Dispatch(TMessage& message) override;
    void SetupWindow() override;
    void PressCompleted() override;

private:
    void OnEnable(TMessage& message);

    static const MessageResponse<TBitButton> Responses[];
};
