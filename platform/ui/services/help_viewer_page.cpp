#include "platform/ui/services/internal/help_viewer_page.h"

#include "platform/core/program_texts.h"
#include "platform/ui/gdi/internal/translated_strings.h"

const char* const TopicTooLongNote = Marked("This topic is too long to show whole; the rest of it is left out.");

namespace {

constexpr auto LinkScheme = "topic";

// The text cut to at most `room` bytes, never inside a UTF-8 character.
std::string_view CutUtf8(std::string_view text, std::size_t room)
{
    if (text.size() <= room)
        return text;
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

// A word longer than MaxPageWordCharacters gets a zero-width space after every that many
// characters: the page may break the line there. Laying out one very long word costs far more
// than its length in words would.
QString Breakable(const QString& text)
{
    QString broken;
    broken.reserve(text.size());
    std::size_t run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > MaxPageWordCharacters) {
            broken += QChar(0x200B);
            run = 1;
        }
        broken += c;
    }
    return broken;
}

// What a page may still show; each text taken from it is cut to what is left.
class PageBudget {
public:
    // The part of `text` that fits, as HTML; Exhausted() once anything had to be left out.
    QString Take(const std::string& text)
    {
        const std::string_view shown = CutUtf8(text, Characters);
        if (shown.size() < text.size())
            Cut = true;
        Characters -= shown.size();
        return Breakable(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()))).toHtmlEscaped();
    }
    // Room for one more block; false (and Exhausted) when there is none.
    bool TakeBlock()
    {
        if (Blocks == 0 || Characters == 0) {
            Cut = true;
            return false;
        }
        --Blocks;
        return true;
    }
    // Room for one more link; false (and Exhausted) when there is none.
    bool TakeLink()
    {
        if (Links == 0) {
            Cut = true;
            return false;
        }
        --Links;
        return true;
    }
    bool Exhausted() const { return Cut; }

private:
    std::size_t Characters = MaxPageCharacters;
    std::size_t Blocks = MaxPageBlocks;
    std::size_t Links = MaxPageLinks;
    bool Cut = false;
};

QString SpansHtml(const HelpBlock& block, PageBudget& budget)
{
    QString html;
    for (const HelpSpan& span : block.Spans) {
        if (budget.Exhausted() || (span.Kind == HelpSpanKind::Link && !budget.TakeLink()))
            break;
        if (span.Kind == HelpSpanKind::Link)
            html += QStringLiteral("<a href=\"%1\">%2</a>").arg(HelpLinkUrl(span.Target).toString().toHtmlEscaped(), budget.Take(span.Text));
        else
            html += budget.Take(span.Text);
    }
    return html;
}

}

QString TopicPage(const HelpTopic& topic, const QString& note)
{
    // The title is one line of the file, which may be megabytes long: it counts as page text.
    PageBudget budget;
    QString html = QStringLiteral("<html><body><h2>%1</h2>").arg(budget.Take(topic.Title));
    if (!note.isEmpty())
        html += QStringLiteral("<p><i>%1</i></p>").arg(note.toHtmlEscaped());

    // Runs of list items and of quoted lines are opened by their first block and closed by the
    // first block of another kind.
    enum class Run { None, List, Quote };
    Run run = Run::None;
    auto closeRun = [&html, &run] {
        if (run == Run::List)
            html += QStringLiteral("</ul>");
        else if (run == Run::Quote)
            html += QStringLiteral("</p>");
        run = Run::None;
    };
    for (const HelpBlock& block : topic.Blocks) {
        if (budget.Exhausted() || !budget.TakeBlock())
            break;
        const Run blockRun = block.Kind == HelpBlockKind::ListItem ? Run::List
            : block.Kind == HelpBlockKind::QuoteLine              ? Run::Quote
                                                                  : Run::None;
        const bool continuesRun = blockRun != Run::None && blockRun == run;
        if (!continuesRun)
            closeRun();
        switch (block.Kind) {
        case HelpBlockKind::Paragraph:
            html += QStringLiteral("<p>%1</p>").arg(SpansHtml(block, budget));
            break;
        case HelpBlockKind::Heading:
            html += QStringLiteral("<h3>%1</h3>").arg(SpansHtml(block, budget));
            break;
        case HelpBlockKind::ListItem:
            if (!continuesRun)
                html += QStringLiteral("<ul>");
            html += QStringLiteral("<li>%1</li>").arg(SpansHtml(block, budget));
            break;
        case HelpBlockKind::QuoteLine:
            if (continuesRun)
                html += QStringLiteral("<br/>");
            else
                html += QStringLiteral("<p style=\"white-space: pre-wrap; margin-left: 24px;\">");
            html += SpansHtml(block, budget);
            break;
        }
        run = blockRun;
    }
    closeRun();
    if (budget.Exhausted() || topic.LeftOut())
        html += QStringLiteral("<p><i>%1</i></p>").arg(TranslatedString(TopicTooLongNote).toHtmlEscaped());
    return html + QStringLiteral("</body></html>");
}

QString ProblemPage(const QString& heading, const QString& explanation)
{
    return QStringLiteral("<html><body><h2>%1</h2><p>%2</p></body></html>").arg(heading.toHtmlEscaped(), explanation.toHtmlEscaped());
}

QUrl HelpLinkUrl(const std::string& topicId)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(LinkScheme));
    url.setPath(QString::fromStdString(topicId));
    return url;
}

std::optional<std::string> HelpLinkTarget(const QUrl& url)
{
    if (url.scheme() != QLatin1String(LinkScheme) || url.path().isEmpty())
        return std::nullopt;
    return url.path().toStdString();
}
