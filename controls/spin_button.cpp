#include "controls/spin_button.h"

#include <algorithm>

#include "platform/ui/window/messaging.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

constexpr std::string_view SpinButtonClassName = "CustomControl";

// Room for the four arrows of a dialog many times over; it grows when needed.
constexpr std::size_t PendingCapacity = 40;

std::vector<TSpinButton*>& Pending()
{
    static std::vector<TSpinButton*> pending = [] {
        std::vector<TSpinButton*> list;
        list.reserve(PendingCapacity);
        return list;
    }();
    return pending;
}

// The class procedure of "CustomControl": at a window's first message it binds the first
// pending object of the window's id and hands it the message; from then on the layer delivers
// to the object. A window no object waits for stays with the default processing.
LRESULT BindSpinButton(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        std::vector<TSpinButton*>& pending = Pending();
        const int16_t id = GetWindowId(window);
        const auto found = std::ranges::find_if(pending, [id](const TSpinButton* spin) { return spin->Attr.Id == id; });
        if (found != pending.end()) {
            TSpinButton* spin = *found;
            pending.erase(found);
            AttachWindowObject(window, spin);
            TMessage first{window, message, wParam, lParam, 0};
            return spin->HandleMessage(first);
        }
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}

const std::vector<TSpinButton*>& PendingSpinButtons() { return Pending(); }

TSpinButton::TSpinButton(TWindow* parentDialog, int16_t id, int normalFaceId, int pressedFaceId, int focusFaceId)
    : TPressButton(parentDialog, DisabledPress::Tracked, KeyPressOffPointer::Kept, normalFaceId, pressedFaceId,
                   focusFaceId)
{
    FromTemplate = true;
    Attr = WindowAttributes{};
    Attr.Id = id;
    WindowClassAttributes attributes;
    if (!GetClassInfo(SpinButtonClassName, attributes)) {
        GetWindowClass(attributes);
        if (!RegisterClass(SpinButtonClassName, attributes))
            return;
    }
    TransferEnabled = false;
    Pending().push_back(this);
    WasConstructed = true;
}

TSpinButton::~TSpinButton() { std::erase(Pending(), this); }

std::unique_ptr<TSpinButton> TSpinButton::Make(TWindow* parentDialog, int16_t id, int normalFaceId, int pressedFaceId,
                                               int focusFaceId)
{
    auto spin = std::make_unique<TSpinButton>(parentDialog, id, normalFaceId, pressedFaceId, focusFaceId);
    if (!spin->Constructed())
        return nullptr;
    return spin;
}

std::string_view TSpinButton::GetClassName() const { return SpinButtonClassName; }

void TSpinButton::GetWindowClass(WindowClassAttributes& attributes) const
{
    TWindow::GetWindowClass(attributes);
    if (FromTemplate)
        attributes.Procedure = BindSpinButton;
}

constexpr MessageResponse<TSpinButton> TSpinButton::Responses[] = {
    OnMessage(WM_TIMER, &TSpinButton::OnTimer),
};

bool TSpinButton::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TPressButton::Dispatch(message);
}

void TSpinButton::SetupWindow()
{
    TWindow::SetupWindow();
    // The template placed the window; keep its top-left corner, in the parent's client coordinates.
    RECT outer;
    GetWindowRect(HWindow, outer);
    POINT corner{outer.left, outer.top};
    ScreenToClient(GetParent(HWindow), corner);
    RECT client;
    GetClientRect(HWindow, client);
    Attr.X = corner.x;
    Attr.Y = corner.y;
    Attr.W = Width(client);
    Attr.H = Height(client);
    SetUpFaces(); // the faces' size replaces the template's
}

void TSpinButton::OnTimer(TMessage&)
{
    ++RepeatsThisPress;
    PostControlCommand(HWindow, Attr.Id);
}

// A refused timer leaves the press without repeats; its completion still steps once.
void TSpinButton::PressBegan()
{
    RepeatsThisPress = 0;
    SetTimer(HWindow, SpinRepeatTimerId, SpinRepeatMilliseconds);
}

// A tap shorter than the repeat interval is still a press: it steps once, as a held press
// steps at its first repeat.
void TSpinButton::PressCompleted()
{
    if (RepeatsThisPress == 0)
        PostControlCommand(HWindow, Attr.Id);
}

void TSpinButton::PressEnded() { KillTimer(HWindow, SpinRepeatTimerId); }
