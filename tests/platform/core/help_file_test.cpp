/*
 * Checks the help file that the build produces, and the parser and reader behind it. The built
 * file is read once and shared by the tests that compare its topics and quoted messages with fixed
 * tables. The parser tests feed text straight to ParseHelpText and look at blocks, spans, links,
 * error lines, running time and the bounds on what a topic keeps. The reader tests go through
 * ReadHelpFile with real files, pipes and links in a temporary directory that goes away with the
 * test.
 */
#include "platform/core/help_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// A directory of its own under the system's temporary directory, removed with everything in it.
class TemporaryDirectory {
public:
    // The random number in the name keeps test processes running at the same time out of each
    // other's files.
    TemporaryDirectory()
        : Path(std::filesystem::temp_directory_path() / ("meridex-help-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(Path);
    }
    // remove_all deletes a symbolic link itself and does not follow it, so the link to /dev/zero
    // made below goes without touching the device.
    ~TemporaryDirectory() { std::filesystem::remove_all(Path); }

    // Binary mode writes the bytes as given, line ends included. The stream is a temporary that
    // closes at the end of its statement, so the file is complete before its path is returned.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = Path / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    std::filesystem::path Path;
};

// Puts each block on a line of its own and drops the kinds and link targets; a link counts with
// the words it shows. A message quoted over several lines can then be searched for as one string
// with line breaks.
std::string PlainText(const HelpTopic& topic)
{
    std::string text;
    for (const HelpBlock& block : topic.Blocks) {
        for (const HelpSpan& span : block.Spans)
            text += span.Text;
        text += '\n';
    }
    return text;
}

const HelpFile& BuiltHelpFile()
{
    static const HelpFileResult result = [] {
        // Without the variable the file is looked for in the current directory.
        const char* buildDirectory = std::getenv("MERIDEX_BUILD_DIR");
        return ReadHelpFile(std::string(buildDirectory ? buildDirectory : ".") + "/MERDX21.HLP");
    }();
    if (!result.Succeeded())
        ADD_FAILURE() << "MERDX21.HLP does not parse: " << result.Error.Detail;
    // Holds one topic without text rather than none, because callers go straight to Contents().
    static const HelpFile empty { "", { HelpTopic {} } };
    return result.Succeeded() ? *result.File : empty;
}

constexpr std::string_view Header = "MERIDEX HELP 1\n@title Meridex Help\n";

}

TEST(BuiltHelpFile, HoldsEveryTopicUnderItsDocumentedContextNumber)
{
    struct Expected {
        uint32_t Context;
        std::string_view Id;
    };
    // The complete list: the count is compared as well, so a topic added to the help file without
    // a row here fails the test just as a missing one does.
    constexpr Expected topics[] = {
        { 1, "contents" },       { 10, "main-window" },         { 11, "menus" },
        { 12, "button-bar" },    { 20, "location-selection" },  { 21, "places" },
        { 22, "half-hours-and-custom-names" }, { 30, "summer-time" }, { 40, "setting-the-clock" },
        { 45, "plan-a-time" },
        { 50, "settings-file" }, { 51, "modes" },               { 60, "problems" },
        { 101, "configuration" },
    };
    const HelpFile& file = BuiltHelpFile();
    EXPECT_EQ(file.Title, "Meridex Help");
    EXPECT_EQ(file.Contents().Id, "contents");
    EXPECT_EQ(file.Topics.size(), std::size(topics));
    for (const Expected& expected : topics) {
        const HelpTopic* topic = file.FindContext(expected.Context);
        // A missing topic ends the test here, before the pointer is used.
        ASSERT_NE(topic, nullptr) << "context " << expected.Context;
        EXPECT_EQ(topic->Id, expected.Id);
        EXPECT_FALSE(topic->Blocks.empty()) << expected.Id << " has no text";
    }
    EXPECT_EQ(file.FindContext(101)->Title, "The configuration dialog");
    // Every topic must be reachable by following links from the contents, or a reader could not
    // find it by browsing.
    EXPECT_TRUE(TopicsUnreachableFromContents(file).empty());
}

