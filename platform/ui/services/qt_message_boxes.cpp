#include "platform/ui/services/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/window/internal/window_registry.h"

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}

int QtMessageBoxPresenter::MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style)
{
    const WindowRecord* record = FindWindowRecord(TopLevelOf(owner));
    QWidget* parent = record ? record->Frame.data() : nullptr;
    const QMessageBox::Icon icon = (style & MB_ICONHAND) ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, Latin1(title), Latin1(text), QMessageBox::Ok, parent);
    box.exec();
    return IDOK;
}

void QtBeeper::MessageBeep(uint16_t) { QApplication::beep(); }
