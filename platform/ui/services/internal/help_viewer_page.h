#pragma once
// The pages the help viewer shows, as the HTML subset that QTextBrowser renders. A link to
// another topic is the URL "topic:<id>"; HelpLinkTarget reads the id back out of it.
//
//   HelpLinkTarget(QUrl("topic:configuration")) == "configuration"
//   HelpLinkTarget(QUrl("https://example.org/")) == std::nullopt

#include <QString>
#include <QUrl>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/help_file.h"

// What one page shows at most: far more than any topic of the program's help (the largest is
// about 5 KB of text in about 40 blocks with 13 links), and little enough that the page is laid
// out in a few tens of milliseconds, whatever the file holds (one word of megabytes, a million
// quoted lines, a list of a quarter of a million items, a paragraph of as many links). A topic
// past any of them is cut there, and a last line says so (TopicTooLongNote). A link costs the
// page far more than its words: each is an anchor of its own for the layout and for the focus.
inline constexpr std::size_t MaxPageCharacters = 40'000; // bytes of text, links' words included
inline constexpr std::size_t MaxPageBlocks = 1'000;      // paragraphs, headings, items, quoted lines
inline constexpr std::size_t MaxPageLinks = 500;
inline constexpr std::size_t MaxPageWordCharacters = 200; // longer runs without a blank are broken
extern const char* const TopicTooLongNote;

// The topic's title as the page heading, then the note (when not empty) in italics, then its
// blocks: paragraphs, headings, consecutive list items as one list, and consecutive quoted
// lines as one block with their spacing kept; within the bounds above.
QString TopicPage(const HelpTopic& topic, const QString& note);

// A page that says why no help can be shown.
QString ProblemPage(const QString& heading, const QString& explanation);

QUrl HelpLinkUrl(const std::string& topicId);
std::optional<std::string> HelpLinkTarget(const QUrl& url);
