#pragma once
// The one-line static text of a dialog. A text wider than its box keeps its start and ends in
// an ellipsis where it is cut, whatever its alignment: a centred line would otherwise lose both
// of its ends, and nothing would show that it is not whole. Its text, as a reader hears it,
// stays whole. A label with a control to focus draws its "&" as the mnemonic's underline, not
// as a character, so it is measured and cut without it. Internal to platform/ui.
//
//   LineTextShown("&Giorni:", metrics, 60, LineMnemonic::Underlined) == "&Giorni:"   (fits)
//   LineTextShown("&Giorni:", metrics, 30, LineMnemonic::Underlined) == "&Gio…"

#include <QFontMetrics>
#include <QLabel>
#include <QString>

// How a label draws the "&" of its text: as the underline of the next letter (it has a control
// to focus), or as itself.
enum class LineMnemonic { Underlined, Literal };

// What a line of `text` draws in a box `width` pixels wide: the whole text when it fits, else
// its start and an ellipsis. The "&" of an underlined mnemonic takes no room and stays in the
// result, so the kept start still underlines its letter.
QString LineTextShown(const QString& text, const QFontMetrics& metrics, int width, LineMnemonic mnemonic);

class LineLabel : public QLabel {
public:
    using QLabel::QLabel;

    // How this label draws its "&": underlined once it has a control to focus.
    LineMnemonic Mnemonic() const;

    // The text as the label draws it in its box now (see LineTextShown); a wrapped label or one
    // of several lines draws its text whole.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
