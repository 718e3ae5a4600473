// Any bytes as MERDX21.HLP: parsing never crashes and never takes more than linear time
// (libFuzzer's time limit catches a slow input), and what parses keeps the file's promises:
// a title, the contents first, context numbers and ids unique, every link naming a topic of
// the file and showing some words, and the reachability walk naming only topics of the file.
// A failure always names its problem, and a malformed file its line.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/help_file.h"

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "help_file_fuzzer: %s\n", what);
        std::abort();
    }
}

void CheckParsed(const HelpFile& file)
{
    Check(!file.Title.empty(), "a parsed file has no title");
    Check(!file.Topics.empty(), "a parsed file has no topics");
    std::set<uint32_t> contexts;
    std::set<std::string> ids;
    for (const HelpTopic& topic : file.Topics) {
        Check(topic.Context != 0, "a topic has context number 0");
        Check(contexts.insert(topic.Context).second, "two topics share a context number");
        Check(ids.insert(topic.Id).second, "two topics share an id");
        Check(!topic.Title.empty(), "a topic has no title");
        Check(file.FindContext(topic.Context) == &topic, "FindContext misses a topic");
        Check(file.FindTopic(topic.Id) == &topic, "FindTopic misses a topic");
        for (const HelpBlock& block : topic.Blocks) {
            for (const HelpSpan& span : block.Spans) {
                Check(!span.Text.empty(), "a span shows nothing");
                if (span.Kind == HelpSpanKind::Link)
                    Check(file.FindTopic(span.Target) != nullptr, "a link names no topic of the file");
                else
                    Check(span.Target.empty(), "a text span has a target");
            }
        }
    }
    for (const std::string& id : TopicsUnreachableFromContents(file)) {
        Check(ids.contains(id), "an unreachable id is no topic of the file");
        Check(id != file.Contents().Id, "the contents is unreachable from itself");
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HelpFileResult result = ParseHelpText(text);
    if (result.Succeeded()) {
        CheckParsed(*result.File);
        return 0;
    }
    Check(!result.Error.Detail.empty(), "a failure without a detail");
    if (result.Error.Problem == HelpFileProblem::Malformed)
        Check(result.Error.Line > 0, "a malformed file without its line");
    return 0;
}
