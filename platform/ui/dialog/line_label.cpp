#include "platform/ui/dialog/internal/line_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

int TextFlags(LineMnemonic mnemonic) { return mnemonic == LineMnemonic::Underlined ? Qt::TextShowMnemonic : 0; }

}

QString LineTextShown(const QString& text, const QFontMetrics& metrics, int width, LineMnemonic mnemonic)
{
    const int flags = TextFlags(mnemonic);
    if (metrics.size(flags, text).width() <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width, flags);
}

LineMnemonic LineLabel::Mnemonic() const
{
    // QLabel itself draws a plain text's "&" as a mnemonic only when it has a buddy.
    return buddy() != nullptr ? LineMnemonic::Underlined : LineMnemonic::Literal;
}

QString LineLabel::ShownText() const
{
    const QString whole = text();
    if (wordWrap() || whole.contains(QLatin1Char('\n')))
        return whole;
    return LineTextShown(whole, fontMetrics(), contentsRect().width(), Mnemonic());
}

void LineLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = ShownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    int flags = static_cast<int>(alignment()) | TextFlags(Mnemonic());
    QStyleOption option;
    option.initFrom(this);
    // As QLabel does: a style that underlines mnemonics only while Alt is held hides them now.
    if (Mnemonic() == LineMnemonic::Underlined && !style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shown, foregroundRole());
}
