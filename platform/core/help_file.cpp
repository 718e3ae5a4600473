/*
 * Loads a help file and parses it, in one pass over its lines, into topics made of blocks made of
 * spans. ReadHelpFile vets and reads the file, then hands the text to ParseHelpText, which runs a
 * Parser. The parser gathers one open block at a time and cuts it into spans when the block ends.
 * Links to topics not yet seen are noted and checked after the last line, when links without words
 * also get their titles. The first failure is the one reported, and a failed result carries no
 * file.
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

// The lines of a text one by one, without their endings, numbered from 1.
class LineReader {
public:
    explicit LineReader(std::string_view text) : Rest(text) {}

    bool Next(std::string_view& line)
    {
        if (Done)
            return false;
        const std::size_t end = Rest.find('\n');
        line = Rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line end that closes the text starts no further line: "a\nb\n" gives two lines, not
        // three. Rest still holds the last line then, so Done marks the end.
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
    // An empty text has no lines at all. Rest must stay declared before Done, whose initialiser
    // reads it.
    bool Done = Rest.empty();
    int Number = 0;
};

// Applied to topic ids and link targets alike. The first character must be a letter, so "2nd" is
// refused and "step-2" is accepted.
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
    // Digits alone are not enough: 4294967296 is reported as out of range, and 0 is refused here.
    // "007" passes as 7 and so clashes with a topic numbered 7.
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

// Ids looked up by a view, without a string made for each lookup.
struct IdHash {
    using is_transparent = void;
    // Stored strings and looked-up views both hash as views, so equal ids land in the same bucket.
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view> {}(id); }
};

// How many lines of the text start a topic: room for them is made once. The search runs from
// "@" to "@", which body text seldom holds.
std::size_t TopicLineCount(std::string_view text)
{
    // The count only sizes reservations. An "@topic " in the middle of a line is passed over,
    // since the character before it is not a line end.
    std::size_t count = 0;
    for (std::size_t at = text.find(TopicDirective); at != std::string_view::npos; at = text.find(TopicDirective, at + 1))
        if (at == 0 || text[at - 1] == '\n')
            ++count;
    return count;
}

// The state of a single parse. Run may be called once, because a successful Result moves File out,
// and the text must outlive the parser, which keeps views into it.
class Parser {
public:
    explicit Parser(std::string_view text)
        : Text(text)
    {
    }

    HelpFileResult Run()
    {
        // Tested before the first line is, or a blank file would be reported as malformed instead
        // of empty.
        if (IsEmpty())
            return Fail(HelpFileProblem::Empty, 0, "the file is empty");
        LineReader lines(Text);
        std::string_view line;
        if (!lines.Next(line) || line != Magic)
            return Fail(1, "the first line is not \"" + std::string(Magic) + "\"");
        if (!lines.Next(line) || !line.starts_with(TitleDirective) || IsBlank(line.substr(TitleDirective.size())))
            return Fail(2, "the second line is not \"@title\" with the help's title");
        File.Title = std::string(Trim(line.substr(TitleDirective.size())));
        const std::size_t topics = TopicLineCount(Text);
        File.Topics.reserve(topics);
        Contexts.reserve(topics);
        TopicIndex.reserve(topics);

        while (!Failed && lines.Next(line))
            TakeLine(lines.LineNumber(), line);
        // The last block has no blank line or topic after it to close it. Closing it may fail on a
        // bad link, so Failed is looked at again below.
        if (!Failed)
            EndBlock();
        if (Failed)
            return Result();
        if (File.Topics.empty())
            return Fail(lines.LineNumber(), "the file has no topics");
        // The first link, in file order, to a topic the file lacks.
        const std::pair<const std::string, FirstLink>* unknown = nullptr;
        // The map has no order of its own, so the lowest Order picks the link that comes first in
        // the file. Targets whose topics turned up later are skipped.
        for (const auto& link : ForwardLinks)
            if (!TopicIndex.contains(link.first) && (!unknown || link.second.Order < unknown->second.Order))
                unknown = &link;
        if (unknown)
            return Fail(unknown->second.Line, "link to unknown topic \"" + unknown->first + "\"");
        return Result();
    }

private:
    void TakeLine(int number, std::string_view line)
    {
        // The directive includes its trailing space, so a bare "@topic" falls through to the
        // unknown directives.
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
        // Blank lines have already returned, so they may stand before the first topic. No block
        // may open without a topic, since EndBlock adds it to the last one.
        if (File.Topics.empty()) {
            Fail(number, "text before the first \"@topic\"");
            return;
        }
        if (line.starts_with(HeadingMark)) {
            StartBlock(HelpBlockKind::Heading, number, line.substr(HeadingMark.size()));
            // A heading is one line. Closed at once, it cannot take in the text line that follows.
            EndBlock();
        } else if (line.starts_with(ListMark)) {
            StartBlock(HelpBlockKind::ListItem, number, line.substr(ListMark.size()));
        } else if (line.starts_with(QuoteMark)) {
            std::string_view quoted = line.substr(QuoteMark.size());
            if (quoted.starts_with(' '))
                quoted.remove_prefix(1);
            StartBlock(HelpBlockKind::QuoteLine, number, quoted);
            // An unindented line after a list item starts a paragraph instead. An indented "  - x"
            // does not match the list mark above, so it continues the item rather than nesting a
            // new one.
            EndBlock();
        } else if (Open && Open->Kind == HelpBlockKind::ListItem && IsSpace(line.front())) {
            ContinueBlock(line);
        } else if (Open && Open->Kind == HelpBlockKind::Paragraph) {
            ContinueBlock(line);
        } else {
            StartBlock(HelpBlockKind::Paragraph, number, line);
        }
    }

    // Takes "101 configuration The configuration dialog" apart at its first two spaces: context
    // 101, id "configuration", and the rest as the title.
    void StartTopic(int number, std::string_view rest)
    {
        // Must come before the new topic is added, or the open block would land in the wrong
        // topic. If it fails on a bad link, the checks below still run, but Fail keeps that first
        // error.
        EndBlock();
        const std::size_t contextEnd = rest.find(' ');
        const std::optional<uint32_t> context = ParseContext(rest.substr(0, contextEnd));
        // A lone "101" is a valid number with nothing after it, hence the second test. It also
        // keeps contextEnd + 1 below from wrapping round to 0.
        if (!context || contextEnd == std::string_view::npos) {
            Fail(number, "\"@topic\" needs a context number from 1 to 4294967295, an id and a title");
            return;
        }
        rest.remove_prefix(contextEnd + 1);
        const std::size_t idEnd = rest.find(' ');
        const std::string_view id = rest.substr(0, idEnd);
        const std::string_view title = idEnd == std::string_view::npos ? std::string_view() : Trim(rest.substr(idEnd + 1));
        // A second space after the context number leaves the id empty, which is refused here too.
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
        // The index stored is the one the push_back below gives the topic, so nothing may be added
        // to File.Topics in between.
        if (!TopicIndex.emplace(id, File.Topics.size()).second) {
            Fail(number, "duplicate topic id \"" + std::string(id) + "\"");
            return;
        }
        File.Topics.push_back(HelpTopic { *context, std::string(id), std::string(title), {}, 0, 0 });
        // The span allowance is counted per topic.
        TopicSpans = 0;
    }

    // Closes the block before it, so consecutive list items become separate blocks. OpenLine stays
    // at the first line: a bad link on a continuation line is reported there.
    void StartBlock(HelpBlockKind kind, int number, std::string_view text)
    {
        EndBlock();
        Open = HelpBlock { kind, {} };
        OpenText = std::string(Trim(text));
        OpenLine = number;
    }

    // Links are looked for only in the joined text, so "[[id|two words]]" may be broken across
    // lines.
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
        const bool kept = topic.Blocks.size() < MaxTopicBlocks && TopicSpans < MaxTopicSpans;
        // With 19,998 spans already kept, the room is 2: a block of five keeps two and counts
        // three as left out. The next block finds no room and is left out whole.
        std::optional<std::vector<HelpSpan>> spans = ParseSpans(OpenText, kept ? MaxTopicSpans - TopicSpans : 0);
        // A block that is not kept has still been parsed, so a bad link in it fails the file.
        // After such a failure spans is empty and neither branch runs.
        if (spans && !kept) {
            ++topic.BlocksLeftOut;
        } else if (spans) {
            TopicSpans += spans->size();
            topic.SpansLeftOut += SpansPastRoom;
            Open->Spans = std::move(*spans);
            topic.Blocks.push_back(std::move(*Open));
        }
        // Moving the block out leaves Open engaged; without the reset the next EndBlock would add
        // an emptied block.
        Open.reset();
    }

    // The spans of a block, at most `room` of them kept (a block that is not kept has none):
    // those past it are only checked, their links still count. SpansPastRoom counts them.
    std::optional<std::vector<HelpSpan>> ParseSpans(std::string_view text, std::size_t room)
    {
        std::vector<HelpSpan> spans;
        SpansPastRoom = 0;
        // Whether one more span is kept; a span past the room is counted, and nothing is made of it.
        auto roomLeft = [&spans, room, this] {
            if (spans.size() < room)
                return true;
            // A room of 0 means the whole block is left out. EndBlock counts it as a block, so its
            // spans are not counted as well.
            if (room > 0)
                ++SpansPastRoom;
            return false;
        };
        auto addText = [&spans, &roomLeft](std::string_view piece) {
            // The empty piece between two adjoining links is dropped before the room is asked for,
            // so it neither makes a span nor counts as one left out.
            if (!piece.empty() && roomLeft())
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
            // A second "[[" before the "]]" means the first was not closed: "[[a and [[b]]" gives
            // "a and [[b" as the inside. A "]]" with no "[[" before it stays plain text.
            if (close == std::string_view::npos || inside.find(LinkOpen) != std::string_view::npos) {
                Fail(OpenLine, "\"[[\" without its \"]]\"");
                return std::nullopt;
            }
            // The first bar splits, and later ones belong to the words: "[[id|a|b]]" shows "a|b".
            const std::size_t bar = inside.find('|');
            const std::string_view target = Trim(inside.substr(0, bar));
            const std::string_view words = bar == std::string_view::npos ? std::string_view() : Trim(inside.substr(bar + 1));
            // "[[id|]]" is refused: its empty words would look like a link without words, which
            // Result fills with the topic's title.
            if (!IsValidId(target) || (bar != std::string_view::npos && words.empty())) {
                Fail(OpenLine, "\"[[" + std::string(inside) + "]]\" is no link (\"[[id]]\" or \"[[id|words]]\")");
                return std::nullopt;
            }
            // A link without words shows the target's title, filled in once all topics are known.
            if (roomLeft())
                spans.push_back(HelpSpan { HelpSpanKind::Link, std::string(words), std::string(target) });
            // A link to a topic not yet known is checked once all are, each target once, at the
            // line of its first link.
            if (!TopicIndex.contains(target) && !ForwardLinks.contains(target))
                ForwardLinks.emplace(std::string(target), FirstLink { OpenLine, ForwardLinks.size() });
            text.remove_prefix(close + LinkClose.size());
        }
        return spans;
    }

    HelpFileResult Fail(int number, std::string detail) { return Fail(HelpFileProblem::Malformed, number, std::move(detail)); }

    // Keeps the first error and ignores later ones, so callers deep in a line may return without
    // unwinding anything. The result it returns serves Run, while the line handlers drop it and
    // rely on Failed.
    HelpFileResult Fail(HelpFileProblem problem, int number, std::string detail)
    {
        if (!Failed) {
            Failed = true;
            Error = HelpFileError { problem, number, number > 0 ? "line " + std::to_string(number) + ": " + detail : detail };
        }
        return Result();
    }

    // After a failure File is left alone. Otherwise Run has already checked that the noted forward
    // targets exist, so the lookup by target succeeds, and titles can be filled in because all
    // topics are in place.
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

    // True when every line is blank. A text with anything but blanks and line ends is not, which
    // is found at once; only a text of those is read line by line (a CR is part of a line unless
    // a line end follows it).
    bool IsEmpty() const
    {
        if (Text.find_first_not_of(" \t\r\n") != std::string_view::npos)
            return false;
        LineReader lines(Text);
        std::string_view line;
        while (lines.Next(line))
            if (!IsBlank(line))
                return false;
        return true;
    }

    // The text being parsed, not owned. The keys of TopicIndex point into it.
    std::string_view Text;
    HelpFile File;
    std::unordered_set<uint32_t> Contexts;
    std::unordered_map<std::string_view, std::size_t> TopicIndex; // id (in Text) -> index into File.Topics
    struct FirstLink {
        int Line = 0;          // the line of the block that holds it
        std::size_t Order = 0; // among the targets, in the order their first links appear
    };
    std::unordered_map<std::string, FirstLink, IdHash, std::equal_to<>> ForwardLinks; // targets not known when linked
    std::size_t TopicSpans = 0;    // spans the last topic keeps
    std::size_t SpansPastRoom = 0; // spans of the last block parsed past its room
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
    // Views of the spans' own strings, which stay put during the call. Views into targets would
    // dangle when that vector grows.
    std::unordered_set<std::string_view> seen;
    for (const HelpBlock& block : Blocks)
        for (const HelpSpan& span : block.Spans)
            if (span.Kind == HelpSpanKind::Link && seen.insert(span.Target).second)
                targets.push_back(span.Target);
    return targets;
}

// Searches in file order and gives null when no topic has the number. The pointer leads into
// Topics, so it lasts no longer than that vector's elements.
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
    // Closes the descriptor on every return below, early or late.
    struct Closer {
        int Descriptor;
        ~Closer() { ::close(Descriptor); }
    } closer { descriptor };
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer is about the very file that will
    // be read even if the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0)
        return Problem(HelpFileProblem::Unreadable, path + ": " + std::strerror(errno));
    // Opening a directory for reading succeeds, so it has to be caught here.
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
        // A full buffer means the file grew. The buffer is enlarged once, to the limit plus one
        // byte; if that fills too, the file is too large. An unchanged file of 100 bytes fills 100
        // of 101, and the next read returns 0.
        if (filled == contents.size()) {
            if (contents.size() > MaxHelpFileBytes)
                break;
            contents.resize(MaxHelpFileBytes + 1);
        }
        const ssize_t count = ::read(descriptor, contents.data() + filled, contents.size() - filled);
        // A read interrupted by a signal is tried again.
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
    // Cuts off the unused zero bytes, which the parser would otherwise take for text. The parsed
    // file owns its strings, so contents may go when this function returns.
    contents.resize(filled);
    return ParseHelpText(contents);
}

// Follows links from the contents with a stack of topics still to visit. It needs a file that
// parsed: Contents needs at least one topic, and the lookup by target throws if a link names none.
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
            // A topic is marked when it is put on the stack, not when it is visited, so topics
            // that link in a circle are stacked once and the loop ends.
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
