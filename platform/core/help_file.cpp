/*
 * Turns the text of a help file into topics made of blocks and spans, or into one error with a
 * line number. ReadHelpFile loads a regular file of limited size and hands its text to
 * ParseHelpText, which runs a Parser once over it. The parser takes the text line by line, gathers
 * lines into one open block, and cuts that block into text and link spans when it ends. Links are
 * only noted on the way and checked after the last line, because a topic may link to a later one.
 * The lookups and the reachability search work on the finished HelpFile.
 */
#include "platform/core/help_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr std::string_view Magic = "MERIDEX HELP 1";
constexpr std::string_view TitleDirective = "@title ";
// The closing space is part of the mark, so "@topic" alone or "@topics" counts as an unknown
// directive.
constexpr std::string_view TopicDirective = "@topic ";
constexpr std::string_view HeadingMark = "## ";
constexpr std::string_view ListMark = "- ";
// Has no space, unlike the other marks, so that a lone ">" is a quoted line too.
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

// The lines of a text one by one, without their endings, numbered from 1.
class LineReader {
public:
    explicit LineReader(std::string_view text) : Rest(text) {}

    bool Next(std::string_view& line)
    {
        if (Done)
            return false;
        // Without a line feed, end is npos and substr takes all the rest, so a last line without
        // an ending is still returned.
        const std::size_t end = Rest.find('\n');
        line = Rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line feed at the very end closes the last line and starts no further one: "a\nb\n"
        // gives two lines, not three.
        if (end == std::string_view::npos || end + 1 == Rest.size())
            Done = true;
        else
            Rest.remove_prefix(end + 1);
        ++Number;
        return true;
    }
    int LineNumber() const { return Number; }

private:
    std::string_view Rest;
    // Reads Rest, so it must stay declared after it. An empty text has no lines at all.
    bool Done = Rest.empty();
    int Number = 0;
};

