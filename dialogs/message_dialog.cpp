#include "dialogs/message_dialog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ui/dialog_colors.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/message_table.h"
#include "platform/ui/painting.h"
#include "platform/ui/window_operations.h"
#include "resources/dialog_templates_message.h"

namespace {

constexpr int16_t FirstLineId = 1001;
constexpr int16_t FrameInset = 8;
constexpr COLORREF FaceColor = RGB(192, 192, 192);

constexpr std::string_view CustomNameWarning[] = {
    "CUSTOM NAME WARNING:  Meridex",
    "cannot accept a blank or empty custom",
    "location name field.  Please enter a",
    "valid custom name string or disable",
    "the custom location name feature.",
};

}

const MessageResponse<TMessageDialog> TMessageDialog::Responses[] = {
    OnMessage(WM_CTLCOLOR, &TMessageDialog::OnControlColor),
    OnMessage(WM_PAINT, &TMessageDialog::OnPaint),
};

TMessageDialog::TMessageDialog(TWindow* parent, std::string_view templateName, int16_t lineCount)
    : TDialog(parent, templateName)
{
    RegisterMessageDialogTemplates();
    for (int16_t line = 0; line < lineCount; ++line)
        MakeControl<TStatic>(static_cast<int16_t>(FirstLineId + line), static_cast<uint16_t>(MessageLineSize));
}

bool TMessageDialog::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TDialog::Dispatch(message);
}

void TMessageDialog::SetupWindow()
{
    TDialog::SetupWindow();
    GetClientRect(HWindow, ClientRect);
    FrameRect = {static_cast<int16_t>(ClientRect.left + FrameInset), static_cast<int16_t>(ClientRect.top + FrameInset),
                 static_cast<int16_t>(ClientRect.right - FrameInset),
                 static_cast<int16_t>(ClientRect.bottom - FrameInset)};
    const POINT origin = CenteredOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                        Width(ClientRect), Height(ClientRect));
    SetWindowPos(HWindow, HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void TMessageDialog::OnControlColor(TMessage& message)
{
    HDC dc = ControlColorContext(message.WParam);
    switch (HighWord(message.LParam)) {
    case CTLCOLOR_DLG:
        break;
    case CTLCOLOR_BTN:
        SetBkColor(dc, FaceColor);
        break;
    case CTLCOLOR_STATIC:
        SetBkMode(dc, TRANSPARENT);
        break;
    default:
        DefWndProc(message);
        return;
    }
    message.Result = GetStockObject(LTGRAY_BRUSH);
}

void TMessageDialog::OnPaint(TMessage&)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(HWindow, paint);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveTo(dc, FrameRect.left, FrameRect.bottom);
    LineTo(dc, FrameRect.left, FrameRect.top);
    LineTo(dc, FrameRect.right, FrameRect.top);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveTo(dc, FrameRect.left, FrameRect.bottom);
    LineTo(dc, FrameRect.right, FrameRect.bottom);
    LineTo(dc, FrameRect.right, FrameRect.top);
    SelectObject(dc, GetStockObject(NULL_PEN));
    EndPaint(HWindow, paint);
}

int ShowMessageDialog(TWindow* parent, std::string_view templateName, std::span<const std::string_view> lines)
{
    std::vector<std::byte> record(lines.size() * MessageLineSize, std::byte{0});
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::size_t length = std::min(lines[line].size(), MessageLineSize - 1);
        std::memcpy(record.data() + line * MessageLineSize, lines[line].data(), length);
    }
    auto dialog = std::make_unique<TMessageDialog>(parent, templateName, static_cast<int16_t>(lines.size()));
    dialog->TransferBuffer = record;
    return ExecDialog(std::move(dialog));
}

void ShowCustomNameWarning() { ShowMessageDialog(nullptr, "DIALOG_MESSAGE_EX", CustomNameWarning); }
