#include "platform/core/help_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

constexpr std::string_view Magic = "MERIDEX HELP 1";
constexpr std::string_view TitleDirective = "@title ";
constexpr std::string_view TopicDirective = "@topic ";
constexpr std::string_view HeadingMark = "## ";
constexpr std::string_view ListMark = "- ";
constexpr std::string_view QuoteMark = ">";
constexpr std::string_view LinkOpen = "[[";
constexpr std::string_view LinkClose = "]]";

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsValidId(std::string_view id)
{
    if (id.empty() || id.front() < 'a' || id.front() > 'z')
        return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::optional<uint32_t> ParseContext(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

struct PendingLink {
    std::string Target;
    int Line = 0;
};

class Parser {
public:
    explicit Parser(std::string_view text)
        : Lines(SplitLines(text))
    {
    }

    HelpFileResult Run()
    {
        if (std::all_of(Lines.begin(), Lines.end(), IsBlank))
            return Fail(HelpFileProblem::Empty, 0, "the file is empty");
        if (Lines[0] != Magic)
            return Fail(1, "the first line is not \"" + std::string(Magic) + "\"");
        if (Lines.size() < 2 || !Lines[1].starts_with(TitleDirective) || IsBlank(Lines[1].substr(TitleDirective.size())))
            return Fail(2, "the second line is not \"@title\" with the help's title");
        File.Title = std::string(Trim(Lines[1].substr(TitleDirective.size())));

        for (std::size_t index = 2; index < Lines.size() && !Failed; ++index)
            TakeLine(static_cast<int>(index) + 1, Lines[index]);
        if (!Failed)
            EndBlock();
        if (Failed)
            return Result();
        if (File.Topics.empty())
            return Fail(static_cast<int>(Lines.size()), "the file has no topics");
        for (const PendingLink& link : Links) {
            if (!File.FindTopic(link.Target))
                return Fail(link.Line, "link to unknown topic \"" + link.Target + "\"");
        }
        return Result();
    }

private:
    void TakeLine(int number, std::string_view line)
    {
        if (line.starts_with(TopicDirective)) {
            StartTopic(number, line.substr(TopicDirective.size()));
            return;
        }
        if (line.starts_with("@")) {
            Fail(number, "unknown directive \"" + std::string(line.substr(0, line.find(' '))) + "\"");
            return;
        }
        if (IsBlank(line)) {
            EndBlock();
            return;
        }
        if (File.Topics.empty()) {
            Fail(number, "text before the first \"@topic\"");
            return;
        }
        if (line.starts_with(HeadingMark)) {
            StartBlock(HelpBlockKind::Heading, number, line.substr(HeadingMark.size()));
            EndBlock();
        } else if (line.starts_with(ListMark)) {
            StartBlock(HelpBlockKind::ListItem, number, line.substr(ListMark.size()));
        } else if (line.starts_with(QuoteMark)) {
            std::string_view quoted = line.substr(QuoteMark.size());
            if (quoted.starts_with(' '))
                quoted.remove_prefix(1);
            StartBlock(HelpBlockKind::QuoteLine, number, quoted);
            EndBlock();
        } else if (Open && Open->Kind == HelpBlockKind::ListItem && IsSpace(line.front())) {
            ContinueBlock(line);
        } else if (Open && Open->Kind == HelpBlockKind::Paragraph) {
            ContinueBlock(line);
        } else {
            StartBlock(HelpBlockKind::Paragraph, number, line);
        }
    }

    void StartTopic(int number, std::string_view rest)
    {
        EndBlock();
        const std::size_t contextEnd = rest.find(' ');
        const std::optional<uint32_t> context = ParseContext(rest.substr(0, contextEnd));
        if (!context || contextEnd == std::string_view::npos) {
            Fail(number, "\"@topic\" needs a context number from 1 to 4294967295, an id and a title");
            return;
        }
        rest.remove_prefix(contextEnd + 1);
        const std::size_t idEnd = rest.find(' ');
        const std::string_view id = rest.substr(0, idEnd);
        const std::string_view title = idEnd == std::string_view::npos ? std::string_view() : Trim(rest.substr(idEnd + 1));
        if (!IsValidId(id)) {
            Fail(number, std::string("\"").append(id) + "\" is no topic id (lower-case letters, digits and \"-\")");
            return;
        }
        if (title.empty()) {
            Fail(number, "topic \"" + std::string(id) + "\" has no title");
            return;
        }
        if (File.FindContext(*context)) {
            Fail(number, "duplicate context number " + std::to_string(*context));
            return;
        }
        if (File.FindTopic(id)) {
            Fail(number, "duplicate topic id \"" + std::string(id) + "\"");
            return;
        }
        File.Topics.push_back(HelpTopic { *context, std::string(id), std::string(title), {} });
    }

    void StartBlock(HelpBlockKind kind, int number, std::string_view text)
    {
        EndBlock();
        Open = HelpBlock { kind, {} };
        OpenText = std::string(Trim(text));
        OpenLine = number;
    }

    void ContinueBlock(std::string_view text)
    {
        OpenText += ' ';
        OpenText += Trim(text);
    }

    // Turns the text gathered for the open block into spans and adds the block to its topic.
    void EndBlock()
    {
        if (!Open)
            return;
        std::optional<std::vector<HelpSpan>> spans = ParseSpans(OpenText);
        if (spans) {
            Open->Spans = std::move(*spans);
            File.Topics.back().Blocks.push_back(std::move(*Open));
        }
        Open.reset();
    }

    std::optional<std::vector<HelpSpan>> ParseSpans(std::string_view text)
    {
        std::vector<HelpSpan> spans;
        auto addText = [&spans](std::string_view piece) {
            if (!piece.empty())
                spans.push_back(HelpSpan { HelpSpanKind::Text, std::string(piece), {} });
        };
        while (!text.empty()) {
            const std::size_t open = text.find(LinkOpen);
            if (open == std::string_view::npos) {
                addText(text);
                break;
            }
            addText(text.substr(0, open));
            text.remove_prefix(open + LinkOpen.size());
            const std::size_t close = text.find(LinkClose);
            const std::string_view inside = text.substr(0, close);
            if (close == std::string_view::npos || inside.find(LinkOpen) != std::string_view::npos) {
                Fail(OpenLine, "\"[[\" without its \"]]\"");
                return std::nullopt;
            }
            const std::size_t bar = inside.find('|');
            const std::string_view target = Trim(inside.substr(0, bar));
            const std::string_view words = bar == std::string_view::npos ? std::string_view() : Trim(inside.substr(bar + 1));
            if (!IsValidId(target) || (bar != std::string_view::npos && words.empty())) {
                Fail(OpenLine, "\"[[" + std::string(inside) + "]]\" is no link (\"[[id]]\" or \"[[id|words]]\")");
                return std::nullopt;
            }
            // A link without words shows the target's title, filled in once all topics are known.
            spans.push_back(HelpSpan { HelpSpanKind::Link, std::string(words), std::string(target) });
            Links.push_back(PendingLink { std::string(target), OpenLine });
            text.remove_prefix(close + LinkClose.size());
        }
        return spans;
    }

    HelpFileResult Fail(int number, std::string detail) { return Fail(HelpFileProblem::Malformed, number, std::move(detail)); }

    HelpFileResult Fail(HelpFileProblem problem, int number, std::string detail)
    {
        if (!Failed) {
            Failed = true;
            Error = HelpFileError { problem, number, number > 0 ? "line " + std::to_string(number) + ": " + detail : detail };
        }
        return Result();
    }

    HelpFileResult Result()
    {
        if (Failed)
            return HelpFileResult { std::nullopt, Error };
        for (HelpTopic& topic : File.Topics)
            for (HelpBlock& block : topic.Blocks)
                for (HelpSpan& span : block.Spans)
                    if (span.Kind == HelpSpanKind::Link && span.Text.empty())
                        span.Text = File.FindTopic(span.Target)->Title;
        return HelpFileResult { std::move(File), {} };
    }

    std::vector<std::string_view> Lines;
    HelpFile File;
    std::vector<PendingLink> Links;
    std::optional<HelpBlock> Open;
    std::string OpenText;
    int OpenLine = 0;
    bool Failed = false;
    HelpFileError Error;
};

HelpFileResult Problem(HelpFileProblem problem, std::string detail)
{
    return HelpFileResult { std::nullopt, HelpFileError { problem, 0, std::move(detail) } };
}

}

std::vector<std::string> HelpTopic::LinkTargets() const
{
    std::vector<std::string> targets;
    for (const HelpBlock& block : Blocks)
        for (const HelpSpan& span : block.Spans)
            if (span.Kind == HelpSpanKind::Link && std::find(targets.begin(), targets.end(), span.Target) == targets.end())
                targets.push_back(span.Target);
    return targets;
}

const HelpTopic* HelpFile::FindContext(uint32_t context) const
{
    const auto found = std::find_if(Topics.begin(), Topics.end(), [context](const HelpTopic& topic) { return topic.Context == context; });
    return found == Topics.end() ? nullptr : &*found;
}

const HelpTopic* HelpFile::FindTopic(std::string_view id) const
{
    const auto found = std::find_if(Topics.begin(), Topics.end(), [id](const HelpTopic& topic) { return topic.Id == id; });
    return found == Topics.end() ? nullptr : &*found;
}

HelpFileResult ParseHelpText(std::string_view text) { return Parser(text).Run(); }

HelpFileResult ReadHelpFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return Problem(HelpFileProblem::Missing, "no file at " + path);
    if (error)
        return Problem(HelpFileProblem::Unreadable, path + ": " + error.message());
    if (status.type() == std::filesystem::file_type::directory)
        return Problem(HelpFileProblem::Unreadable, path + " is a directory");
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return Problem(HelpFileProblem::Unreadable, path + " cannot be opened");
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad())
        return Problem(HelpFileProblem::Unreadable, path + " cannot be read");
    return ParseHelpText(contents.str());
}

std::vector<std::string> TopicsUnreachableFromContents(const HelpFile& file)
{
    std::set<std::string> reached { file.Contents().Id };
    std::vector<const HelpTopic*> waiting { &file.Contents() };
    while (!waiting.empty()) {
        const HelpTopic* topic = waiting.back();
        waiting.pop_back();
        for (const std::string& target : topic->LinkTargets()) {
            if (reached.insert(target).second)
                waiting.push_back(file.FindTopic(target));
        }
    }
    std::vector<std::string> unreachable;
    for (const HelpTopic& topic : file.Topics)
        if (!reached.contains(topic.Id))
            unreachable.push_back(topic.Id);
    return unreachable;
}
