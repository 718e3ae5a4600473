/*
 * Carries out the program's window calls on the registry's records and mirrors the outcome in the
 * Qt widgets. A record's Placement is the outer rectangle, for a child in its parent's client
 * coordinates, and ClientOrigin climbs the parents to reach screen coordinates. Visibility,
 * enabling and text are written to the record before the widget. Several calls send messages
 * before they return, so a response may change or destroy windows in the middle of them. Focus and
 * capture are one handle each for the whole program, read through GetFocus and GetCapture so that
 * a retired handle counts as none.
 */
#include "platform/ui/window/window_operations.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/core/system_services.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/internal/frame_metrics.h"
#include "platform/ui/window/internal/native_window.h"
#include "platform/ui/window/internal/window_internal.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/window_creation.h"

namespace {

MenuBar MenuOf(const WindowRecord& record) { return record.Menu ? MenuBar::Present : MenuBar::Absent; }

// The client area's top-left corner in screen coordinates.
POINT ClientOrigin(const WindowRecord& record)
{
    const FrameSize offset = ClientOffsetOf(record.Style, MenuOf(record));
    POINT origin{static_cast<int16_t>(record.Placement.left + offset.Width),
                 static_cast<int16_t>(record.Placement.top + offset.Height)};
    // A child's placement counts from its parent's client corner, so the origins add up level by
    // level: a child without a border at left 20, in a client area that starts at screen x 104,
    // begins at 124. A top-level window has no parent and ends the climb.
    if (const WindowRecord* parent = FindWindowRecord(record.Parent)) {
        const POINT parentOrigin = ClientOrigin(*parent);
        origin.x = static_cast<int16_t>(origin.x + parentOrigin.x);
        origin.y = static_cast<int16_t>(origin.y + parentOrigin.y);
    }
    return origin;
}

// Brings the widgets in line with record.Placement, which the caller has already set. It sends no
// message; WM_SIZE is left to SetWindowPos.
void ApplyPlacement(WindowRecord& record)
{
    const QSize client = ClientSizeOfRecord(record);
    if (record.Parent != NoWindow) {
        // A control may sit inside another widget of its parent's client (a dialog's group box
        // holds its controls); the placement stays in the parent's client coordinates.
        QPoint corner(record.Placement.left, record.Placement.top);
        const WindowRecord* parent = FindWindowRecord(record.Parent);
        QWidget* holder = record.Frame ? record.Frame->parentWidget() : nullptr;
        if (parent && parent->Surface && holder && holder != parent->Surface && parent->Surface->isAncestorOf(holder))
            corner = holder->mapFrom(parent->Surface.data(), corner);
        record.Surface->setGeometry(corner.x(), corner.y(), client.width(), client.height());
    } else if (auto* frame = dynamic_cast<FrameWindow*>(record.Frame.data())) {
        frame->FitToClient(record.Surface, client.width(), client.height());
        frame->move(record.Placement.left, record.Placement.top);
    }
}

void ApplyTopmost(WindowRecord& record, bool topmost)
{
    if (topmost)
        record.ExStyle |= WS_EX_TOPMOST;
    else
        record.ExStyle &= ~WS_EX_TOPMOST;
    // For a child the bit is only recorded; staying on top is a matter for top-level frames.
    if (record.Parent != NoWindow || !record.Frame)
        return;
    // On a shown window the hint goes to the native window, which keeps it shown; the widget
    // flag would hide it.
    if (record.Frame->isVisible() && record.Frame->windowHandle())
        record.Frame->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, topmost);
    else
        record.Frame->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
}

}

void ShowWindowRecord(WindowRecord& record, bool show)
{
    const bool wasVisible = record.Style & WS_VISIBLE;
    if (show)
        record.Style |= WS_VISIBLE;
    else
        record.Style &= ~WS_VISIBLE;
    if (record.Frame)
        record.Frame->setVisible(show);
    // Only the step from hidden to shown invalidates the whole window; showing a visible one again
    // causes no repaint from here.
    if (show && !wasVisible)
        InvalidateRect(record.Handle, nullptr, true);
}

bool GetClientRect(HWND window, RECT& rect)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    const QSize client = ClientSizeOfRecord(*record);
    // Client coordinates start at the client corner, so right and bottom are simply the width and
    // height.
    rect = {0, 0, static_cast<int16_t>(client.width()), static_cast<int16_t>(client.height())};
    return true;
}

bool GetWindowRect(HWND window, RECT& rect)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    rect = record->Placement;
    // A top-level placement is in screen coordinates already; only a child's has to be shifted by
    // its parent's client origin.
    if (const WindowRecord* parent = FindWindowRecord(record->Parent)) {
        const POINT origin = ClientOrigin(*parent);
        rect = OffsetRect(rect, origin.x, origin.y);
    }
    return true;
}

