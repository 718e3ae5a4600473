#pragma once
// The program's single-byte texts (platform/core/windows_text.h) as Qt's strings and back.
//
//   FromWindowsText("\x93Hi\x94") == QString("“Hi”");   ToWindowsText(QString("“Hi”")) == "\x93Hi\x94"

#include <QString>

#include <string>
#include <string_view>

QString FromWindowsText(std::string_view text);
std::string ToWindowsText(const QString& text);
// Whether code page 1252 holds every character of the text.
bool FitsCodePage1252(const QString& text);
