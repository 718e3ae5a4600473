#pragma once
// MERDX21.HLP, Meridex's help file: a UTF-8 text file of topics, each with a context number
// (the number the program asks for), an id (the name links use) and a title. The first topic
// is the contents. Reading never throws and never crashes: a missing, unreadable, empty or
// malformed file comes back as an error in the result.
//
// Grammar (lines end in LF or CR LF; [ ] optional, * repeated, | alternatives):
//
//   file     = magic title blank* topic+
//   magic    = "MERIDEX HELP 1"
//   title    = "@title " text                    the help's own title, "Meridex Help"
//   topic    = "@topic " context " " id " " text  body
//   context  = decimal number 1..4294967295, unique in the file
//   id       = letter (letter | digit | "-")*      lower case, unique in the file
//   body     = line*                              every line up to the next "@topic" or the end
//
// Body lines (a line starting with "@" other than "@topic" is an error):
//
//   blank line           ends the paragraph, list item or quote before it
//   "## " text           a heading inside the topic
//   "- " text            a list item; following lines indented by a space continue it
//   "> " text  or ">"    a quoted line, kept as its own line (the program's messages)
//   other text           paragraph text; consecutive lines join with one space
//
// Inline in any text: "[[id]]" links to topic id and shows its title, "[[id|words]]" shows
// the words. Every link must name a topic of the file.
//
//   @topic 101 configuration The configuration dialog
//   Opened by [[main-window|the Options menu]].
//
//   FindContext(101)->Blocks[0].Spans[1] == {Link, "the Options menu", "main-window"}

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's help file, looked for beside the program.
constexpr std::string_view HelpFileName = "MERDX21.HLP";

enum class HelpSpanKind { Text, Link };

struct HelpSpan {
    HelpSpanKind Kind = HelpSpanKind::Text;
    std::string Text;   // what the reader sees
    std::string Target; // the linked topic's id; empty for text
    bool operator==(const HelpSpan&) const = default;
};

enum class HelpBlockKind { Paragraph, Heading, ListItem, QuoteLine };

struct HelpBlock {
    HelpBlockKind Kind = HelpBlockKind::Paragraph;
    std::vector<HelpSpan> Spans;
};

// The most blocks a topic keeps: a hundred times the largest topic of the program's help. The
// blocks past it are parsed as the grammar says (their links must name topics too) but not
// kept, so a file of a million lines costs little more memory than one of ten thousand.
inline constexpr std::size_t MaxTopicBlocks = 10'000;

// The most spans (text pieces and links) a topic keeps, for a paragraph of a quarter of a
// million links what the block bound is for a million paragraphs: the spans past it are
// checked, not kept, and the block they are in is kept up to them.
inline constexpr std::size_t MaxTopicSpans = 20'000;

struct HelpTopic {
    uint32_t Context = 0;
    std::string Id;
    std::string Title;
    std::vector<HelpBlock> Blocks; // at most MaxTopicBlocks, with at most MaxTopicSpans spans in all
    std::size_t BlocksLeftOut = 0; // blocks of the topic past either bound
    std::size_t SpansLeftOut = 0;  // spans of its last kept block past MaxTopicSpans

    // Whether anything of the topic was left out: its page says so.
    bool LeftOut() const { return BlocksLeftOut > 0 || SpansLeftOut > 0; }

    // Ids of the topics this one links to, in order of appearance, each once.
    std::vector<std::string> LinkTargets() const;
};

struct HelpFile {
    std::string Title;
    std::vector<HelpTopic> Topics; // never empty in a parsed file; Topics[0] is the contents

    const HelpTopic& Contents() const { return Topics.front(); }
    const HelpTopic* FindContext(uint32_t context) const;
    const HelpTopic* FindTopic(std::string_view id) const;
};

// The largest help file read, far above any real one: a larger file (or a device that never
// ends) is refused before it is read.
inline constexpr std::size_t MaxHelpFileBytes = 4u << 20;

enum class HelpFileProblem { Missing, Unreadable, TooLarge, Empty, Malformed };

struct HelpFileError {
    HelpFileProblem Problem = HelpFileProblem::Malformed;
    int Line = 0;        // 1-based line of a malformed file, else 0
    std::string Detail;  // e.g. "line 7: duplicate context number 101"
};

struct HelpFileResult {
    std::optional<HelpFile> File; // set exactly when the file was read and parsed
    HelpFileError Error;          // meaningful only when File is empty

    bool Succeeded() const { return File.has_value(); }
};

// Parses the text of a help file as the grammar above describes, in time linear in its size:
// a file at the size limit, of whatever shape (two hundred thousand topics, a quarter of a
// million links), in a few tens of milliseconds.
HelpFileResult ParseHelpText(std::string_view text);

// Reads and parses the file at path. A path that does not exist is Missing; a directory, a
// pipe, a device or a file that cannot be opened or read is Unreadable (a pipe or a device is
// never waited for); a file above MaxHelpFileBytes is TooLarge; a file of nothing but white
// space is Empty.
HelpFileResult ReadHelpFile(const std::string& path);

// Ids of the topics that no chain of links from the contents reaches, in file order. Only the
// links a topic keeps count (within MaxTopicBlocks and MaxTopicSpans): the page shows no other.
std::vector<std::string> TopicsUnreachableFromContents(const HelpFile& file);