bool ScreenToClient(HWND window, POINT& point)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    // With the client origin at (104, 50), the screen point (110, 60) becomes (6, 10);
    // ClientToScreen adds the same origin back.
    const POINT origin = ClientOrigin(*record);
    point = {static_cast<int16_t>(point.x - origin.x), static_cast<int16_t>(point.y - origin.y)};
    return true;
}

bool ClientToScreen(HWND window, POINT& point)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    const POINT origin = ClientOrigin(*record);
    point = {static_cast<int16_t>(point.x + origin.x), static_cast<int16_t>(point.y + origin.y)};
    return true;
}

bool SetWindowPos(HWND window, HWND insertAfter, int16_t x, int16_t y, int16_t width, int16_t height, uint16_t flags)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    // The new rectangle is built in two steps, the move first, so that the size is laid off from
    // the new corner. With left 10 and right 60, x 30 shifts it to 30 and 80, and width 20 then
    // sets right to 50. With SWP_NOSIZE the old size travels along, and with SWP_NOMOVE the corner
    // stays.
    RECT placement = record->Placement;
    if (!(flags & SWP_NOMOVE))
        placement = OffsetRect(placement, static_cast<int16_t>(x - placement.left), static_cast<int16_t>(y - placement.top));
    if (!(flags & SWP_NOSIZE)) {
        placement.right = static_cast<int16_t>(placement.left + width);
        placement.bottom = static_cast<int16_t>(placement.top + height);
    }
    // Compared before the record takes the new placement; afterwards both sides would be equal and
    // WM_SIZE would never be sent. A pure move sends none.
    const bool resized = Width(placement) != Width(record->Placement) || Height(placement) != Height(record->Placement);
    record->Placement = placement;
    ApplyPlacement(*record);
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOPMOST)
            ApplyTopmost(*record, true);
        else if (insertAfter == HWND_NOTOPMOST)
            ApplyTopmost(*record, false);
        else if (insertAfter == HWND_TOP && record->Frame)
            record->Frame->raise();
    }
    if (resized) {
        // The backing image gets its new size before WM_SIZE, so a response that draws does not
        // meet the old one. The message carries the client size, not the outer size passed in.
        ResizeBackingImage(*record);
        const QSize client = ClientSizeOfRecord(*record);
        SendMessage(window, WM_SIZE, IsIconic(window) ? SIZE_MINIMIZED : SIZE_RESTORED,
                    MakeLParam(static_cast<uint16_t>(client.width()), static_cast<uint16_t>(client.height())));
    }
    return true;
}

bool MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height, bool repaint)
{
    // SWP_NOZORDER makes SetWindowPos ignore HWND_TOP, so moving does not raise the window. The
    // repaint below is asked for even when the rectangle stayed the same.
    const bool moved = SetWindowPos(window, HWND_TOP, x, y, width, height, SWP_NOZORDER);
    if (moved && repaint)
        InvalidateRect(window, nullptr, true);
    return moved;
}

bool ShowWindow(HWND window, int16_t command)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    // The result is the visibility before the call, not success: false comes back for a window
    // that was hidden as well as for a stale handle.
    const bool wasVisible = record->Style & WS_VISIBLE;
    // Null for a child, which the minimise and restore commands therefore only show.
    auto* frame = record->Parent == NoWindow ? record->Frame.data() : nullptr;
    switch (command) {
    case SW_HIDE:
        ShowWindowRecord(*record, false);
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        // A minimised window still counts as shown: its WS_VISIBLE bit is set, and IsWindowVisible
        // goes by that bit.
        ShowWindowRecord(*record, true);
        if (frame)
            frame->showMinimized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        ShowWindowRecord(*record, true);
        if (frame)
            frame->showNormal();
        break;
    default:
        ShowWindowRecord(*record, true);
        break;
    }
    return wasVisible;
}

// While a modal dialog is up, that dialog is raised and activated in place of `window`, whatever
// handle was passed. Without one, a child window or a stale handle leaves no target and gives
// false.
bool ActivateWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    QWidget* frame = record && record->Parent == NoWindow ? record->Frame.data() : nullptr;
    if (frame && frame->isVisible() && frame->isMinimized())
        frame->showNormal();
    // Also before the window shows (its start-up notices run while it is hidden).
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = frame;
    if (!target || !target->isVisible())
        return false;
    target->raise();
    target->activateWindow();
    return true;
}

bool IsWindowVisible(HWND window)
{
    // Each ancestor must be visible too: a child with WS_VISIBLE in a hidden dialog counts as
    // hidden. A stale handle never enters the loop, so the last line has to look it up again to
    // answer false for it.
    for (WindowRecord* record = FindWindowRecord(window); record; record = FindWindowRecord(record->Parent))
        if (!(record->Style & WS_VISIBLE))
            return false;
    return FindWindowRecord(window) != nullptr;
}

