/*
 * Sends text to the desktop's ordinary clipboard, not the mouse selection; without a clipboard
 * object nothing happens.
 */
#include "platform/ui/services/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ui/gdi/internal/windows_text_strings.h"

void QtClipboardWriter::SetClipboardText(std::string_view text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(FromWindowsText(text), QClipboard::Clipboard);
}
