/*
 * Operates on a dialog's child controls by id. The functions taking a dialog and an id first
 * resolve the child with GetDlgItem, then either pass the work on as a window call or message, or
 * look up the child's WindowRecord and use the Qt widget in its Surface. Text given directly to a
 * widget goes through FromWindowsText first. A child that cannot be found yields false, zero or an
 * empty string.
 */
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QWidget>

#include "platform/ui/dialog/internal/list_search.h"

#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

bool SetDlgItemText(HWND dialog, int16_t id, std::string_view text)
{
    const HWND control = GetDlgItem(dialog, id);
    return control != NoWindow && SetWindowText(control, text);
}

std::string GetDlgItemText(HWND dialog, int16_t id)
{
    const HWND control = GetDlgItem(dialog, id);
    // An empty result means either no such child or a control whose text is empty.
    return control != NoWindow ? GetWindowText(control) : std::string();
}

bool DlgItemTextFits(HWND dialog, int16_t id, std::string_view text)
{
    WindowRecord* record = FindWindowRecord(GetDlgItem(dialog, id));
    const QWidget* widget = record ? record->Surface.data() : nullptr;
    if (!widget)
        return false;
    // contentsRect leaves out the widget's frame and margins. Equality counts as fitting: an 80
    // pixel text fits an 80 pixel box, an 81 pixel one does not.
    return widget->fontMetrics().horizontalAdvance(FromWindowsText(text)) <= widget->contentsRect().width();
}

bool CheckDlgButton(HWND dialog, int16_t id, uint16_t check)
{
    const HWND control = GetDlgItem(dialog, id);
    if (control == NoWindow)
        return false;
    SendMessage(control, BM_SETCHECK, check, 0);
    return true;
}

uint16_t IsDlgButtonChecked(HWND dialog, int16_t id)
{
    const HWND control = GetDlgItem(dialog, id);
    return control != NoWindow ? static_cast<uint16_t>(SendMessage(control, BM_GETCHECK, 0, 0)) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int16_t id, uint16_t message, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(dialog, id);
    return control != NoWindow ? SendMessage(control, message, wParam, lParam) : 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int16_t id, uint16_t message, WPARAM wParam, std::string_view text)
{
    const HWND control = GetDlgItem(dialog, id);
    return control != NoWindow ? SendTextMessage(control, message, wParam, text) : 0;
}

LRESULT SendTextMessage(HWND control, uint16_t message, WPARAM, std::string_view text)
{
    WindowRecord* record = FindWindowRecord(control);
    auto* combo = record ? qobject_cast<QComboBox*>(record->Surface.data()) : nullptr;
    // A combo box also gets CB_ERR for messages other than CB_ADDSTRING.
    if (!combo || message != CB_ADDSTRING)
        return CB_ERR;
    // Qt selects the first entry added to an empty box; a combo box selects nothing until told.
    const int selected = combo->currentIndex();
    combo->addItem(FromWindowsText(text));
    if (selected < 0)
        combo->setCurrentIndex(-1);
    // addItem appends, so the new entry is the last: the fourth one added returns 3.
    return combo->count() - 1;
}

bool FillListEntries(
    HWND dialog, int16_t id, std::span<const std::string_view> texts, std::shared_ptr<const ListSearch> search)
{
    WindowRecord* record = FindWindowRecord(GetDlgItem(dialog, id));
    // The cast demands a SearchingComboBox because SetEntries takes the search too; a plain
    // QComboBox gives false.
    auto* list = record ? dynamic_cast<SearchingComboBox*>(record->Surface.data()) : nullptr;
    if (!list)
        return false;
    QStringList converted;
    converted.reserve(static_cast<qsizetype>(texts.size()));
    for (std::string_view text : texts)
        converted.push_back(FromWindowsText(text));
    list->SetEntries(converted, std::move(search));
    return true;
}
