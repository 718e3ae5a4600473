#pragma once
// The pages the help viewer shows, as the HTML subset that QTextBrowser renders. A link to
// another topic is the URL "topic:<id>"; HelpLinkTarget reads the id back out of it.
//
//   HelpLinkTarget(QUrl("topic:configuration")) == "configuration"
//   HelpLinkTarget(QUrl("https://example.org/")) == std::nullopt

#include <QString>
#include <QUrl>

#include <optional>
#include <string>

#include "platform/core/help_file.h"

// The topic's title as the page heading, then the note (when not empty) in italics, then its
// blocks: paragraphs, headings, consecutive list items as one list, and consecutive quoted
// lines as one block with their spacing kept.
QString TopicPage(const HelpTopic& topic, const QString& note);

// A page that says why no help can be shown.
QString ProblemPage(const QString& heading, const QString& explanation);

QUrl HelpLinkUrl(const std::string& topicId);
std::optional<std::string> HelpLinkTarget(const QUrl& url);
