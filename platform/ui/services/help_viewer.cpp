/*
 * A help window that shows one topic at a time from a file read when help is first asked for.
 * Requests and links end in Navigate, which records the topic in History, and then in Render,
 * which fills the title, page and buttons from History[Position]. Going back or forward only moves
 * Position and renders again. When the file cannot be read, a page with the reason takes the
 * topic's place.
 */
#include "platform/ui/services/internal/help_viewer.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <filesystem>

#include "platform/core/program_texts.h"
#include "platform/ui/gdi/internal/translated_strings.h"
#include "platform/ui/services/internal/help_viewer_page.h"

namespace {

// Tab and Shift+Tab move from link to link in the page; a screen reader hears the link that
// has the focus as the page's description (a description change), since the page's text alone
// does not say where the focus went.
class HelpPage final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    // The base class moves the focus first and selects the link it lands on, so a selection inside
    // an anchor shows that a link has the focus. Otherwise the description is emptied.
    bool focusNextPrevChild(bool next) override
    {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor cursor = textCursor();
        const bool onLink = cursor.hasSelection() && cursor.charFormat().isAnchor();
        const QString told = onLink ? TranslatedString("Link: {0}", {cursor.selectedText()}) : QString();
        if (accessibleDescription() != told)
            setAccessibleDescription(told);
        return moved;
    }
};


constexpr auto DefaultTitle = Marked("Meridex Help");
constexpr int InitialWidth = 560;
constexpr int InitialHeight = 600;

QString ProblemExplanation(const std::string& path, const HelpFileError& error)
{
    const std::filesystem::path file(path);
    const QString name = QString::fromStdString(file.filename().string());
    const QString where = QString::fromStdString(file.parent_path().string());
    const QString detail = QString::fromStdString(error.Detail);
    QString what;
    switch (error.Problem) {
    case HelpFileProblem::Missing:
        what = TranslatedString("The help file {0} was not found in {1}.", {name, where});
        break;
    case HelpFileProblem::Unreadable:
        what = TranslatedString("The help file {0} in {1} could not be read ({2}).", {name, where, detail});
        break;
    case HelpFileProblem::TooLarge:
        // The shift by 20 bits divides by 1048576, giving whole MiB rounded down; the exact byte
        // count follows it.
        what = TranslatedString("The help file {0} in {1} was not read: it is larger than the {2} MiB ({3} bytes) a help file may have.",
            {name, where, QString::number(MaxHelpFileBytes >> 20), QString::number(MaxHelpFileBytes)});
        break;
    case HelpFileProblem::Empty:
        what = TranslatedString("The help file {0} in {1} is empty.", {name, where});
        break;
    case HelpFileProblem::Malformed:
        what = TranslatedString("The help file {0} in {1} is damaged and cannot be shown ({2}).", {name, where, detail});
        break;
    }
    // The finished sentence goes in as an argument, and arguments are not scanned for places, so
    // braces in a file name come through unchanged.
    return TranslatedString("{0} Meridex goes on working without help; installing Meridex again puts the help file back beside the program.", {what});
}

}

HelpViewer::HelpViewer(std::string filePath)
    : Path(std::move(filePath))
{
    setWindowTitle(TranslatedString(DefaultTitle));
    resize(InitialWidth, InitialHeight);

    BackButton = new QPushButton(TranslatedString("&Back"), this);
    ForwardButton = new QPushButton(TranslatedString("&Forward"), this);
    ContentsButton = new QPushButton(TranslatedString("&Contents"), this);
    Page = new HelpPage(this);
    // The page must not follow links itself: it would try to load the URL as a document and bypass
    // History. Clicks arrive as anchorClicked instead.
    Page->setOpenLinks(false);
    Page->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Page);

    connect(BackButton, &QPushButton::clicked, this, &HelpViewer::GoBack);
    connect(ForwardButton, &QPushButton::clicked, this, &HelpViewer::GoForward);
    connect(ContentsButton, &QPushButton::clicked, this, [this] { ShowContents(); });
    connect(Page, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);

    AddKeys();
    // No file is loaded yet, so this disables all three buttons.
    UpdateButtons();
}

// The keys of a help window: Escape closes it, Alt+Left and Alt+Right go back and forward
// (ahead of the page's own handling of them), wherever the focus is inside.
void HelpViewer::AddKeys()
{
    const auto bind = [this](QKeySequence keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence(Qt::Key_Escape), &QWidget::close);
    bind(QKeySequence(Qt::ALT | Qt::Key_Left), &HelpViewer::GoBack);
    bind(QKeySequence(Qt::ALT | Qt::Key_Right), &HelpViewer::GoForward);
}

