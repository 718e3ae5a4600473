// meridex-help-compiler --title TITLE --output FILE SOURCE...
//
// Builds MERDX21.HLP from the topic sources: writes the file's first two lines, then the
// sources in the order given (the first holds the contents), and refuses to write anything
// unless the result parses and every topic can be reached from the contents. Errors name
// the source file and its line, e.g. "topics/contents.txt:12: link to unknown topic "x"".
// Exit status: 0 written, 1 the sources are wrong, 2 bad arguments or an output error.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/help_file.h"

namespace {

struct Source {
    std::string Path;
    int FirstLine = 0; // line of the assembled text where this source begins
};

struct Arguments {
    std::string Title;
    std::string Output;
    std::vector<std::string> Sources;
};

int CountLines(std::string_view text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

bool ReadWhole(const std::string& path, std::string& text)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return false;
    std::ostringstream contents;
    contents << stream.rdbuf();
    text = contents.str();
    return !stream.bad();
}

bool StartsWithTopic(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text.substr(first).starts_with("@topic ");
}

// Names the source file and line behind a line of the assembled text.
std::string Where(const std::vector<Source>& sources, int line)
{
    for (auto source = sources.rbegin(); source != sources.rend(); ++source)
        if (line >= source->FirstLine)
            return source->Path + ":" + std::to_string(line - source->FirstLine + 1);
    return "(header):" + std::to_string(line);
}

bool ParseArguments(int argc, char** argv, Arguments& arguments)
{
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if ((argument == "--title" || argument == "--output") && index + 1 < argc) {
            (argument == "--title" ? arguments.Title : arguments.Output) = argv[++index];
        } else if (argument.starts_with("--")) {
            std::cerr << "meridex-help-compiler: unknown argument " << argument << "\n";
            return false;
        } else {
            arguments.Sources.emplace_back(argument);
        }
    }
    if (arguments.Title.empty() || arguments.Output.empty() || arguments.Sources.empty()) {
        std::cerr << "usage: meridex-help-compiler --title TITLE --output FILE SOURCE...\n";
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments))
        return 2;

    std::string assembled = "MERIDEX HELP 1\n@title " + arguments.Title + "\n";
    std::vector<Source> sources;
    for (const std::string& path : arguments.Sources) {
        std::string text;
        if (!ReadWhole(path, text)) {
            std::cerr << path << ": cannot be read\n";
            return 1;
        }
        // A source that began with body text would silently extend the previous file's topic.
        if (!StartsWithTopic(text)) {
            std::cerr << path << ":1: a topic source begins with \"@topic\"\n";
            return 1;
        }
        if (!text.ends_with('\n'))
            text += '\n';
        sources.push_back(Source { path, CountLines(assembled) + 1 });
        assembled += text;
    }

    const HelpFileResult result = ParseHelpText(assembled);
    if (!result.Succeeded()) {
        const std::string& detail = result.Error.Detail;
        const std::size_t colon = detail.find(": ");
        std::cerr << Where(sources, result.Error.Line) << ": "
                  << (result.Error.Line > 0 && colon != std::string::npos ? detail.substr(colon + 2) : detail) << "\n";
        return 1;
    }
    const std::vector<std::string> unreachable = TopicsUnreachableFromContents(*result.File);
    if (!unreachable.empty()) {
        for (const std::string& id : unreachable)
            std::cerr << "topic \"" << id << "\" cannot be reached from the contents\n";
        return 1;
    }

    // Written beside the target and renamed over it, so a failed build never leaves half a file.
    const std::string temporary = arguments.Output + ".part";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << assembled;
        stream.flush();
        if (!stream) {
            std::cerr << temporary << ": cannot be written\n";
            std::remove(temporary.c_str());
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, arguments.Output, error);
    if (error) {
        std::cerr << arguments.Output << ": " << error.message() << "\n";
        std::remove(temporary.c_str());
        return 2;
    }
    return 0;
}
