#include "engine/row_name_fit.h"

#include "engine/text_characters.h"

namespace {

constexpr std::string_view Ellipsis = "...";

// The text before its last blank, without the commas and blanks it ends in; empty when it
// has no blank.
std::string_view WithoutLastWord(std::string_view text)
{
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos)
        return {};
    text = text.substr(0, blank);
    while (!text.empty() && (text.back() == ' ' || text.back() == ','))
        text.remove_suffix(1);
    return text;
}

}

std::string FittedRowName(std::string_view name, const std::function<bool(std::string_view)>& fits)
{
    if (fits(name))
        return std::string(name);
    for (std::string_view words = WithoutLastWord(name); !words.empty(); words = WithoutLastWord(words)) {
        std::string shown = std::string(words) + std::string(Ellipsis);
        if (fits(shown))
            return shown;
    }
    // One word too long for the box: as many of its letters as fit, a byte each in a code page
    // 1252 name, a whole character at a time in a UTF-8 one.
    const bool singleByte = CharacterCount(name) == name.size();
    std::string_view word = name.substr(0, name.find(' '));
    while (!word.empty()) {
        word = singleByte ? word.substr(0, word.size() - 1) : FirstCharacters(word, CharacterCount(word) - 1);
        std::string shown = std::string(word) + std::string(Ellipsis);
        if (fits(shown))
            return shown;
    }
    return std::string(Ellipsis);
}
