/*
 * Converts the text and hands it to Qt's clipboard, or drops it when there is none.
 */
#include "platform/ui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ui/windows_text_strings.h"

void QtClipboardWriter::SetClipboardText(std::string_view text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(FromWindowsText(text), QClipboard::Clipboard);
}
