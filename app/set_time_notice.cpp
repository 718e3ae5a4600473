#include "app/set_time_notice.h"

#include "app/settings_save.h"
#include "engine/text_characters.h"
#include "engine/text_language.h"

namespace {

constexpr std::string_view Ellipsis = "...";
constexpr std::size_t ReasonLineCount = 3;

// The words of `text`, split at spaces.
std::vector<std::string_view> WordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

// How the pieces of one text count and cut their characters: a code page 1252 text byte by
// byte, even where a piece of it would read as UTF-8 alone; a UTF-8 text by the columns of its
// characters, a Chinese or Japanese one taking two (a space is never inside a character, so
// each word is UTF-8 itself).
struct Characters {
    explicit Characters(std::string_view text)
        : SingleByte(CharacterCount(text) == text.size())
    {}
    std::size_t Count(std::string_view piece) const { return SingleByte ? piece.size() : ColumnCount(piece); }
    std::string_view First(std::string_view piece, std::size_t count) const
    {
        return SingleByte ? piece.substr(0, count) : FirstColumns(piece, count);
    }
    bool SingleByte;
};

// Every line the text needs, each at most `width` columns.
std::vector<std::string> AllLines(std::string_view text, std::size_t width, const Characters& characters)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineLength = 0;
    for (std::string_view word : WordsOf(text)) {
        std::size_t wordLength = characters.Count(word);
        if (!line.empty() && lineLength + 1 + wordLength > width) {
            lines.push_back(line);
            line.clear();
            lineLength = 0;
        }
        // A word too long for any line is broken where the line ends (the line is empty here),
        // between two of its characters.
        while (wordLength > width) {
            const std::string_view piece = characters.First(word, width);
            lines.emplace_back(piece);
            word.remove_prefix(piece.size());
            wordLength = characters.Count(word);
        }
        if (!line.empty()) {
            line += ' ';
            ++lineLength;
        }
        line += word;
        lineLength += wordLength;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}

std::vector<std::string> WrapNoticeText(std::string_view text, std::size_t width, std::size_t lineCount)
{
    const Characters characters(text);
    std::vector<std::string> lines = AllLines(text, width, characters);
    if (lines.size() <= lineCount)
        return lines;
    lines.resize(lineCount);
    if (lineCount == 0)
        return lines;
    // Room for " ..." after the last line's text, cut back to a word's end where there is one.
    std::string& last = lines.back();
    const std::size_t keep = width - Ellipsis.size() - 1;
    if (characters.Count(last) > keep) {
        const std::string_view kept = characters.First(last, keep);
        const std::size_t space = kept.size() < last.size() && last[kept.size()] == ' ' ? kept.size() : kept.rfind(' ');
        last.resize(space == std::string::npos || space == 0 ? kept.size() : space);
    }
    last += ' ';
    last += Ellipsis;
    return lines;
}

std::array<std::string, 5> ClockNotChangedLines(std::string_view reason, ClockLeft change)
{
    std::array<std::string, 5> lines = {MarkedText("Meridex Clock Notice"), change == ClockLeft::MayStillHappen
                                                                    ? MarkedText("The computer's clock may still change.")
                                                                    : MarkedText("The computer's clock was not changed.")};
    // The reason is one of the clock setter's sentences, looked up whole, or the system's own words.
    const std::vector<std::string> wrapped = WrapNoticeText(TextInLanguage(reason), NoticeLineWidth, ReasonLineCount);
    for (std::size_t line = 0; line < wrapped.size(); ++line)
        lines[2 + line] = wrapped[line];
    return lines;
}