bool IsValidId(std::string_view id)
{
    if (id.empty() || id.front() < 'a' || id.front() > 'z')
        return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// Accepts digits only, so signs and spaces are refused. "4294967296" overflows and "0" is out of
// range, and both give nullopt. Leading zeros are allowed: "007" is 7, and so a duplicate of "7".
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

// A link seen while parsing, with the line to blame should its target turn out not to exist.
struct PendingLink {
    std::string Target;
    int Line = 0;
};

// Works through one text, once: Result moves the finished File out. A block can be open only after
// a topic has been added, which EndBlock relies on when it takes File.Topics.back().
class Parser {
public:
    explicit Parser(std::string_view text)
        : Text(text)
    {
    }

    HelpFileResult Run()
    {
        // Comes first so that a file of blank lines is reported as Empty and not as Malformed for
        // its missing first line.
        if (IsEmpty())
            return Fail(HelpFileProblem::Empty, 0, "the file is empty");
        LineReader lines(Text);
        std::string_view line;
        if (!lines.Next(line) || line != Magic)
            return Fail(1, "the first line is not \"" + std::string(Magic) + "\"");
        if (!lines.Next(line) || !line.starts_with(TitleDirective) || IsBlank(line.substr(TitleDirective.size())))
            return Fail(2, "the second line is not \"@title\" with the help's title");
        File.Title = std::string(Trim(line.substr(TitleDirective.size())));

        while (!Failed && lines.Next(line))
            TakeLine(lines.LineNumber(), line);
        // No line follows the last block to end it, so it is ended here, before the links are
        // checked, since its own links join Links only now.
        if (!Failed)
            EndBlock();
        if (Failed)
            return Result();
        if (File.Topics.empty())
            return Fail(lines.LineNumber(), "the file has no topics");
        // Links are in file order, so the first broken one is reported.
        for (const PendingLink& link : Links) {
            if (!TopicIndex.contains(link.Target))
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
        // Tested before the indented lines below, so a line of spaces ends a list item instead of
        // continuing it. Past this point the line has at least one character, which line.front()
        // needs.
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
            // An indented "- " also lands here, as the mark counts only at the start of the line:
            // "  - b" after "- a" gives one item, "a - b". A line without indent after an item
            // starts a paragraph.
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
        // Must run before the new topic is added, or the last block of the previous topic would go
        // to the new one. If it fails, the checks below still run, but Fail keeps the earlier
        // error.
        EndBlock();
        const std::size_t contextEnd = rest.find(' ');
        const std::optional<uint32_t> context = ParseContext(rest.substr(0, contextEnd));
        if (!context || contextEnd == std::string_view::npos) {
            Fail(number, "\"@topic\" needs a context number from 1 to 4294967295, an id and a title");
            return;
        }
        // For "101 configuration The configuration dialog" the id is "configuration" and the title
        // all that follows. A second space after the number gives an empty id, which is refused.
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
        if (!Contexts.insert(*context).second) {
            Fail(number, "duplicate context number " + std::to_string(*context));
            return;
        }
        // The size before push_back is the index the new topic gets below.
        if (!TopicIndex.emplace(std::string(id), File.Topics.size()).second) {
            Fail(number, "duplicate topic id \"" + std::string(id) + "\"");
            return;
        }
        File.Topics.push_back(HelpTopic { *context, std::string(id), std::string(title), {}, 0 });
    }

    void StartBlock(HelpBlockKind kind, int number, std::string_view text)
    {
        // Ends the previous block while OpenText and OpenLine still belong to it.
        EndBlock();
        Open = HelpBlock { kind, {} };
        OpenText = std::string(Trim(text));
        OpenLine = number;
    }

    // Lines are joined before links are looked for, so the words of a link may run over a line
    // end. An error in such a block names its first line.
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
        HelpTopic& topic = File.Topics.back();
        const bool kept = topic.Blocks.size() < MaxTopicBlocks;
        std::optional<std::vector<HelpSpan>> spans = ParseSpans(OpenText, kept ? Spans::Kept : Spans::CheckedOnly);
        if (spans && !kept) {
            ++topic.BlocksLeftOut;
        } else if (spans) {
            Open->Spans = std::move(*spans);
            topic.Blocks.push_back(std::move(*Open));
        }
        // Moving from the block leaves Open set. Without the reset, the next EndBlock would add
        // the same text again.
        Open.reset();
    }

    // A block that is not kept is only checked: its links still count, its spans are not made.
    enum class Spans { Kept, CheckedOnly };

    // Gives nullopt after an error, and an empty vector for empty text or a block only checked.
    // "See [[a|this]]." becomes the text "See ", a link to a showing "this", and the text ".". A
    // "]]" outside a link is plain text.
    std::optional<std::vector<HelpSpan>> ParseSpans(std::string_view text, Spans use)
    {
        std::vector<HelpSpan> spans;
        const bool keep = use == Spans::Kept;
        auto addText = [&spans, keep](std::string_view piece) {
            if (keep && !piece.empty())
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
            // The second test catches a link opened inside another: in "[[a [[b]]" the first "]]"
            // closes "a [[b".
            if (close == std::string_view::npos || inside.find(LinkOpen) != std::string_view::npos) {
                Fail(OpenLine, "\"[[\" without its \"]]\"");
                return std::nullopt;
            }
            const std::size_t bar = inside.find('|');
            const std::string_view target = Trim(inside.substr(0, bar));
            const std::string_view words = bar == std::string_view::npos ? std::string_view() : Trim(inside.substr(bar + 1));
            // Empty words after a bar are refused, so an empty Text on a link span can only mean
            // "[[id]]", which Result depends on.
            if (!IsValidId(target) || (bar != std::string_view::npos && words.empty())) {
                Fail(OpenLine, "\"[[" + std::string(inside) + "]]\" is no link (\"[[id]]\" or \"[[id|words]]\")");
                return std::nullopt;
            }
            // A link without words shows the target's title, filled in once all topics are known.
            if (keep)
                spans.push_back(HelpSpan { HelpSpanKind::Link, std::string(words), std::string(target) });
            // Noted even when the block is not kept, so that its target is checked as well.
            Links.push_back(PendingLink { std::string(target), OpenLine });
            text.remove_prefix(close + LinkClose.size());
        }
        return spans;
    }

    HelpFileResult Fail(int number, std::string detail) { return Fail(HelpFileProblem::Malformed, number, std::move(detail)); }

    // Keeps only the first error, so callers may go on after a failure without hiding its cause. A
    // number of 0 means no line, and the detail then gets no "line" prefix.
    HelpFileResult Fail(HelpFileProblem problem, int number, std::string detail)
    {
        if (!Failed) {
            Failed = true;
            Error = HelpFileError { problem, number, number > 0 ? "line " + std::to_string(number) + ": " + detail : detail };
        }
        return Result();
    }

    // Without an error, this is reached only after Run has found each link's target in TopicIndex,
    // so at() cannot throw.
    HelpFileResult Result()
    {
        if (Failed)
            return HelpFileResult { std::nullopt, Error };
        for (HelpTopic& topic : File.Topics)
            for (HelpBlock& block : topic.Blocks)
                for (HelpSpan& span : block.Spans)
                    if (span.Kind == HelpSpanKind::Link && span.Text.empty())
                        span.Text = File.Topics[TopicIndex.at(span.Target)].Title;
        return HelpFileResult { std::move(File), {} };
    }

    // True when every line is blank.
    bool IsEmpty() const
    {
        LineReader lines(Text);
        std::string_view line;
        while (lines.Next(line))
            if (!IsBlank(line))
                return false;
        return true;
    }

    // Only a view: the text must outlive the parser. The result holds its own strings.
    std::string_view Text;
    HelpFile File;
    std::unordered_set<uint32_t> Contexts;
    std::unordered_map<std::string, std::size_t> TopicIndex; // id -> index into File.Topics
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
    // Views of the strings in Blocks, not of those in targets, which move when that vector grows.
    std::unordered_set<std::string_view> seen;
    for (const HelpBlock& block : Blocks)
        for (const HelpSpan& span : block.Spans)
            if (span.Kind == HelpSpanKind::Link && seen.insert(span.Target).second)
                targets.push_back(span.Target);
    return targets;
}

// Gives nullptr when no topic matches, as for 0, which no parsed topic has. The pointer leads into
// Topics and lasts only while that vector is unchanged.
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
    // Opened without waiting: a pipe in the file's place would block until someone writes to it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return Problem(HelpFileProblem::Missing, "no file at " + path);
        return Problem(HelpFileProblem::Unreadable, path + ": " + std::strerror(errno));
    }
    // Closes the descriptor on each way out below.
    struct Closer {
        int Descriptor;
        ~Closer() { ::close(Descriptor); }
    } closer { descriptor };
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answers hold for the very file that is
    // read, even if the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0)
        return Problem(HelpFileProblem::Unreadable, path + ": " + std::strerror(errno));
    // Opening a directory for reading succeeds, so it has to be turned away here.
    if (S_ISDIR(status.st_mode))
        return Problem(HelpFileProblem::Unreadable, path + " is a directory");
    if (!S_ISREG(status.st_mode))
        return Problem(HelpFileProblem::Unreadable, path + " is a device or a pipe, not a file");
    const std::string tooLarge = path + " is larger than " + std::to_string(MaxHelpFileBytes >> 20) + " MiB";
    if (static_cast<std::size_t>(status.st_size) > MaxHelpFileBytes)
        return Problem(HelpFileProblem::TooLarge, tooLarge);

    // Room for one byte more than fstat said tells a file that grew since; it may grow up to
    // one byte past the limit, which tells a file too large.
    std::string contents(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // A full buffer must grow or end the loop, since a read of zero bytes would look like the
        // end of the file. With 100 bytes reported, the buffer holds 101. If the last one fills,
        // it grows once to the limit plus one, and filling that means too large.
        if (filled == contents.size()) {
            if (contents.size() > MaxHelpFileBytes)
                break;
            contents.resize(MaxHelpFileBytes + 1);
        }
        const ssize_t count = ::read(descriptor, contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Problem(HelpFileProblem::Unreadable, path + " cannot be read: " + std::strerror(errno));
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > MaxHelpFileBytes)
        return Problem(HelpFileProblem::TooLarge, tooLarge);
    // Cuts off the unused zero bytes, also when the file has shrunk since fstat.
    contents.resize(filled);
    return ParseHelpText(contents);
}

// Needs at least one topic and a topic behind each link, as a parsed file has: Contents() takes
// the first topic, and at() throws on an unknown id.
std::vector<std::string> TopicsUnreachableFromContents(const HelpFile& file)
{
    std::unordered_map<std::string_view, const HelpTopic*> byId;
    for (const HelpTopic& topic : file.Topics)
        byId.emplace(topic.Id, &topic);
    std::set<std::string> reached { file.Contents().Id };
    std::vector<const HelpTopic*> waiting { &file.Contents() };
    while (!waiting.empty()) {
        const HelpTopic* topic = waiting.back();
        waiting.pop_back();
        for (const std::string& target : topic->LinkTargets()) {
            // A topic is queued only when first reached, so links in a circle, or from a topic to
            // itself, do not loop forever.
            if (reached.insert(target).second)
                waiting.push_back(byId.at(target));
        }
    }
    std::vector<std::string> unreachable;
    for (const HelpTopic& topic : file.Topics)
        if (!reached.contains(topic.Id))
            unreachable.push_back(topic.Id);
    return unreachable;
}