bool HelpViewer::ShowContents()
{
    if (!EnsureLoaded())
        return false;
    Navigate(File->Contents().Id, {});
    return true;
}

// False means only that the file could not be read. An unknown context number still gives true, as
// the contents are shown with a note.
bool HelpViewer::ShowContext(uint32_t context)
{
    if (!EnsureLoaded())
        return false;
    if (const HelpTopic* topic = File->FindContext(context))
        Navigate(topic->Id, {});
    else
        Navigate(File->Contents().Id, TranslatedString("There is no help topic with context number {0}; here are the contents.", {QString::number(context)}));
    return true;
}

void HelpViewer::OpenTopic(const std::string& id)
{
    // Render dereferences the topic it looks up, so only ids the file holds may enter History; for
    // an unknown one the current page stays.
    if (File && File->FindTopic(id))
        Navigate(id, {});
}

void HelpViewer::GoBack()
{
    // The Alt+Left shortcut gets here even while the button is disabled, so the check cannot be
    // left to the button.
    if (!CanGoBack())
        return;
    --Position;
    // The note belongs to the request that set it, not to the topic, and must not reappear on
    // another page.
    Note.clear();
    Render();
}

void HelpViewer::GoForward()
{
    if (!CanGoForward())
        return;
    ++Position;
    Note.clear();
    Render();
}

bool HelpViewer::CanGoBack() const { return File && Position > 0; }

// With three topics in History, Position 1 can go forward and Position 2 cannot.
bool HelpViewer::CanGoForward() const { return File && Position + 1 < History.size(); }

std::string HelpViewer::CurrentTopicId() const { return File && !History.empty() ? History[Position] : std::string(); }

QString HelpViewer::PageText() const { return Page->toPlainText(); }

// A file once read is kept, so later changes on disk are not seen by this viewer. After a failure
// File stays empty, and the next request reads the path again.
bool HelpViewer::EnsureLoaded()
{
    if (File)
        return true;
    HelpFileResult result = ReadHelpFile(Path);
    if (!result.Succeeded()) {
        ShowProblem(result.Error);
        return false;
    }
    File = std::move(result.File);
    return true;
}

void HelpViewer::ShowProblem(const HelpFileError& error)
{
    History.clear();
    Position = 0;
    Note.clear();
    setWindowTitle(TranslatedString(DefaultTitle));
    Page->setHtml(ProblemPage(TranslatedString("Help is not available"), ProblemExplanation(Path, error)));
    UpdateButtons();
}

// Opening a topic drops the topics ahead of the current one, as a browser's history does.
void HelpViewer::Navigate(const std::string& id, const QString& note)
{
    // With A, B, C in History and B on show, opening D leaves A, B, D and Position 2. Opening B
    // again adds no entry and keeps C ahead; only the note and the page are renewed.
    if (History.empty() || History[Position] != id) {
        if (!History.empty())
            History.resize(Position + 1);
        History.push_back(id);
        Position = History.size() - 1;
    }
    Note = note;
    Render();
}

// Needs a loaded file and a Position inside a History that is not empty.
void HelpViewer::Render()
{
    const HelpTopic* topic = File->FindTopic(History[Position]);
    // The title says which topic is on show, as a window list and a screen reader read it.
    // A title is one line of the file, which may be far longer than any title bar.
    constexpr qsizetype TitleCharacters = 200;
    // Both titles go in through a single arg call, so a "%2" within the topic's title is not taken
    // for a place to fill.
    setWindowTitle(QStringLiteral("%1 - %2").arg(QString::fromStdString(topic->Title).left(TitleCharacters),
                                                 QString::fromStdString(File->Title).left(TitleCharacters)));
    Page->setAccessibleName(QString::fromStdString(topic->Title).left(TitleCharacters));
    // Clears the link description that HelpPage may have left from the page before.
    Page->setAccessibleDescription({});
    Page->setHtml(TopicPage(*topic, Note));
    UpdateButtons();
}

void HelpViewer::UpdateButtons()
{
    BackButton->setEnabled(CanGoBack());
    ForwardButton->setEnabled(CanGoForward());
    ContentsButton->setEnabled(File.has_value());
}

void HelpViewer::FollowLink(const QUrl& url)
{
    // A URL with another scheme or an empty path gives no id, and the click does nothing.
    if (const std::optional<std::string> id = HelpLinkTarget(url))
        OpenTopic(*id);
}