// The help quotes the program's own messages; a typo there would send a user looking for a
// message that never appears.
TEST(BuiltHelpFile, QuotesTheProgramsMessagesWordForWord)
{
    struct Quote {
        std::string_view Topic;
        std::string_view Text;
    };
    // Each line break in a quote is the end of a block, so every line of a message needs its own
    // quote line in the help file. Escaped quotation marks must stand in the help text too.
    constexpr Quote quotes[] = {
        { "problems", "Meridex .INI File Notice (Normal Mode)\nThe MERDX21.INI file is invalid or missing\n"
                      "from your configuration directory.\nMeridex will create a new MERDX21.INI\n"
                      "file with default at-start values.\n" },
        { "problems", "\"Meridex .INI File Notice (Private Mode)\"" },
        { "problems", "\"from your Meridex default directory.\"" },
        { "problems", "Meridex File Warning\nOne or more support files are invalid or\n"
                      "missing from your Meridex 2.1 directory.\nSelected program features may be unavailable.\n"
                      "Consult the help system for more information.\n" },
        { "location-selection", "CUSTOM NAME WARNING:  Meridex\ncannot accept a blank or empty custom\n"
                                "location name field.  Please enter a\nvalid custom name string or disable\n"
                                "the custom location name feature.\n" },
        { "problems", "Too many internal timers in use.  Cannot load Meridex.\n" },
        { "problems", "Too many timers in use to run time set routine.\n" },
        { "problems", "This program requires VGA (640x480) resolution.\n" },
        { "problems", "\"Meridex Load Error - Video\"" },
        { "problems", "\"Meridex Timer Error\"" },
        { "configuration", "\"Local Half-Hour Time Zone (+.30)\"" },
        { "configuration", "\"Iconic Time Display (Caption Text)\"" },
        { "location-selection", "\"Half-Hour Time Zone (Optional)\"" },
        { "settings-file", "\"[Meridex 2.1x]\"" },
        { "menus", "\"Show ButtonBar\"" },
    };
    const HelpFile& file = BuiltHelpFile();
    for (const Quote& quote : quotes) {
        const HelpTopic* topic = file.FindTopic(quote.Topic);
        ASSERT_NE(topic, nullptr) << quote.Topic;
        EXPECT_NE(PlainText(*topic).find(quote.Text), std::string::npos) << quote.Topic << " lacks:\n" << quote.Text;
    }
}

