/*
 * Moves values between dialog controls and their items in a transfer record. The objects keep no
 * copy of a value: getters and setters send messages or text calls to the control's window, and
 * before that window is known they return empty or 0, or do nothing. Transfer builds on them in
 * both directions.
 */
#include "platform/ui/dialog/control_object.h"

#include <algorithm>
#include <cstring>

#include "platform/core/windows_text.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_operations.h"

TControl::TControl(TWindow* parent, int16_t id)
    : TWindow(parent)
{
    Attr.Id = id;
    FromTemplate = true;
}

TStatic::TStatic(TWindow* parent, int16_t id, uint16_t textLength)
    : TControl(parent, id), TextLength(textLength)
{
}

std::string TStatic::GetText() const { return HWindow != NoWindow ? GetWindowText(HWindow) : std::string(); }

void TStatic::SetText(std::string_view text)
{
    if (HWindow != NoWindow)
        SetWindowText(HWindow, text);
}

void TStatic::Transfer(std::span<std::byte> item, TransferDirection direction)
{
    // An empty item would make the subtraction below wrap round to a huge capacity.
    if (item.empty())
        return;
    const std::size_t capacity = item.size() - 1; // room for the NUL
    if (direction == TransferDirection::SetData) {
        const char* text = reinterpret_cast<const char*>(item.data());
        // The bounded length keeps the read inside the item even when the record holds no NUL.
        SetText(std::string_view(text, strnlen(text, capacity)));
        return;
    }
    const std::string text = GetText();
    const std::string_view kept = CutWindowsText(text, capacity); // never inside a character
    // Clearing first leaves no bytes of a longer earlier text and supplies the NUL. In a 5-byte
    // item, "Z\xC3\xBCrich" becomes "Z\xC3\xBCr" and one NUL.
    std::fill(item.begin(), item.end(), std::byte{0});
    std::memcpy(item.data(), kept.data(), kept.size());
}

TEdit::TEdit(TWindow* parent, int16_t id, uint16_t textLength)
    : TStatic(parent, id, textLength)
{
}

void TEdit::Bound()
{
    // A length of 1 would send a limit of 0, which in Win32 stands for the default maximum, not
    // for no text. A length of 27 sends 26.
    if (TextLength > 1)
        SendMessage(HWindow, EM_LIMITTEXT, static_cast<WPARAM>(TextLength - 1), 0);
}

TCheckBox::TCheckBox(TWindow* parent, int16_t id)
    : TControl(parent, id)
{
}

uint16_t TCheckBox::GetCheck() const
{
    return HWindow != NoWindow ? static_cast<uint16_t>(SendMessage(HWindow, BM_GETCHECK, 0, 0)) : 0;
}

void TCheckBox::SetCheck(uint16_t check)
{
    if (HWindow != NoWindow)
        SendMessage(HWindow, BM_SETCHECK, check, 0);
}

void TCheckBox::Transfer(std::span<std::byte> item, TransferDirection direction)
{
    if (item.size() < 2)
        return;
    if (direction == TransferDirection::SetData) {
        const auto value = static_cast<uint16_t>(std::to_integer<uint16_t>(item[0]) |
                                                 (std::to_integer<uint16_t>(item[1]) << 8));
        // Any nonzero value checks the box, so the bytes 01 00 and 00 01 both send 1.
        SetCheck(value != 0 ? 1 : 0);
        return;
    }
    const uint16_t check = GetCheck();
    item[0] = static_cast<std::byte>(check & 0xFF);
    item[1] = static_cast<std::byte>(check >> 8);
}
