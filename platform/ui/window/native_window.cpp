#include "platform/ui/window/internal/native_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "platform/ui/window/messaging.h"
#include "platform/ui/window/tooltips.h"
#include "platform/ui/window/internal/window_internal.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

// Qt's raster engine hands an image copy of more than one 16,384-pixel segment to its thread pool.
constexpr int SingleThreadPixels = 16384;

WPARAM VirtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<WPARAM>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<WPARAM>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<WPARAM>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: return 0;
    }
}

// Keys go to the focus window of the top-level window they arrived in, after the dialog
// keyboard interface of that window (when it has one) had its look.
void DeliverKey(HWND origin, QKeyEvent* event, uint16_t message)
{
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Backtab)
        modifiers |= Qt::ShiftModifier;
    NoteModifiers(modifiers);
    const WPARAM key = VirtualKeyOf(event->key());
    if (key == 0) {
        event->ignore();
        return;
    }
    if (message == WM_KEYUP && event->isAutoRepeat())
        return;
    LPARAM lParam = 1;
    if (message == WM_KEYUP || event->isAutoRepeat())
        lParam |= KeyWasDownBit;
    const HWND topLevel = TopLevelOf(origin);
    const HWND focus = GetFocus();
    const HWND target = (focus != NoWindow && TopLevelOf(focus) == topLevel) ? focus : topLevel;
    const WindowRecord* top = FindWindowRecord(topLevel);
    if (top && top->DialogKeyboard) {
        TMessage offered{target, message, key, lParam, 0};
        if (top->DialogKeyboard(topLevel, offered))
            return;
    }
    SendMessage(target, message, key, lParam);
}

// Mouse messages go to the capture window when there is one, in its client coordinates.
void DeliverMouse(HWND origin, QMouseEvent* event, uint16_t message)
{
    NoteModifiers(event->modifiers());
    POINT point{static_cast<int16_t>(event->position().x()), static_cast<int16_t>(event->position().y())};
    HWND target = origin;
    const HWND capture = GetCapture();
    if (capture != NoWindow && capture != origin) {
        ClientToScreen(origin, point);
        ScreenToClient(capture, point);
        target = capture;
    }
    SendMessage(target, message, 0, MakeLParam(static_cast<uint16_t>(point.x), static_cast<uint16_t>(point.y)));
}

}

WindowSurface::WindowSurface(HWND handle, QWidget* parent)
    : QWidget(parent), OwnHandle(handle)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus); // a window takes the focus when its responses ask for it
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool WindowSurface::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (!ShowToolTipFor(OwnHandle, help->pos(), help->globalPos()))
        event->ignore();
    return true;
}

void WindowSurface::paintEvent(QPaintEvent* event)
{
    WindowRecord* record = FindWindowRecord(OwnHandle);
    if (!record || record->Backing.isNull())
        return;
    QPainter painter(this);
    const QImage& backing = record->Backing;
    const double ratio = backing.devicePixelRatio();
    const int wholeRatio = static_cast<int>(ratio);
    if (wholeRatio < 1 || wholeRatio != ratio) {
        painter.drawImage(QPoint(0, 0), backing);
        return;
    }
    // Only what needs showing is copied, in bands small enough that Qt's raster engine copies
    // each on this thread: a whole-image copy is split over a thread pool whose threads expire
    // between the minute's repaints, so each repaint would start them again.
    const QRect shown = QRect(QPoint(0, 0), backing.size() / wholeRatio);
    for (const QRect& rect : event->region()) {
        const QRect part = rect & shown;
        if (part.isEmpty())
            continue;
        const int bandHeight = std::max(1, SingleThreadPixels / (part.width() * wholeRatio * wholeRatio));
        for (int top = part.top(); top <= part.bottom(); top += bandHeight) {
            const QRect band(part.left(), top, part.width(), std::min(bandHeight, part.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), backing,
                              QRect(band.topLeft() * wholeRatio, band.size() * wholeRatio));
        }
    }
}

void WindowSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        DeliverMouse(OwnHandle, event, WM_LBUTTONDOWN);
}

void WindowSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const WindowRecord* record = FindWindowRecord(OwnHandle);
    const bool doubleClicks = record && (record->Class.Style & CS_DBLCLKS);
    DeliverMouse(OwnHandle, event, doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
}

void WindowSurface::mouseMoveEvent(QMouseEvent* event) { DeliverMouse(OwnHandle, event, WM_MOUSEMOVE); }

void WindowSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        DeliverMouse(OwnHandle, event, WM_LBUTTONUP);
}

void WindowSurface::keyPressEvent(QKeyEvent* event) { DeliverKey(OwnHandle, event, WM_KEYDOWN); }

void WindowSurface::keyReleaseEvent(QKeyEvent* event) { DeliverKey(OwnHandle, event, WM_KEYUP); }

void WindowSurface::focusInEvent(QFocusEvent*)
{
    if (GetFocus() != OwnHandle && IsWindow(OwnHandle))
        SetFocus(OwnHandle);
    TellAccessibleFocus(OwnHandle);
}

void WindowSurface::focusOutEvent(QFocusEvent* event)
{
    // Our own SetFocus moves the focus between windows; only the loss of the active window
    // takes it away here, as switching to another program does.
    if (event->reason() == Qt::ActiveWindowFocusReason && GetFocus() == OwnHandle)
        SetFocus(NoWindow);
}

void WindowSurface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PaintWhenShown(OwnHandle);
}

bool WindowSurface::focusNextPrevChild(bool) { return false; }

FrameWindow::FrameWindow(HWND handle)
    : QWidget(nullptr), OwnHandle(handle)
{
    setFocusPolicy(Qt::NoFocus);
    ReadFramesAsFrames();
}

void FrameWindow::SetMenuBar(QMenuBar* menuBar) { Menu = menuBar; }

void FrameWindow::FitToClient(QWidget* surface, int clientWidth, int clientHeight)
{
    const int menuHeight = Menu ? Menu->sizeHint().height() : 0;
    if (Menu)
        Menu->setGeometry(0, 0, clientWidth, menuHeight);
    if (surface) {
        surface->setGeometry(0, menuHeight, clientWidth, clientHeight);
    }
    setFixedSize(clientWidth, clientHeight + menuHeight);
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // The window closes through its own close path (close check, then WM_DESTROY), or stays.
    event->ignore();
    // A disabled window is the owner of a running modal dialog: the window manager's close
    // button or Alt+F4 would end the dialog's owner under it and lose what the user entered.
    if (!isEnabled()) {
        GiveActivationToModalDialog();
        return;
    }
    SendMessage(OwnHandle, WM_CLOSE, 0, 0);
}

void FrameWindow::GiveActivationToModalDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this)
        return;
    modal->raise();
    modal->activateWindow();
}

void FrameWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The owner of a modal dialog keeps no activation a click gave it: the dialog gets it back.
    // (Qt's window modality already keeps input from the owner; the window manager may still
    // activate it.) Deferred, so the window manager's activation is over first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled()) {
        QTimer::singleShot(0, this, &FrameWindow::GiveActivationToModalDialog);
        return;
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    const WindowRecord* record = FindWindowRecord(OwnHandle);
    if (!record)
        return;
    const QSize client = ClientSizeOfRecord(*record);
    SendMessage(OwnHandle, WM_SIZE, isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED,
                MakeLParam(static_cast<uint16_t>(client.width()), static_cast<uint16_t>(client.height())));
}

void FrameWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Where the user or the window manager put the window is where the window is: its
    // rectangle follows, so that GetWindowRect tells where to open it next time.
    WindowRecord* record = FindWindowRecord(OwnHandle);
    if (!record || record->Parent != NoWindow || isMinimized())
        return;
    const QPoint corner = pos();
    record->Placement = OffsetRect(record->Placement, static_cast<int16_t>(corner.x() - record->Placement.left),
                                   static_cast<int16_t>(corner.y() - record->Placement.top));
}

void FrameWindow::keyPressEvent(QKeyEvent* event) { DeliverKey(OwnHandle, event, WM_KEYDOWN); }

void FrameWindow::keyReleaseEvent(QKeyEvent* event) { DeliverKey(OwnHandle, event, WM_KEYUP); }

bool FrameWindow::focusNextPrevChild(bool) { return false; }
