#pragma once
// TMessageDialog: a few lines of text and OK, on a template that names its line controls
// 1001, 1002, ...; the look all the program's dialogs share (light gray face, transparent
// texts, a raised frame 8 pixels inside the client area, centred on the screen by its client
// size).
//
//   const std::string_view lines[] = {"Meridex for Linux", "Version 2.1", "", "", "Normal Mode"};
//   ShowMessageDialog(mainWindow, AboutDialogTemplate, lines);   // 1 for OK, 2 for Cancel or no dialog

#include <cstddef>
#include <span>
#include <string_view>

#include "dialogs/dialog_look.h"
#include "platform/ui/dialog/dialog.h"
#include "platform/ui/dialog/dialog_template.h"
#include "platform/ui/window/message_table.h"

// One line of the transfer record: 80 characters and the NUL. A record holding a UTF-8 line
// (a translation) gives each line room for 80 characters of up to four bytes.
constexpr std::size_t MessageLineCharacters = 80;
constexpr std::size_t MessageLineSize = MessageLineCharacters + 1;
constexpr std::size_t Utf8MessageLineSize = 4 * MessageLineCharacters + 1;

class TMessageDialog : public TDialog {
public:
    // Makes `lineCount` static-text objects bound to 1001 .. 1000 + lineCount, each of
    // `lineSize` bytes; the record is lineCount such lines, line 1 first.
    TMessageDialog(TWindow* parent, const DialogTemplate& dialogTemplate, int16_t lineCount,
                   std::size_t lineSize = MessageLineSize);

    RECT ClientRect;  // taken at set-up; left and top 0
    RECT FrameRect;   // ClientRect inset by 8; the raised frame

protected:
    bool Dispatch(TMessage& message) override;
    void SetupWindow() override;

private:
    void OnControlColor(TMessage& message);
    void OnPaint(TMessage& message);
    void OnHelpKey(TMessage& message); // F1: the About box the contents, a notice its problems
    static const MessageResponse<TMessageDialog> Responses[];
};

// Fills a record of lines.size() lines (each cut to 80 characters, not bytes: a record with a
// UTF-8 line has lines of Utf8MessageLineSize), runs a TMessageDialog on
// the template modally and returns 1 or 2. `parent` null gives a dialog without owner.
int ShowMessageDialog(TWindow* parent, const DialogTemplate& dialogTemplate, std::span<const std::string_view> lines);

// The five-line warning about an empty custom name, owned by the dialog it is about: modal to
// it and stacked above it (an unowned warning would open under a dialog kept on top).
void ShowCustomNameWarning(TWindow* owner);
