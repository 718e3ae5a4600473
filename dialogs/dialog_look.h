#pragma once
// The look every dialog of the program shares: a light gray face, light gray text backgrounds
// for buttons, check boxes, radio buttons and group boxes, transparent static texts, a raised
// white-and-black frame 8 pixels inside the client area, and a place in the middle of the
// window it belongs to. A dialog class takes these in its set-up, its WM_CTLCOLOR and its
// WM_PAINT.
//
//   void TMyDialog::SetupWindow() { TDialog::SetupWindow(); Look = CentreDialog(HWindow); }
//   void TMyDialog::OnControlColor(TMessage& m) { if (!AnswerControlColor(m)) DefWndProc(m); }
//   void TMyDialog::OnPaint(TMessage&) { PaintRaisedFrame(HWindow, Look.FrameRect); }

#include <cstdint>
#include <optional>

#include "platform/ui/window/window_types.h"

// Where the dialog goes: its top-left corner at half the screen less half the client size,
// each division dropping the remainder. CenteredOrigin(1024, 768, 264, 179) == {380, 295}.
constexpr POINT CenteredOrigin(int16_t screenWidth, int16_t screenHeight, int16_t clientWidth, int16_t clientHeight)
{
    return {static_cast<int16_t>(screenWidth / 2 - clientWidth / 2),
            static_cast<int16_t>(screenHeight / 2 - clientHeight / 2)};
}
static_assert(CenteredOrigin(1024, 768, 264, 179) == POINT{380, 295});

struct DialogFrame {
    RECT ClientRect; // left and top 0
    RECT FrameRect;  // ClientRect inset by 8 on every side
};

// Takes the dialog's client rectangle and frame, and moves the dialog (not resized, z-order
// kept) to the middle of its owner (the main window when it has none), wholly on the screen
// (OriginOverOwner); where that cannot be (no owner shown, windows placed by the display
// server), to CenteredOrigin of the screen and its client size.
DialogFrame CentreDialog(HWND dialog);

// The top-left corner that centres a dialog of outer size `width` x `height` over its
// owner's outer rectangle (the main window's, when it has no owner), moved wholly onto the
// screen the result overlaps most. Nothing when the owner is not shown, is minimised, lies on no
// screen, or the display server places windows itself.
//   owner at {41, 320, 404, 571}, a 270 x 220 dialog on a 1024 x 768 screen: {87, 335}
std::optional<POINT> OriginOverOwner(HWND dialog, int16_t width, int16_t height);

// Answers WM_CTLCOLOR for the dialog's face, its buttons and its static texts with the light
// gray brush; false for every other kind (edit fields, lists ...), which keep the defaults
// through the dialog's default processing.
bool AnswerControlColor(TMessage& message);

// The help topics of the program's windows, by context number in MERDX21.HLP.
constexpr uint32_t MessageHelpContext = 60;        // notices and warnings: "When something goes wrong"
constexpr uint32_t LocationHelpContext = 20;       // the location selection dialog
constexpr uint32_t SetTimeHelpContext = 40;        // setting the computer's clock
constexpr uint32_t PlanTimeHelpContext = 45;       // the Plan a Time dialog
constexpr uint32_t ConfigurationHelpContext = 101; // the configuration dialog
// Opens the help topic with that context number for the dialog (WM_HELP, the HELP button);
// without a help engine nothing happens.
void ShowHelpTopic(HWND dialog, uint32_t context);
// Opens the help file's contents for the window.
void ShowHelpContents(HWND window);

// WM_PAINT: white left and top edges, black bottom and right edges on `frame`.
void PaintRaisedFrame(HWND dialog, const RECT& frame);