TEST(ParseHelpText, ReadsTopicsBlocksAndLinks)
{
    // Mixes both line ends, trailing blanks and continued lines. The topic title loses the blank
    // at its end but keeps the two inside it, giving "The  contents".
    const std::string text = std::string(Header) +
        "\r\n"
        "@topic 1 contents The  contents \r\n"
        "First line\r\n"
        "  joins the second, see [[other]].\r\n"
        "\r\n"
        "## A heading\n"
        "- an item with [[other|its own words]]\n"
        "  that goes on\n"
        "- a second item\n"
        "> Quoted:  two spaces kept\n"
        ">\n"
        "@topic 4000000000 other Other\n";
    const HelpFileResult result = ParseHelpText(text);
    ASSERT_TRUE(result.Succeeded()) << result.Error.Detail;
    const HelpFile& file = *result.File;
    ASSERT_EQ(file.Topics.size(), 2u);
    const HelpTopic& contents = file.Contents();
    EXPECT_EQ(contents.Context, 1u);
    EXPECT_EQ(contents.Title, "The  contents");
    // One paragraph, one heading, two list items and two quote lines; the blank lines only
    // separate blocks and add none.
    ASSERT_EQ(contents.Blocks.size(), 6u);

    EXPECT_EQ(contents.Blocks[0].Kind, HelpBlockKind::Paragraph);
    // The line break and the indent of the second line shrink to a single blank, so the two lines
    // read as one sentence.
    const std::vector<HelpSpan> paragraph {
        { HelpSpanKind::Text, "First line joins the second, see ", "" },
        { HelpSpanKind::Link, "Other", "other" }, // no words: the target's title
        { HelpSpanKind::Text, ".", "" },
    };
    EXPECT_EQ(contents.Blocks[0].Spans, paragraph);

    EXPECT_EQ(contents.Blocks[1].Kind, HelpBlockKind::Heading);
    EXPECT_EQ(contents.Blocks[1].Spans, (std::vector<HelpSpan> { { HelpSpanKind::Text, "A heading", "" } }));

    EXPECT_EQ(contents.Blocks[2].Kind, HelpBlockKind::ListItem);
    // The continuation line belongs to the item above it, and the blank that joins them opens the
    // span after the link.
    const std::vector<HelpSpan> item {
        { HelpSpanKind::Text, "an item with ", "" },
        { HelpSpanKind::Link, "its own words", "other" },
        { HelpSpanKind::Text, " that goes on", "" },
    };
    EXPECT_EQ(contents.Blocks[2].Spans, item);
    EXPECT_EQ(contents.Blocks[3].Kind, HelpBlockKind::ListItem);

    EXPECT_EQ(contents.Blocks[4].Kind, HelpBlockKind::QuoteLine);
    // Only the marker and the blank after it are removed from a quote line; the spacing inside
    // stays as written.
    EXPECT_EQ(contents.Blocks[4].Spans, (std::vector<HelpSpan> { { HelpSpanKind::Text, "Quoted:  two spaces kept", "" } }));
    EXPECT_EQ(contents.Blocks[5].Kind, HelpBlockKind::QuoteLine);
    // A bare marker is still a block, which keeps an empty line inside a quoted message.
    EXPECT_TRUE(contents.Blocks[5].Spans.empty());

    // The paragraph and the first item both link to this topic, but it is listed once.
    EXPECT_EQ(contents.LinkTargets(), std::vector<std::string> { "other" });
    // 4,000,000,000 does not fit in a signed 32-bit number, so this fails if context numbers are
    // ever parsed or kept as signed. Both lookups must return the same topic object.
    EXPECT_EQ(file.FindContext(4000000000u), file.FindTopic("other"));
    EXPECT_EQ(file.FindContext(2), nullptr);
    // Ids are compared exactly; a trailing blank is not trimmed away.
    EXPECT_EQ(file.FindTopic("contents "), nullptr);
}

