#include "platform/ui/window/tooltips.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <string>

#include "platform/ui/gdi/internal/font_faces.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/internal/native_window.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/internal/window_testing.h"
#include "platform/ui/window/window.h"

namespace {

// Room Qt's tip label keeps around its text: its frame and margins on either side.
constexpr int TipLabelAllowance = 12;

// The tip the layer last showed: whose it is (Qt's tooltip does not say) and its text as the
// window gave it, before it was wrapped.
struct ShownTip {
    QPointer<QWidget> Owner;
    std::string Text;
};

ShownTip& LastTip()
{
    static ShownTip tip;
    return tip;
}

QPointer<QWidget>& TipOwner() { return LastTip().Owner; }

// The window's own face for its tips (the face that stands in for every font the program
// names), at the size Qt gives tips.
QFont TipFont()
{
    QFont font = QToolTip::font();
    font.setFamily(QString::fromStdString(StandInFace(ArialWidthFaces[0], font.family().toStdString())));
    return font;
}

// Each line of `text` broken at blanks so that none is wider than `width` pixels; a word
// wider than that stands on a line of its own.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList wrapped;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                wrapped.push_back(current);
                current = word;
            } else {
                current = longer;
            }
        }
        wrapped.push_back(current);
    }
    return wrapped.join(QLatin1Char('\n'));
}

std::optional<ToolTipText> AskWindow(const WindowRecord& record, QPoint client)
{
    if (!record.Object || !record.Surface)
        return std::nullopt;
    const POINT point {static_cast<int16_t>(client.x()), static_cast<int16_t>(client.y())};
    return record.Object->ToolTipAt(point);
}

bool TipIsUpFor(const WindowRecord& record)
{
    return record.Surface && TipOwner() == record.Surface.data() && QToolTip::isVisible();
}

}

bool ShowToolTipFor(HWND window, QPoint client, QPoint global)
{
    WindowRecord* record = FindWindowRecord(window);
    std::optional<ToolTipText> tip = record ? AskWindow(*record, client) : std::nullopt;
    if (!tip || tip->Text.empty()) {
        QToolTip::hideText();
        TipOwner() = nullptr;
        return false;
    }
    const QRect area(QPoint(tip->Area.left, tip->Area.top), QPoint(tip->Area.right - 1, tip->Area.bottom - 1));
    // A tip no wider than its window, so it never covers more than the window does.
    const QFont font = TipFont();
    QToolTip::setFont(font);
    const int width = std::max(record->Surface->window()->width() - TipLabelAllowance, 1);
    const QString text = FromWindowsText(tip->Text);
    QToolTip::showText(global, WrapToWidth(text, QFontMetrics(font), width), record->Surface.data(), area);
    LastTip() = {record->Surface.data(), tip->Text};
    return true;
}

void RenewToolTip(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record || !TipIsUpFor(*record))
        return;
    const QPoint global = QCursor::pos();
    ShowToolTipFor(window, record->Surface->mapFromGlobal(global), global);
}

std::string ShownToolTip(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record || !TipIsUpFor(*record))
        return {};
    return LastTip().Text;
}
