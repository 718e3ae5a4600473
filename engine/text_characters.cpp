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
