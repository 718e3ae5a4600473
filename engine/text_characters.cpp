#include "engine/text_characters.h"

#include <optional>

namespace {

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte no sequence starts with.
constexpr std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The length of the valid sequence at `at`, 0 when there is none there (overlong forms,
// surrogates and values past U+10FFFF are none).
std::size_t ValidSequenceAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if (!IsContinuation(static_cast<unsigned char>(text[at + k])))
            return 0;
    if (length >= 3) {
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90)
            || (lead == 0xF4 && second > 0x8F))
            return 0;
    }
    return length;
}

// Where a last sequence that a cut left incomplete starts; text.size() when there is none.
std::size_t IncompleteTail(std::string_view text)
{
    std::size_t start = text.size();
    for (int back = 0; back < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(text[start - 1])); ++back)
        --start;
    if (start == 0)
        return text.size();
    const std::size_t wanted = SequenceLength(static_cast<unsigned char>(text[start - 1]));
    return wanted > text.size() - (start - 1) ? start - 1 : text.size();
}

// The bytes of `text` that hold whole UTF-8 characters, when it is UTF-8; none when it is
// code page 1252.
std::optional<std::string_view> Utf8Part(std::string_view text)
{
    const std::string_view whole = text.substr(0, IncompleteTail(text));
    bool multiByte = false;
    for (std::size_t at = 0; at < whole.size();) {
        const std::size_t length = ValidSequenceAt(whole, at);
        if (length == 0)
            return std::nullopt;
        multiByte = multiByte || length > 1;
        at += length;
    }
    return multiByte ? std::optional(whole) : std::nullopt;
}

struct CodeRange {
    char32_t First;
    char32_t Last;
};

// The wide characters: hangul jamo, the CJK radicals, punctuation, kana and compatibility
// forms, the ideographs and their extensions, Yi, hangul syllables, the compatibility
// ideographs, the vertical and small forms, the full-width forms.
constexpr CodeRange WideRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
};

char32_t CodeAt(std::string_view text, std::size_t at, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + k])); };
    if (length == 1)
        return byte(0);
    char32_t code = byte(0) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (byte(k) & 0x3F);
    return code;
}

std::size_t ColumnsOf(char32_t code)
{
    for (const CodeRange& range : WideRanges)
        if (code >= range.First && code <= range.Last)
            return 2;
    return 1;
}

}

std::size_t ColumnCount(std::string_view text)
{
    const std::optional<std::string_view> utf8 = Utf8Part(text);
    if (!utf8)
        return text.size();
    std::size_t columns = 0;
    for (std::size_t at = 0; at < utf8->size();) {
        const std::size_t length = ValidSequenceAt(*utf8, at);
        columns += ColumnsOf(CodeAt(*utf8, at, length));
        at += length;
    }
    return columns;
}

std::string_view FirstColumns(std::string_view text, std::size_t columns)
{
    const std::optional<std::string_view> utf8 = Utf8Part(text);
    if (!utf8)
        return text.substr(0, columns);
    std::size_t end = 0;
    for (std::size_t taken = 0; end < utf8->size();) {
        const std::size_t length = ValidSequenceAt(*utf8, end);
        const std::size_t wide = ColumnsOf(CodeAt(*utf8, end, length));
        if (taken + wide > columns && !(taken == 0 && columns > 0))
            break;
        taken += wide;
        end += length;
    }
    return utf8->substr(0, end);
}

std::size_t CharacterCount(std::string_view text)
{
    const std::optional<std::string_view> utf8 = Utf8Part(text);
    if (!utf8)
        return text.size();
    std::size_t count = 0;
    for (const char byte : *utf8)
        count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    const std::optional<std::string_view> utf8 = Utf8Part(text);
    if (!utf8)
        return text.substr(0, count);
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < count && end < utf8->size(); ++taken)
        end += ValidSequenceAt(*utf8, end);
    return utf8->substr(0, end);
}

std::string_view LastCharacters(std::string_view text, std::size_t count)
{
    const std::optional<std::string_view> utf8 = Utf8Part(text);
    if (!utf8)
        return text.substr(text.size() > count ? text.size() - count : 0);
    std::size_t start = utf8->size();
    for (std::size_t taken = 0; taken < count && start > 0; ++taken) {
        --start;
        while (start > 0 && IsContinuation(static_cast<unsigned char>((*utf8)[start])))
            --start;
    }
    return utf8->substr(start);
}
