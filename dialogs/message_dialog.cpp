/*
 * Shows lines of text in a dialog with one static control per line. ShowMessageDialog translates
 * and cuts the lines, packs them into one record of equal slots, and sets it as the dialog's
 * transfer buffer before ExecDialog runs it. The record and the controls made by the constructor
 * must agree on line order, count and slot size.
 */
#include "dialogs/message_dialog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dialogs/dialog_look.h"
#include "engine/text_characters.h"
#include "engine/text_language.h"
#include "platform/ui/window/message_table.h"
#include "resources/dialog_templates_message.h"

namespace {

// The controls take consecutive ids from here, so the five lines of CustomNameWarning use 1001 to
// 1005.
constexpr int16_t FirstLineId = 1001;
constexpr std::string_view CustomNameWarning[] = {
    MarkedText("CUSTOM NAME WARNING:  Meridex"),
    MarkedText("cannot accept a blank or empty custom"),
    MarkedText("location name field.  Please enter a"),
    MarkedText("valid custom name string or disable"),
    MarkedText("the custom location name feature."),
};

}

const MessageResponse<TMessageDialog> TMessageDialog::Responses[] = {
    OnMessage(WM_CTLCOLOR, &TMessageDialog::OnControlColor),
    OnMessage(WM_PAINT, &TMessageDialog::OnPaint),
    OnMessage(WM_HELP, &TMessageDialog::OnHelpKey),
};

TMessageDialog::TMessageDialog(TWindow* parent, const DialogTemplate& dialogTemplate, int16_t lineCount,
                               std::size_t lineSize)
    : TDialog(parent, dialogTemplate)
{
    for (int16_t line = 0; line < lineCount; ++line)
        MakeControl<TStatic>(static_cast<int16_t>(FirstLineId + line), static_cast<uint16_t>(lineSize));
}

bool TMessageDialog::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TDialog::Dispatch(message);
}

void TMessageDialog::SetupWindow()
{
    TDialog::SetupWindow();
    const DialogFrame frame = CentreDialog(HWindow);
    ClientRect = frame.ClientRect;
    FrameRect = frame.FrameRect;
}

void TMessageDialog::OnControlColor(TMessage& message)
{
    if (!AnswerControlColor(message))
        DefWndProc(message);
}

void TMessageDialog::OnPaint(TMessage&) { PaintRaisedFrame(HWindow, FrameRect); }

int ShowMessageDialog(TWindow* parent, const DialogTemplate& dialogTemplate, std::span<const std::string_view> lines)
{
    // A line is shown in the user's language: an English text the catalogue has is looked up
    // whole; one made in the user's language already is not in it and stays as it is.
    std::vector<std::string_view> shown;
    for (const std::string_view line : lines)
        shown.push_back(FirstCharacters(TextInLanguage(line), MessageLineCharacters));
    // A line with more bytes than characters holds multi-byte UTF-8: "Zürich" is 6 characters in 7
    // bytes. One such line moves all of them to the UTF-8 slot size, since the controls share one
    // size.
    const bool utf8 = std::ranges::any_of(shown, [](std::string_view line) { return CharacterCount(line) != line.size(); });
    const std::size_t lineSize = utf8 ? Utf8MessageLineSize : MessageLineSize;
    std::vector<std::byte> record(lines.size() * lineSize, std::byte{0});
    // memcpy brings no terminating zero; the zero-filled record supplies it, as long as a line is
    // shorter than its slot. The third line starts at 2 * lineSize.
    for (std::size_t line = 0; line < shown.size(); ++line)
        std::memcpy(record.data() + line * lineSize, shown[line].data(), shown[line].size());
    auto dialog = std::make_unique<TMessageDialog>(parent, dialogTemplate, static_cast<int16_t>(lines.size()), lineSize);
    dialog->TransferBuffer = record;
    return ExecDialog(std::move(dialog));
}

void ShowCustomNameWarning(TWindow* owner) { ShowMessageDialog(owner, MessageDialogTemplate, CustomNameWarning); }

void TMessageDialog::OnHelpKey(TMessage&)
{
    // The template is recognised by its address, so a copy of AboutDialogTemplate would open the
    // message topic, not the contents.
    if (&Template() == &AboutDialogTemplate)
        ShowHelpContents(HWindow);
    else
        ShowHelpTopic(HWindow, MessageHelpContext);
}
