#include "platform/ui/help_viewer_page.h"

namespace {

constexpr auto LinkScheme = "topic";

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString SpansHtml(const HelpBlock& block)
{
    QString html;
    for (const HelpSpan& span : block.Spans) {
        if (span.Kind == HelpSpanKind::Link)
            html += QStringLiteral("<a href=\"%1\">%2</a>").arg(HelpLinkUrl(span.Target).toString().toHtmlEscaped(), Escaped(span.Text));
        else
            html += Escaped(span.Text);
    }
    return html;
}

}

QString TopicPage(const HelpTopic& topic, const QString& note)
{
    QString html = QStringLiteral("<html><body><h2>%1</h2>").arg(Escaped(topic.Title));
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
        const Run blockRun = block.Kind == HelpBlockKind::ListItem ? Run::List
            : block.Kind == HelpBlockKind::QuoteLine              ? Run::Quote
                                                                  : Run::None;
        const bool continuesRun = blockRun != Run::None && blockRun == run;
        if (!continuesRun)
            closeRun();
        switch (block.Kind) {
        case HelpBlockKind::Paragraph:
            html += QStringLiteral("<p>%1</p>").arg(SpansHtml(block));
            break;
        case HelpBlockKind::Heading:
            html += QStringLiteral("<h3>%1</h3>").arg(SpansHtml(block));
            break;
        case HelpBlockKind::ListItem:
            if (!continuesRun)
                html += QStringLiteral("<ul>");
            html += QStringLiteral("<li>%1</li>").arg(SpansHtml(block));
            break;
        case HelpBlockKind::QuoteLine:
            if (continuesRun)
                html += QStringLiteral("<br/>");
            else
                html += QStringLiteral("<p style=\"white-space: pre-wrap; margin-left: 24px;\">");
            html += SpansHtml(block);
            break;
        }
        run = blockRun;
    }
    closeRun();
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
