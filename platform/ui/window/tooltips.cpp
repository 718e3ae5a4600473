#include "platform/ui/tooltips.h"

#include <QCursor>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

#include <string>

#include "platform/ui/native_window.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

namespace {

// The surface the layer last showed a tip for; Qt's tooltip does not say whose it is.
QPointer<QWidget>& TipOwner()
{
    static QPointer<QWidget> owner;
    return owner;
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
    QToolTip::showText(global, QString::fromLatin1(tip->Text.data(), static_cast<qsizetype>(tip->Text.size())),
        record->Surface.data(), area);
    TipOwner() = record->Surface.data();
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
    return QToolTip::text().toStdString();
}
