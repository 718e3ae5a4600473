#include "app/set_time_notice.h"

#include "app/settings_save.h"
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

// Every line the text needs, each at most `width` characters.
std::vector<std::string> AllLines(std::string_view text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::string_view word : WordsOf(text)) {
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        // A word too long for any line is broken where the line ends (the line is empty here).
        while (word.size() > width) {
            lines.emplace_back(word.substr(0, width));
            word.remove_prefix(width);
        }
        if (!line.empty())
            line += ' ';
        line += word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}

std::vector<std::string> WrapNoticeText(std::string_view text, std::size_t width, std::size_t lineCount)
{
    std::vector<std::string> lines = AllLines(text, width);
    if (lines.size() <= lineCount)
        return lines;
    lines.resize(lineCount);
    if (lineCount == 0)
        return lines;
    // Room for " ..." after the last line's text, cut back to a word's end where there is one.
    std::string& last = lines.back();
    const std::size_t keep = width - Ellipsis.size() - 1;
    if (last.size() > keep) {
        const std::size_t space = last.rfind(' ', keep);
        last.resize(space == std::string::npos || space == 0 ? keep : space);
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
