#pragma once
// The program's single-byte texts (custom names, the window's buffers) are Windows ANSI, code
// page 1252, as the settings file has always stored them. A name written into the file by hand
// in UTF-8 is taken as the characters it means: a text that is valid UTF-8 and holds at least
// one multi-byte sequence is practically never code page 1252 text.
//
//   DecodeWindowsText("Caf\xE9")          == U"Café"    (code page 1252)
//   DecodeWindowsText("Caf\xC3\xA9")      == U"Café"    (UTF-8)
//   DecodeWindowsText("\x80 5")           == U"€ 5"
//   EncodeWindowsText(U"Café")            == "Caf\xE9"
//   EncodeWindowsText(U"Москва")          == "\xD0\x9C..."  (UTF-8: code page 1252 cannot hold it)

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character a code page 1252 byte stands for. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same value.
char32_t CodePage1252Character(unsigned char byte);

// The code page 1252 byte of a character; none for a character the code page cannot hold.
std::optional<unsigned char> CodePage1252Byte(char32_t character);

// Whether the text is valid UTF-8 with at least one multi-byte sequence.
bool IsMultiByteUtf8(std::string_view text);

// The characters of a stored text: UTF-8 when IsMultiByteUtf8, else code page 1252.
std::u32string DecodeWindowsText(std::string_view text);

// A text for storing: code page 1252 when every character fits, else UTF-8.
std::string EncodeWindowsText(std::u32string_view text);

// The characters as UTF-8, whatever code page 1252 could hold.
//   Utf8Text(U"Café") == "Caf\xC3\xA9"
std::string Utf8Text(std::u32string_view text);

// The longest start of `text` of at most `limit` bytes that ends on a character: for UTF-8 text
// (also a UTF-8 text whose last sequence an earlier cut left incomplete) never inside a
// sequence; for code page 1252 text simply `limit`.
//   CutWindowsText("Z\xC3\xBCrich", 2) == "Z"       CutWindowsText("Caf\xE9", 3) == "Caf"
std::string_view CutWindowsText(std::string_view text, std::size_t limit);

// The longest end of `text` of at most `limit` bytes that starts on a character: for UTF-8 text
// never on a sequence's continuation byte; for code page 1252 text simply the last `limit`.
//   WindowsTextEnd("Z\xC3\xBCrich", 5) == "rich"   WindowsTextEnd("Caf\xE9", 2) == "f\xE9"
std::string_view WindowsTextEnd(std::string_view text, std::size_t limit);
