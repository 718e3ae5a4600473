/*
 * Shows a modal box over the owner's top-level window and sounds the desktop beep; an owner
 * without a window record gives a box without a parent.
 */
#include "platform/ui/services/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/internal/window_registry.h"

int QtMessageBoxPresenter::MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style)
{
    const WindowRecord* record = FindWindowRecord(TopLevelOf(owner));
    QWidget* parent = record ? record->Frame.data() : nullptr;
    const QMessageBox::Icon icon = (style & MB_ICONHAND) ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, FromWindowsText(title), FromWindowsText(text), QMessageBox::Ok, parent);
    // Blocks in a nested event loop until the box closes.
    box.exec();
    return IDOK;
}

void QtBeeper::MessageBeep(uint16_t) { QApplication::beep(); }
