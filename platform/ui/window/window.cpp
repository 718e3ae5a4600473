/*
 * Turns window messages into calls on a window object and ties that object to its native window.
 * Create hands Attr to CreateWindow, which attaches the object and sends WM_CREATE before it
 * returns; HandleMessage offers the message to Dispatch, and DefWndProc answers it with
 * SetupWindow, which creates the children the same way. Closing runs from WM_CLOSE through
 * CanClose to DestroyWindow, which clears HWindow while the object stays. Parent and ChildList are
 * plain pointers that the constructor and destructor keep in step.
 */
#include "platform/ui/window/window.h"

#include <algorithm>

#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/window_creation.h"

namespace {

constexpr std::string_view DefaultClassName = "MeridexWindow";
constexpr std::string_view DefaultChildClassName = "MeridexChildWindow";

}

TWindow::TWindow(TWindow* parent, std::string_view title)
    : Parent(parent)
{
    Attr.Title = std::string(title);
    // A top-level window gets no WS_VISIBLE here, so unless Attr.Style is changed before Create it
    // stays hidden until it is shown.
    Attr.Style = parent ? (WS_CHILD | WS_VISIBLE) : (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    if (parent)
        parent->ChildList.push_back(this);
}

TWindow::~TWindow()
{
    // Another object may have been attached to the window since; only the one still attached
    // destroys it. The derived part is already gone, so WM_DESTROY meets TWindow's own Dispatch.
    if (HWindow != NoWindow && GetWindowObject(HWindow) == this)
        DestroyWindow(HWindow);
    if (Parent)
        std::erase(Parent->ChildList, this);
    // The children may outlive this object; without a Parent their destructors leave the vanished
    // ChildList alone.
    for (TWindow* child : ChildList)
        child->Parent = nullptr;
}

bool TWindow::Create()
{
    if (HWindow != NoWindow)
        return true;
    const std::string_view className = GetClassName();
    WindowClassAttributes attributes;
    // The first window of a class name settles its attributes; later ones do not ask
    // GetWindowClass.
    if (!GetClassInfo(className, attributes)) {
        GetWindowClass(attributes);
        RegisterClass(className, attributes);
    }
    const HWND parent = Parent ? Parent->HWindow : NoWindow;
    const uint16_t menuOrId = (Attr.Style & WS_CHILD) ? static_cast<uint16_t>(Attr.Id) : Attr.Menu;
    const HWND made = CreateWindow(className, Attr.Title, Attr.Style, Attr.ExStyle, Attr.X, Attr.Y, Attr.W, Attr.H,
                                   parent, menuOrId, this);
    // HWindow is not set here: attaching set it before WM_CREATE, so SetupWindow can already use
    // it.
    return made != NoWindow;
}

void TWindow::CloseWindow()
{
    if (CanClose())
        Destroy();
}

void TWindow::Destroy()
{
    if (HWindow != NoWindow)
        DestroyWindow(HWindow);
}

LRESULT TWindow::HandleMessage(TMessage& message)
{
    if (!Dispatch(message))
        DefWndProc(message);
    return message.Result;
}

std::string_view TWindow::GetClassName() const
{
    return (Attr.Style & WS_CHILD) ? DefaultChildClassName : DefaultClassName;
}

void TWindow::GetWindowClass(WindowClassAttributes& attributes) const
{
    attributes.Style = CS_HREDRAW | CS_VREDRAW;
    attributes.Background = GetStockObject(WHITE_BRUSH);
    attributes.Icon = 0;
    attributes.Cursor = 0;
    attributes.Procedure = nullptr;
}

bool TWindow::CanClose() { return true; }

std::optional<ToolTipText> TWindow::ToolTipAt(POINT) { return std::nullopt; }

bool TWindow::Dispatch(TMessage&) { return false; }

void TWindow::DefWndProc(TMessage& message)
{
    switch (message.Message) {
    case WM_CREATE:
        SetupWindow();
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(message.Receiver, paint);
        if (dc)
            Paint(dc, paint.fErase, paint.rcPaint);
        EndPaint(message.Receiver, paint);
        break;
    }
    case WM_SIZE:
        // Asked of the window, not of Attr: an object bound to a template's window may have
        // cleared its attributes.
        if (GetParent(message.Receiver) != NoWindow) {
            Attr.W = static_cast<int16_t>(LowWord(message.LParam));
            Attr.H = static_cast<int16_t>(HighWord(message.LParam));
        }
        break;
    case WM_CLOSE:
        CloseWindow();
        break;
    case WM_DESTROY:
        // Nothing to do: DestroyWindow clears HWindow itself once the children are gone.
        break;
    default:
        message.Result = DefWindowProc(message.Receiver, message.Message, message.WParam, message.LParam);
        break;
    }
}

void TWindow::SetupWindow()
{
    // Copy: a child's set-up may add or remove children of its own parent.
    const std::vector<TWindow*> children = ChildList;
    for (TWindow* child : children)
        if (child->HWindow == NoWindow && !child->FromTemplate)
            child->Create();
}

void TWindow::Paint(HDC, bool, const RECT&) {}
