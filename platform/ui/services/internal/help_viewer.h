#pragma once
// The help window: one top-level window per help file, with Back, Forward and Contents
// buttons above the page and the links of each topic followed inside the window. The file is
// read on the first request; a file that could not be read is tried again on the next one,
// and until then the window says in its page why there is no help. Its title names the topic on
// show ("The configuration dialog - Meridex Help"); Escape closes it, Alt+Left and Alt+Right go
// back and forward.
//
//   HelpViewer viewer("/opt/meridex/MERDX21.HLP");
//   viewer.ShowContext(101);    // true; CurrentTopicId() == "configuration"
//   viewer.ShowContext(7);      // true; the contents, with a note that 7 is unknown

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/help_file.h"

class QPushButton;
class QTextBrowser;
class QUrl;

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(std::string filePath);

    const std::string& FilePath() const { return Path; }

    // Each returns false, leaving the window on the page that says why, when the file cannot be read.
    bool ShowContents();
    bool ShowContext(uint32_t context);

    // Follows a link inside the window; an id the file does not hold changes nothing.
    void OpenTopic(const std::string& id);
    void GoBack();
    void GoForward();
    bool CanGoBack() const;
    bool CanGoForward() const;

    // The id of the topic on show; empty while the window shows why there is no help.
    std::string CurrentTopicId() const;
    // The page as plain text, as the reader sees it.
    QString PageText() const;

private:
    void AddKeys();
    bool EnsureLoaded();
    void ShowProblem(const HelpFileError& error);
    void Navigate(const std::string& id, const QString& note);
    void Render();
    void UpdateButtons();
    void FollowLink(const QUrl& url);

    std::string Path;
    std::optional<HelpFile> File;
    std::vector<std::string> History; // topic ids, oldest first
    std::size_t Position = 0;         // index into History of the topic on show
    QString Note;                     // shown above the topic that the last request opened

    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* ContentsButton = nullptr;
    QTextBrowser* Page = nullptr;
};