bool IsIconic(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    // Only a top-level window can be iconic; a child of a minimised window gives false.
    return record && record->Parent == NoWindow && record->Frame && record->Frame->isMinimized();
}

HWND GetDlgItem(HWND dialog, int16_t id)
{
    WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return NoWindow;
    // Looks at direct children only, and the first in the list wins when two share an id.
    for (HWND child : record->Children)
        if (GetWindowId(child) == id)
            return child;
    return NoWindow;
}

bool SetWindowText(HWND window, std::string_view text)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    record->Text = std::string(text);
    // A window with a SetText hook receives the text through it; otherwise only a top-level window
    // has a title to change, and a plain child just keeps the text in its record.
    if (record->SetText)
        record->SetText(record->Text);
    else if (record->Parent == NoWindow && record->Frame)
        record->Frame->setWindowTitle(FromWindowsText(record->Text));
    return true;
}

std::string GetWindowText(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return {};
    // The GetText hook goes before the stored text, so a window that keeps its own text answers
    // with that.
    return record->GetText ? record->GetText() : record->Text;
}

HWND GetFocus() { return FindWindowRecord(FocusWindowState()) ? FocusWindowState() : NoWindow; }

HWND SetFocus(HWND window)
{
    const HWND previous = GetFocus();
    WindowRecord* record = FindWindowRecord(window);
    // NoWindow is a valid request that takes the focus away; an unknown handle changes nothing.
    if (window != NoWindow && !record)
        return previous;
    if (previous == window)
        return previous;
    // The new focus is recorded before WM_KILLFOCUS goes out, so a response that calls GetFocus
    // sees where the focus is heading.
    FocusWindowState() = window;
    if (previous != NoWindow)
        SendMessage(previous, WM_KILLFOCUS, window, 0);
    // The WM_KILLFOCUS response may have destroyed the window or moved the focus elsewhere. In
    // either case this window gets neither the keyboard nor WM_SETFOCUS.
    if (record = FindWindowRecord(window); record && FocusWindowState() == window) {
        if (record->Surface) {
            // The layer's focus is the keyboard's, as the dialog manager gives it: Qt's styles
            // draw a control's focus frame only in a window marked for keyboard focus changes,
            // which Qt itself marks only after its own Tab handling or a shortcut.
            record->Surface->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            record->Surface->setFocus(Qt::TabFocusReason);
        }
        SendMessage(window, WM_SETFOCUS, previous, 0);
    }
    return previous;
}

HWND SetCapture(HWND window)
{
    const HWND previous = GetCapture();
    if (!FindWindowRecord(window))
        return previous;
    CaptureWindowState() = window;
    // The window that loses the capture is told after the change, with the new holder in the low
    // word of lParam. Setting the capture again for its present holder sends nothing.
    if (previous != NoWindow && previous != window)
        SendMessage(previous, WM_CAPTURECHANGED, 0, MakeLParam(window, 0));
    return previous;
}

void ReleaseCapture()
{
    const HWND previous = GetCapture();
    // Cleared before the message, so a response that calls ReleaseCapture again finds no holder
    // and the calls do not go round in a circle.
    CaptureWindowState() = NoWindow;
    if (previous != NoWindow)
        SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
}

HWND GetCapture() { return FindWindowRecord(CaptureWindowState()) ? CaptureWindowState() : NoWindow; }

bool IsWindowEnabled(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    // Tells the window's own state only; a disabled parent is not considered.
    return record && record->Enabled;
}

bool EnableWindow(HWND window, bool enable)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    // The result is the state before the call: disabling an enabled window gives false, enabling
    // it again gives true. When nothing changes, no WM_ENABLE is sent.
    const bool wasDisabled = !record->Enabled;
    if (record->Enabled == enable)
        return wasDisabled;
    record->Enabled = enable;
    if (record->Frame)
        record->Frame->setEnabled(enable);
    // A disabled window must not keep the keyboard, so it loses the focus, with WM_KILLFOCUS,
    // before it hears WM_ENABLE.
    if (!enable && GetFocus() == window)
        SetFocus(NoWindow);
    SendMessage(window, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

int16_t GetSystemMetrics(int16_t index)
{
    switch (index) {
    // Without a screen service the screen size is 0, the same answer as for an index not listed
    // here, so callers that divide by it must check.
    case SM_CXSCREEN: return Services().Screen ? Services().Screen->ScreenWidth() : 0;
    case SM_CYSCREEN: return Services().Screen ? Services().Screen->ScreenHeight() : 0;
    case SM_CYCAPTION: return CaptionHeight;
    case SM_CYMENU: return MenuBarHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return BorderWidth;
    default: return 0;
    }
}
