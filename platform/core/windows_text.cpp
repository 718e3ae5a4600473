/*
 * Converts text between bytes and Unicode characters, choosing per text between UTF-8 and code
 * page 1252. ReadSequence is the one strict UTF-8 reader; IsMultiByteUtf8 runs it over a whole
 * text, and its verdict steers decoding and both cutting functions. Encoding goes the other way:
 * one byte per character until one does not fit, then UTF-8 for the whole text. The cutting
 * functions return views into the caller's bytes, so those must outlive the result.
 */
#include "platform/core/windows_text.h"

#include <array>

namespace {

// Bytes 0x80..0x9F; the others are the Latin-1 characters of the same value.
constexpr std::array<char32_t, 32> HighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021', // 0x80
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F', // 0x88
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014', // 0x90
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178', // 0x98
};

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence starting at `text[at]` and its character; length 0 when the
// bytes there are no valid sequence (overlong forms, surrogates and values past U+10FFFF are not).
struct Sequence {
    std::size_t Length = 0;
    char32_t Character = 0;
};

// Needs `at` inside the text. The lead byte gives the length and the top bits of the character;
// each continuation byte then adds six bits.
Sequence ReadSequence(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {1, lead};
    std::size_t length = 0;
    char32_t character = 0;
    // The least character that needs this length; anything below it is an overlong form.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07, smallest = 0x10000;
    } else {
        // A continuation byte in lead position, or 0xF8 and above.
        return {};
    }
    // Checked before the loop, which reads up to `length` - 1 bytes past the lead.
    if (at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(next))
            return {};
        character = (character << 6) | (next & 0x3F);
    }
    // The bytes C0 80 decode to 0, below the 0x80 a two-byte form must reach, so they are refused
    // here.
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return {};
    return {length, character};
}

// Splits the character into six-bit groups, highest first: U+20AC gives 0xE0 | 2, 0x80 | 0x02,
// 0x80 | 0x2C, that is E2 82 AC.
void AppendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// Where a trailing sequence that an earlier cut left incomplete starts; text.size() when none.
std::size_t IncompleteTail(std::string_view text)
{
    // Steps back over at most three continuation bytes, the most a sequence can have, to reach its
    // lead.
    std::size_t start = text.size();
    for (std::size_t back = 0; back < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(text[start - 1])); ++back)
        --start;
    if (start == 0)
        return text.size();
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    // Zero for a byte that leads no multi-byte sequence, so such an end never counts as
    // incomplete. For "Z\xC3" two bytes are wanted and one is there, so the result is 1.
    const std::size_t wanted = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    const std::size_t have = text.size() - (start - 1);
    return wanted > have ? start - 1 : text.size();
}

}

char32_t CodePage1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char32_t{byte};
}

std::optional<unsigned char> CodePage1252Byte(char32_t character)
{
    // U+0080 to U+009F are left to the table search: U+0081 is found there and gives 0x81, while
    // U+0080 is not and gives none.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// One invalid sequence settles the answer as false; empty and pure ASCII texts are false too, as
// they read the same either way.
bool IsMultiByteUtf8(std::string_view text)
{
    bool multiByte = false;
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = ReadSequence(text, at);
        if (sequence.Length == 0)
            return false;
        multiByte = multiByte || sequence.Length > 1;
        at += sequence.Length;
    }
    return multiByte;
}

std::u32string DecodeWindowsText(std::string_view text)
{
    std::u32string characters;
    if (IsMultiByteUtf8(text)) {
        // The check above has read the same bytes, so no length here is 0 and the loop always
        // advances.
        for (std::size_t at = 0; at < text.size();) {
            const Sequence sequence = ReadSequence(text, at);
            characters += sequence.Character;
            at += sequence.Length;
        }
        return characters;
    }
    for (char byte : text)
        characters += CodePage1252Character(static_cast<unsigned char>(byte));
    return characters;
}

std::string EncodeWindowsText(std::u32string_view text)
{
    std::string bytes;
    for (char32_t character : text) {
        const std::optional<unsigned char> byte = CodePage1252Byte(character);
        // Drops the bytes gathered so far: a stored text is wholly in one encoding, since decoding
        // judges it as a whole.
        if (!byte)
            return Utf8Text(text);
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

std::string Utf8Text(std::u32string_view text)
{
    std::string bytes;
    for (char32_t character : text)
        AppendUtf8(bytes, character);
    return bytes;
}

std::string_view CutWindowsText(std::string_view text, std::size_t limit)
{
    const std::string_view whole = text.substr(0, IncompleteTail(text));
    // Cuts `text`, not `whole`: the last byte of "Caf\xE9" looks like an unfinished three-byte
    // lead, yet in code page 1252 it is a character to keep.
    if (!IsMultiByteUtf8(whole))
        return text.substr(0, limit);
    std::size_t end = 0;
    while (end < whole.size()) {
        const std::size_t length = ReadSequence(whole, end).Length;
        if (end + length > limit)
            break;
        end += length;
    }
    return whole.substr(0, end);
}

std::string_view WindowsTextEnd(std::string_view text, std::size_t limit)
{
    // With "Z\xC3\xBCrich" and a limit of 6 the start is 1, a lead byte, and stays; with 5 it is
    // 2, a continuation byte, and moves on to 3.
    std::size_t start = text.size() > limit ? text.size() - limit : 0;
    if (IsMultiByteUtf8(text))
        while (start < text.size() && IsContinuation(static_cast<unsigned char>(text[start])))
            ++start;
    return text.substr(start);
}
