/*
 * Converts the program's single-byte texts to Qt's strings and back by way of UTF-32, where a
 * character beyond 16 bits is still one element.
 */
#include "platform/ui/gdi/internal/windows_text_strings.h"

#include "platform/core/windows_text.h"

QString FromWindowsText(std::string_view text) { return QString::fromStdU32String(DecodeWindowsText(text)); }

std::string ToWindowsText(const QString& text) { return EncodeWindowsText(text.toStdU32String()); }

bool FitsCodePage1252(const QString& text)
{
    for (char32_t character : text.toStdU32String())
        if (!CodePage1252Byte(character))
            return false;
    return true;
}
