#include "platform/ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/window_registry.h"

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}

int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style)
{
    MessageBoxPresenter* presenter = Services().MessageBoxes;
    return presenter ? presenter->MessageBox(owner, text, title, style) : IDOK;
}

void MessageBeep(uint16_t type)
{
    if (Beeper* beeper = Services().Beep)
        beeper->MessageBeep(type);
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
