#pragma once
// Help files within the size limit that no help compiler of ours makes: each is one topic, of
// a kind whose page is costly to lay out (a million quoted lines, one word of four megabytes,
// a quarter of a million linked list items, a million paragraphs, a title of four megabytes),
// as large as the limit allows. Made at run time, never kept in the tree.
//
//   HostileHelpFile(HostileHelpKinds[0]).size()   // a little under MaxHelpFileBytes

#include <array>
#include <string>
#include <string_view>

#include "platform/core/help_file.h"

inline constexpr std::array<std::string_view, 5> HostileHelpKinds = {
    "quoted lines", "one word", "linked list items", "paragraphs", "long title"};

inline std::string HostileHelpFile(std::string_view kind)
{
    std::string text = "MERIDEX HELP 1\n@title Meridex Help\n";
    const std::size_t room = MaxHelpFileBytes - 64;
    auto fill = [&](std::string_view line) {
        while (text.size() + line.size() <= room)
            text += line;
    };
    if (kind == "long title") {
        text += "@topic 1 contents ";
        text += std::string(room - text.size(), 'T');
        return text + "\n";
    }
    text += "@topic 1 contents Contents\n";
    if (kind == "quoted lines")
        fill("> q\n");
    else if (kind == "one word")
        text += std::string(room - text.size(), 'w') + "\n";
    else if (kind == "linked list items")
        fill("- [[contents|x]]\n");
    else if (kind == "paragraphs")
        fill("p\n\n");
    return text;
}
