#include "engine/text_language.h"

namespace {

// The characters code page 1252 gives the bytes 0x80 to 0x9F (the five it leaves undefined
// stand for the control characters of the same value); from 0xA0 it is Latin-1. The engine's
// names are code page 1252 and a translation is UTF-8, so a text made of both is made UTF-8.
constexpr char16_t CodePage1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Whether the text is valid UTF-8 holding at least one multi-byte sequence.
bool IsMultiByteUtf8Text(std::string_view text)
{
    bool multiByte = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || lead == 0xC0 || lead == 0xC1 || lead > 0xF4 || at + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
                return false;
        multiByte = multiByte || length > 1;
        at += length;
    }
    return multiByte;
}

void AppendUtf8(std::string& text, char32_t character)
{
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// A piece as UTF-8: as it is when it is UTF-8 already (or plain ASCII), else from code page 1252.
void AppendAsUtf8(std::string& text, std::string_view piece)
{
    if (IsMultiByteUtf8Text(piece)) {
        text += piece;
        return;
    }
    for (const char c : piece) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? CodePage1252High[byte - 0x80] : byte);
    }
}

TextLookup& InstalledLookup()
{
    static TextLookup lookup = nullptr;
    return lookup;
}

}

void SetTextLookup(TextLookup lookup) { InstalledLookup() = lookup; }

TextLookup CurrentTextLookup() { return InstalledLookup(); }

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    // One piece in UTF-8 makes the whole text UTF-8; otherwise every byte stays as it is.
    bool utf8 = IsMultiByteUtf8Text(format);
    for (const std::string_view argument : arguments)
        utf8 = utf8 || IsMultiByteUtf8Text(argument);
    const auto append = [utf8](std::string& text, std::string_view piece) {
        if (utf8)
            AppendAsUtf8(text, piece);
        else
            text += piece;
    };
    std::string text;
    text.reserve(format.size() + 32);
    std::size_t plain = 0; // the start of the format's text not yet appended
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '{' || at + 2 >= format.size() || format[at + 2] != '}' || format[at + 1] < '0' || format[at + 1] > '9')
            continue;
        const auto index = static_cast<std::size_t>(format[at + 1] - '0');
        if (index >= arguments.size())
            continue;
        append(text, format.substr(plain, at - plain));
        append(text, *(arguments.begin() + index));
        at += 2;
        plain = at + 1;
    }
    append(text, format.substr(plain));
    return text;
}

std::string_view TextInLanguage(std::string_view english)
{
    const TextLookup lookup = InstalledLookup();
    return lookup == nullptr ? english : lookup(english);
}

std::string FormatInLanguage(std::string_view english, std::initializer_list<std::string_view> arguments)
{
    return FormatText(TextInLanguage(english), arguments);
}
