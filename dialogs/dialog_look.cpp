/*
 * Gives dialogs their shared placing, colours, frame and help. CentreDialog measures the client
 * area, moves the window and returns the rectangles; the dialog keeps the frame and hands it back
 * to PaintRaisedFrame at WM_PAINT. AnswerControlColor works from the message alone. The screen and
 * the help engine come from Services() and may be null: placing then falls back to the middle of
 * the screen, and help does nothing.
 */
#include "dialogs/dialog_look.h"

#include <vector>

#include "platform/core/help_file.h"
#include "platform/core/system_services.h"
#include "platform/ui/window/application.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/dialog/dialog_colors.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

constexpr int16_t FrameInset = 8;
constexpr COLORREF FaceColor = RGB(192, 192, 192);

}

DialogFrame CentreDialog(HWND dialog)
{
    DialogFrame frame;
    GetClientRect(dialog, frame.ClientRect);
    const RECT& client = frame.ClientRect;
    // A 264 x 179 client area gives the frame {8, 8, 256, 171}.
    frame.FrameRect = {static_cast<int16_t>(client.left + FrameInset), static_cast<int16_t>(client.top + FrameInset),
                       static_cast<int16_t>(client.right - FrameInset),
                       static_cast<int16_t>(client.bottom - FrameInset)};
    RECT outer {};
    GetWindowRect(dialog, outer);
    const std::optional<POINT> over = OriginOverOwner(dialog, Width(outer), Height(outer));
    const POINT origin = over ? *over
                              : CenteredOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                               Width(client), Height(client));
    SetWindowPos(dialog, HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return frame;
}

std::optional<POINT> OriginOverOwner(HWND dialog, int16_t width, int16_t height)
{
    const ScreenMetrics* screen = Services().Screen;
    if (!screen || !screen->PlacesWindows())
        return std::nullopt;
    HWND over = GetWindowOwner(dialog);
    if (over == NoWindow && TApplication::Current())
        over = TApplication::Current()->MainWindowHandle();
    RECT owner {};
    // GetWindowRect stands last because it fills `owner`, which is used only when the tests before
    // it have passed. The comparison with `dialog` keeps a dialog that is itself the main window
    // from being centred over itself.
    if (over == NoWindow || over == dialog || !IsWindowVisible(over) || IsIconic(over) || !GetWindowRect(over, owner))
        return std::nullopt;
    const POINT centred = CentredOver(owner, width, height);
    const RECT placed {centred.x, centred.y, static_cast<int16_t>(centred.x + width),
                       static_cast<int16_t>(centred.y + height)};
    const std::vector<RECT> screens = screen->ScreenAreas();
    return KeepOnScreens(placed, screens);
}

bool AnswerControlColor(TMessage& message)
{
    HDC dc = ControlColorContext(message.WParam);
    switch (HighWord(message.LParam)) {
    case CTLCOLOR_DLG:
        break;
    case CTLCOLOR_BTN:
        // The background behind a button's text is filled with this colour, so it must match the
        // gray of the brush returned below; static texts let that brush show through instead.
        SetBkColor(dc, FaceColor);
        break;
    case CTLCOLOR_STATIC:
        SetBkMode(dc, TRANSPARENT);
        break;
    default:
        return false;
    }
    message.Result = GetStockObject(LTGRAY_BRUSH);
    return true;
}

void PaintRaisedFrame(HWND dialog, const RECT& frame)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, paint);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveTo(dc, frame.left, frame.bottom);
    LineTo(dc, frame.left, frame.top);
    LineTo(dc, frame.right, frame.top);
    // The black pass comes second, so the bottom-left corner, where both strokes start, ends up
    // black. For {8, 8, 256, 171} it runs from (8, 171) to (256, 171) and up to (256, 8).
    SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveTo(dc, frame.left, frame.bottom);
    LineTo(dc, frame.right, frame.bottom);
    LineTo(dc, frame.right, frame.top);
    SelectObject(dc, GetStockObject(NULL_PEN));
    EndPaint(dialog, paint);
}

namespace {


}

void ShowHelpTopic(HWND dialog, uint32_t context)
{
    if (HelpEngine* help = Services().Help)
        help->WinHelp(dialog, HelpFileName, HelpCommand::Context, context);
}

void ShowHelpContents(HWND window)
{
    if (HelpEngine* help = Services().Help)
        help->WinHelp(window, HelpFileName, HelpCommand::Contents, 0);
}