TEST(ParseHelpText, ReportsWhatIsWrongAndWhere)
{
    // Line counts from 1; 0 means that the problem is the file as a whole. Detail is only a part
    // of the message.
    struct Case {
        std::string_view Text;
        HelpFileProblem Problem;
        int Line;
        std::string_view Detail;
    };
    // 4294967296 is one more than an unsigned 32-bit number can hold, and 0 is refused as well. A
    // link must close on the line it opens, and a second opening before the close is an error. A
    // link to an unknown topic is reported at the link's own line, 6 in the last row, although it
    // can be judged only once all topics are known.
    const Case cases[] = {
        { "", HelpFileProblem::Empty, 0, "empty" },
        { " \n\r\n\t\n", HelpFileProblem::Empty, 0, "empty" },
        { "MERIDEX HELP 2\n@title T\n@topic 1 a A\n", HelpFileProblem::Malformed, 1, "first line" },
        { "MERIDEX HELP 1\n@topic 1 a A\n", HelpFileProblem::Malformed, 2, "@title" },
        { "MERIDEX HELP 1\n@title \n@topic 1 a A\n", HelpFileProblem::Malformed, 2, "@title" },
        { "MERIDEX HELP 1\n@title T\n\n", HelpFileProblem::Malformed, 3, "no topics" },
        { "MERIDEX HELP 1\n@title T\nstray\n@topic 1 a A\n", HelpFileProblem::Malformed, 3, "before the first" },
        { "MERIDEX HELP 1\n@title T\n@topic 0 a A\n", HelpFileProblem::Malformed, 3, "context number" },
        { "MERIDEX HELP 1\n@title T\n@topic 4294967296 a A\n", HelpFileProblem::Malformed, 3, "context number" },
        { "MERIDEX HELP 1\n@title T\n@topic -1 a A\n", HelpFileProblem::Malformed, 3, "context number" },
        { "MERIDEX HELP 1\n@title T\n@topic 1\n", HelpFileProblem::Malformed, 3, "context number" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 Contents A\n", HelpFileProblem::Malformed, 3, "no topic id" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a\n", HelpFileProblem::Malformed, 3, "no title" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\n@topic 1 b B\n", HelpFileProblem::Malformed, 4, "duplicate context number 1" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\n@topic 2 a B\n", HelpFileProblem::Malformed, 4, "duplicate topic id" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\n@topc 2 b B\n", HelpFileProblem::Malformed, 4, "unknown directive \"@topc\"" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\nsee [[a\nthere\n", HelpFileProblem::Malformed, 4, "without its" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\nsee [[a [[a]]\n", HelpFileProblem::Malformed, 4, "without its" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\n\n- see [[a|]]\n", HelpFileProblem::Malformed, 5, "is no link" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\nsee [[]]\n", HelpFileProblem::Malformed, 4, "is no link" },
        { "MERIDEX HELP 1\n@title T\n@topic 1 a A\n\n\nsee [[b]]\n", HelpFileProblem::Malformed, 6, "unknown topic \"b\"" },
    };
    for (const Case& test : cases) {
        const HelpFileResult result = ParseHelpText(test.Text);
        ASSERT_FALSE(result.Succeeded()) << test.Text;
        EXPECT_EQ(result.Error.Problem, test.Problem) << test.Text;
        EXPECT_EQ(result.Error.Line, test.Line) << test.Text;
        EXPECT_NE(result.Error.Detail.find(test.Detail), std::string::npos) << test.Text << " gave " << result.Error.Detail;
    }
}

TEST(ReadHelpFile, TellsAMissingUnreadableOrEmptyFileApart)
{
    const TemporaryDirectory directory;
    const std::string good = directory.Write("GOOD.HLP", std::string(Header) + "@topic 1 contents Contents\nHello.\n");
    const std::string empty = directory.Write("EMPTY.HLP", "");
    // The literal is split because E and F are hexadecimal digits: written in one piece, the
    // escape would swallow the E.
    const std::string garbage = directory.Write("GARBAGE.HLP", "\x7f" "ELF\x02\x01");

    const HelpFileResult read = ReadHelpFile(good);
    ASSERT_TRUE(read.Succeeded()) << read.Error.Detail;
    EXPECT_EQ(read.File->Contents().Title, "Contents");

    struct Case {
        std::string Path;
        HelpFileProblem Problem;
    };
    // A pipe would block a reader until someone writes to it; /dev/zero never ends.
    const std::string pipe = (directory.Path / "PIPE.HLP").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zero = (directory.Path / "ZERO.HLP").string();
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string oversized = directory.Write("LARGE.HLP", std::string(Header));
    // truncate lengthens the file with zero bytes to one byte over the limit, without writing
    // megabytes.
    ASSERT_EQ(::truncate(oversized.c_str(), static_cast<off_t>(MaxHelpFileBytes + 1)), 0);
    // The first path was never written. The directory, the pipe and the link to /dev/zero exist
    // but are no regular files, and must be turned away before a read that could block or never
    // end. The oversized file starts with a valid header, so TooLarge shows that size is judged
    // before content.
    const Case cases[] = {
        { (directory.Path / "MERDX21.HLP").string(), HelpFileProblem::Missing },
        { directory.Path.string(), HelpFileProblem::Unreadable },
        { pipe, HelpFileProblem::Unreadable },
        { zero, HelpFileProblem::Unreadable },
        { oversized, HelpFileProblem::TooLarge },
        { empty, HelpFileProblem::Empty },
        { garbage, HelpFileProblem::Malformed },
    };
    for (const Case& test : cases) {
        const HelpFileResult result = ReadHelpFile(test.Path);
        EXPECT_FALSE(result.Succeeded()) << test.Path;
        EXPECT_EQ(result.Error.Problem, test.Problem) << test.Path << ": " << result.Error.Detail;
        EXPECT_FALSE(result.Error.Detail.empty()) << test.Path;
    }
}

TEST(ReadHelpFile, AFileOfExactlyTheLimitIsRead)
{
    const TemporaryDirectory directory;
    std::string text = std::string(Header) + "@topic 1 contents Contents\n";
    const std::string word = "word ";
    // Adds words while another word and the final newline still fit. The resize then fills the gap
    // of at most four bytes with blanks, and the newline brings the text to exactly the limit.
    while (text.size() + word.size() + 1 <= MaxHelpFileBytes)
        text += word;
    text.resize(MaxHelpFileBytes - 1, ' ');
    text += '\n';
    ASSERT_EQ(text.size(), MaxHelpFileBytes);
    const HelpFileResult read = ReadHelpFile(directory.Write("FULL.HLP", text));
    ASSERT_TRUE(read.Succeeded()) << read.Error.Detail;
    // The words form one long line and so one paragraph, and the blanks at its end add no block.
    EXPECT_EQ(read.File->Contents().Blocks.size(), 1u);
}

// Files far beyond any real help file, each parsed in a few seconds at most: 200,000 topics all
// linked from the contents, and one paragraph of 4 MB with a link in every few words.
TEST(ParseHelpText, TakesTimeLinearInTheFile)
{
    struct Case {
        const char* What;
        std::string Text;
        std::size_t Topics;
    };
    // A chain: the contents links to the first topic, each topic to the next, the last back.
    std::string manyTopics = std::string(Header) + "@topic 1 contents Contents\n[[t2]]\n";
    // With the contents this makes 200,000 topics. Each is reached only through the one before it,
    // so a search that called itself for every link would go 200,000 calls deep.
    for (int topic = 2; topic <= 200'000; ++topic) {
        const std::string id = 't' + std::to_string(topic);
        const std::string next = topic == 200'000 ? "contents" : 't' + std::to_string(topic + 1);
        manyTopics += "@topic " + std::to_string(topic) + " " + id + " Topic " + id + "\n[[" + next + "]]\n";
    }
    std::string longParagraph = std::string(Header) + "@topic 1 contents Contents\n";
    // Each line is 35 bytes, so the text can end up to 34 bytes past the reader's limit.
    // ParseHelpText gets it directly and must still accept it.
    while (longParagraph.size() < MaxHelpFileBytes)
        longParagraph += "some words and [[contents|a link]]\n";
    const Case cases[] = {
        { "200,000 topics", manyTopics, 200'000 },
        { "a 4 MB paragraph", longParagraph, 1 },
    };
    for (const Case& test : cases) {
        const auto start = std::chrono::steady_clock::now();
        // Only the parsing is timed, with a clock that setting the system time does not move. Work
        // that grew with the square of the input would run far past the five seconds allowed
        // below.
        const HelpFileResult result = ParseHelpText(test.Text);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(result.Succeeded()) << test.What << ": " << result.Error.Detail;
        EXPECT_EQ(result.File->Topics.size(), test.Topics) << test.What;
        EXPECT_TRUE(TopicsUnreachableFromContents(*result.File).empty()) << test.What;
        EXPECT_LT(seconds, 5.0) << test.What;
    }
}

TEST(TopicsUnreachableFromContents, FollowsChainsOfLinksAndNamesTheOrphans)
{
    // second and third link to each other, so the search must not visit a topic twice. orphan
    // links to the contents and trades links with island, but only links leading away from the
    // contents count; both are named, in file order.
    const HelpFileResult result = ParseHelpText(std::string(Header) +
        "@topic 1 contents C\n[[second]]\n"
        "@topic 2 second S\n[[third]] [[contents]]\n"
        "@topic 3 third T\n[[second]]\n"
        "@topic 4 orphan O\n[[contents]] [[island]]\n"
        "@topic 5 island I\n[[orphan]]\n");
    ASSERT_TRUE(result.Succeeded()) << result.Error.Detail;
    EXPECT_EQ(TopicsUnreachableFromContents(*result.File), (std::vector<std::string> { "orphan", "island" }));
}

namespace {

// A topic keeps at most MaxTopicBlocks blocks and counts the rest; what it does not keep is
// still held to the grammar, so a broken link past the bound fails the file as anywhere else.
TEST(ParseHelpText, ATopicKeepsItsFirstBlocksUpToTheBoundAndCountsTheRest)
{
    std::string text = "MERIDEX HELP 1\n@title T\n@topic 1 contents C\n";
    // Writes five paragraphs more than a topic keeps, numbered from p0, so the last kept one is p
    // followed by MaxTopicBlocks - 1.
    for (std::size_t block = 0; block < MaxTopicBlocks + 5; ++block)
        text += 'p' + std::to_string(block) + " [[second]]\n\n";
    text += "@topic 2 second S\nback to [[contents]]\n";
    const HelpFileResult result = ParseHelpText(text);
    ASSERT_TRUE(result.Succeeded()) << result.Error.Detail;
    const HelpTopic& contents = result.File->Contents();
    ASSERT_EQ(contents.Blocks.size(), MaxTopicBlocks);
    EXPECT_EQ(contents.BlocksLeftOut, 5u);
    // The first span ends at the link, so it still carries the blank before it.
    EXPECT_EQ(contents.Blocks.back().Spans.front().Text, 'p' + std::to_string(MaxTopicBlocks - 1) + " ");
    EXPECT_EQ(result.File->Topics[1].Blocks.size(), 1u);
    // The count belongs to each topic: the overflow of the first leaves the second complete.
    EXPECT_EQ(result.File->Topics[1].BlocksLeftOut, 0u);

    std::string brokenLate = text;
    // Put just before the second topic, the link falls in the contents after the last paragraph,
    // well past the blocks that are kept.
    brokenLate.insert(brokenLate.find("@topic 2"), "[[gone]]\n");
    const HelpFileResult late = ParseHelpText(brokenLate);
    ASSERT_FALSE(late.Succeeded());
    EXPECT_NE(late.Error.Detail.find("gone"), std::string::npos) << late.Error.Detail;
}

// A paragraph of links keeps at most MaxTopicSpans spans and counts the rest, and the topic's
// later blocks are left out; the links past the bound are still checked, and the first link to a
// topic the file lacks, in file order, is the one told.
TEST(ParseHelpText, ATopicKeepsItsFirstSpansUpToTheBoundAndChecksEveryLink)
{
    std::string text = "MERIDEX HELP 1\n@title T\n@topic 1 contents C\n";
    // Each link is a span and so is the blank between two links. MaxTopicSpans / 2 links with
    // their blanks fill the bound exactly, which leaves five links over.
    for (std::size_t link = 0; link < MaxTopicSpans / 2 + 5; ++link)
        text += "[[second|x]] ";
    text += "\n\nafter\n@topic 2 second S\nback to [[contents]]\n";
    const HelpFileResult result = ParseHelpText(text);
    ASSERT_TRUE(result.Succeeded()) << result.Error.Detail;
    const HelpTopic& contents = result.File->Contents();
    ASSERT_EQ(contents.Blocks.size(), 1u);
    EXPECT_EQ(contents.Blocks[0].Spans.size(), MaxTopicSpans);
    // The blank after the last link ends the paragraph and is trimmed, so only four blanks remain
    // among the spans left out.
    EXPECT_EQ(contents.SpansLeftOut, 9u); // five links and the four blanks between them
    // The paragraph "after" would be a second block, but no spans are left for it.
    EXPECT_EQ(contents.BlocksLeftOut, 1u);
    EXPECT_TRUE(contents.LeftOut());
    EXPECT_FALSE(result.File->Topics[1].LeftOut());

    std::string brokenLate = text;
    brokenLate.insert(brokenLate.find("\n\nafter"), " [[gone]] [[missing]]");
    brokenLate.insert(brokenLate.find("@topic 2"), "[[missing]]\n[[absent]]\n");
    const HelpFileResult late = ParseHelpText(brokenLate);
    ASSERT_FALSE(late.Succeeded());
    EXPECT_EQ(late.Error.Detail, "line 4: link to unknown topic \"gone\"");
}

}
