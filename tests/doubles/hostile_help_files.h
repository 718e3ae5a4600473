#pragma once
// Help files within the size limit that no help compiler of ours makes, each as large as the
// limit allows. Most are one topic of a kind whose page is costly to lay out (a million quoted
// lines, one word of four megabytes, a quarter of a million linked list items, a million
// paragraphs, a title of four megabytes, a paragraph of a quarter of a million links); the last
// is costly to parse: over two hundred thousand topics, the contents linking to the last of them.
// Made at run time, never kept in the tree.
//
//   HostileHelpFile(HostileHelpKinds[0]).size()   // a little under MaxHelpFileBytes

#include <array>
#include <string>
#include <string_view>

#include "platform/core/help_file.h"

inline constexpr std::array<std::string_view, 7> HostileHelpKinds = {
    "quoted lines", "one word", "linked list items", "paragraphs", "long title", "links", "topics"};

// The kinds that are one topic too long for a page; "topics" is many short ones.
inline bool IsOneLongTopic(std::string_view kind) { return kind != "topics"; }

// The id of the last topic of the "topics" file, which its contents links to.
inline constexpr std::string_view LastHostileTopicId = "last";

// The id of topic `number` of the "topics" file: its number in letters, the lowest digit first.
//   HostileTopicId(2) == "c", HostileTopicId(28) == "cb"
inline std::string HostileTopicId(unsigned number)
{
    std::string id;
    for (unsigned rest = number; rest > 0; rest /= 26)
        id += static_cast<char>('a' + rest % 26);
    return id;
}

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
    if (kind == "topics") {
        // Short topics numbered 2, 3, ... (HostileTopicId), and a last one the contents links to:
        // over two hundred thousand.
        const std::string last = "@topic 1 last Last\n";
        text += "@topic 4294967295 contents Contents\n[[" + std::string(LastHostileTopicId) + "]]\n";
        for (unsigned number = 2;; ++number) {
            const std::string topic = "@topic " + std::to_string(number) + " " + HostileTopicId(number) + " T\n";
            if (text.size() + topic.size() + last.size() > room)
                break;
            text += topic;
        }
        return text + last;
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
    else if (kind == "links")
        fill("[[contents|x]]\n"); // one paragraph: its lines join

    return text;
}
