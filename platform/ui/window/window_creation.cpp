/*
 * Builds and tears down the two halves of a window: its registry record and the Qt widgets that
 * show it. CreateWindow fills the record, builds the widgets, attaches the object and only then
 * sends WM_CREATE; DestroyWindow sends WM_DESTROY, destroys the children, then retires the record
 * and the widgets. The responses to these messages may destroy the very window at hand, so its
 * record is looked up again by handle afterwards. The short queries at the end read the record and
 * give an empty result for a stale handle.
 */
#include "platform/ui/window/window_creation.h"

#include "platform/ui/gdi/icons.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/application.h"
#include "platform/ui/window/internal/frame_metrics.h"
#include "platform/ui/window/internal/native_window.h"
#include "platform/ui/window/internal/window_internal.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window.h"

namespace {

// The window manager's frame offers exactly the buttons the style asks for: a fixed-size
// window with a minimise box gets no maximise button.
Qt::WindowFlags FrameFlagsOf(uint32_t style, uint32_t exStyle)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    // WS_CAPTION covers more than one bit, the border's among them; comparing the whole mask keeps
    // a window with only a border from getting a title bar.
    if ((style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

void BuildNativeWidgets(WindowRecord& record, WindowRecord* parent)
{
    const int16_t width = Width(record.Placement);
    const int16_t height = Height(record.Placement);
    if (parent) {
        auto* surface = new WindowSurface(record.Handle, parent->Surface.data());
        surface->setGeometry(record.Placement.left, record.Placement.top, width, height);
        // A child has one widget in both roles; a top-level window has a frame with the surface
        // inside it.
        record.Surface = surface;
        record.Frame = surface;
        return;
    }
    auto* frame = new FrameWindow(record.Handle);
    frame->setWindowTitle(FromWindowsText(record.Text));
    frame->setWindowFlags(FrameFlagsOf(record.Style, record.ExStyle));
    if (record.Class.Icon)
        frame->setWindowIcon(IconOf(record.Class.Icon));
    if (record.Menu)
        frame->SetMenuBar(BuildMenuBar(record.Menu, record.Handle, frame));
    auto* surface = new WindowSurface(record.Handle, frame);
    record.Frame = frame;
    record.Surface = surface;
    // Placement is the outer rectangle, while the frame is fitted around a client area, so the
    // client size is worked out first.
    const FrameSize client = ClientSizeOf(record.Style, record.Menu ? MenuBar::Present : MenuBar::Absent, width, height);
    frame->FitToClient(surface, client.Width, client.Height);
    frame->move(record.Placement.left, record.Placement.top);
}

}

HWND CreateWindow(std::string_view className, std::string_view title, uint32_t style, uint32_t exStyle,
                  int16_t x, int16_t y, int16_t width, int16_t height, HWND parent, uint16_t menuOrId,
                  TWindow* object)
{
    WindowClassAttributes attributes;
    if (!GetClassInfo(className, attributes))
        return NoWindow;
    WindowRecord* parentRecord = FindWindowRecord(parent);
    if ((style & WS_CHILD) && !parentRecord)
        return NoWindow;
    // An owner is recorded as a top-level window, even when the caller names one of its controls.
    const HWND owner = !(style & WS_CHILD) && parentRecord ? TopLevelOf(parent) : NoWindow;
    if (!(style & WS_CHILD))
        parentRecord = nullptr; // an owned top-level window still is top-level here

    WindowRecord& record = NewWindowRecord();
    const HWND handle = record.Handle;
    record.ClassName = std::string(className);
    record.Class = attributes;
    // WS_VISIBLE is held back until WM_CREATE has been answered. ShowWindowRecord sets it and
    // invalidates the window only when the bit was clear, so keeping it here would lose that first
    // invalidation.
    record.Style = style & ~WS_VISIBLE;
    record.ExStyle = exStyle;
    record.Text = std::string(title);
    // Right and bottom lie just past the window: x 10 with width 50 gives right 60.
    record.Placement = {x, y, static_cast<int16_t>(x + width), static_cast<int16_t>(y + height)};
    record.Enabled = !(style & WS_DISABLED);
    record.Owner = owner;
    if (parentRecord) {
        record.Parent = parent;
        record.Id = static_cast<int16_t>(menuOrId);
        parentRecord->Children.push_back(handle);
    } else {
        record.Menu = menuOrId;
    }
    BuildNativeWidgets(record, parentRecord);
    record.Surface->setEnabled(record.Enabled);
    ResizeBackingImage(record);
    // Attached before WM_CREATE, so that the object itself answers it.
    if (object)
        AttachWindowObject(handle, object);

    SendMessage(handle, WM_CREATE, 0, 0);
    WindowRecord* created = FindWindowRecord(handle);
    if (!created)
        return NoWindow; // destroyed during its own creation
    if (style & WS_VISIBLE)
        ShowWindowRecord(*created, true);
    return handle;
}

bool DestroyWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    // Destroying stops a second call for the same window, such as one from its WM_DESTROY
    // response, from starting over.
    if (!record || record->Destroying)
        return false;
    record->Destroying = true;
    if (CaptureWindowState() == window)
        CaptureWindowState() = NoWindow;
    SendMessage(window, WM_DESTROY, 0, 0);

    // The response may have destroyed children itself; take the list as it is now.
    record = FindWindowRecord(window);
    if (!record)
        return true;
    // A copy, because each child erases itself from record->Children as it goes.
    const std::vector<HWND> children = record->Children;
    for (HWND child : children)
        DestroyWindow(child);

    record = FindWindowRecord(window);
    if (!record)
        return true;
    record->Timers.clear();
    if (WindowRecord* parent = FindWindowRecord(record->Parent))
        std::erase(parent->Children, window);
    // The object may have been attached to another window meanwhile; then its handle is left
    // alone.
    if (record->Object && record->Object->HWindow == window)
        record->Object->HWindow = NoWindow;
    // What is needed after the record is gone is read now: the frame, and whether this was the
    // main window.
    QPointer<QWidget> frame = record->Frame;
    const bool wasMain = TApplication::Current() && TApplication::Current()->MainWindowHandle() == window;
    ReleaseAccessibleTexts(*record);
    RemoveWindowRecord(window);
    if (frame) {
        frame->hide();
        // Deleted later, not at once, since this call may come from an event the widget is still
        // handling.
        frame->deleteLater();
    }
    if (wasMain)
        TApplication::Current()->MainWindowDestroyed();
    return true;
}

void AttachWindowObject(HWND window, TWindow* object)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return;
    record->Object = object;
    if (object)
        object->HWindow = window;
}

TWindow* GetWindowObject(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->Object : nullptr;
}

int16_t GetWindowId(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->Id : 0;
}

HWND GetParent(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->Parent : NoWindow;
}

HWND GetWindowOwner(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    // The owner may be destroyed first; its old handle then counts as none.
    return record && FindWindowRecord(record->Owner) ? record->Owner : NoWindow;
}

bool IsWindow(HWND window) { return FindWindowRecord(window) != nullptr; }
