#pragma once
// The layer's own record of every native window, by handle. Internal to platform/ui: the
// rest of the program sees only HWND and the operations on it.

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_class.h"
#include "platform/ui/window/window_types.h"

class TWindow;

// The texts a window exposes to screen readers (accessibility.cpp).
struct AccessibleTexts {
    AccessibleItemSource Source;     // empty when the items were given as they are
    std::vector<AccessibleItem> Items;
    std::vector<unsigned> Interfaces; // QAccessible::Id, one per item, owned by Qt's accessibility cache
    AccessibleDescriber Describe;    // the items' descriptions, asked for when read
    bool Exposed = false;            // the items are in Qt's accessible tree
    std::optional<std::size_t> FocusItem; // reads as focused while the window itself has the focus
    std::optional<unsigned> Announcement;  // QAccessible::Id of the window's notification, once made
    std::string AnnouncedText;             // what it says, Windows ANSI
};

// Everything the layer keeps for one window lives here and goes when DestroyWindow removes the
// record; no part of the layer keeps a table of its own keyed by window handle.
struct WindowRecord {
    HWND Handle = NoWindow;
    HWND Parent = NoWindow;
    HWND Owner = NoWindow;      // the top-level window an owned top-level window was made for
    std::vector<HWND> Children; // in creation order: the order of the dialog keyboard
    std::string ClassName;
    WindowClassAttributes Class;
    TWindow* Object = nullptr;
    int16_t Id = 0;
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    std::string Text;
    RECT Placement;           // outer rectangle: screen coordinates, or the parent's client ones
    bool Enabled = true;
    HMENU Menu = 0;
    // The dialog keyboard interface (IsDialogMessage) that key presses go to first, when the
    // window has one: Tab and arrows move the focus among its children.
    bool (*DialogKeyboard)(HWND window, const TMessage& message) = nullptr;
    bool Destroying = false;
    QPointer<QWidget> Frame;       // what Qt shows: the top-level container, or the surface itself
    QPointer<QWidget> Surface;     // the client area: paints, gets input
    std::map<uint16_t, RunningWindowTimer> Timers;
    QRegion Invalid;               // logical pixels still to paint
    QRegion EraseRegion;           // the part of Invalid to fill with the class background first
    bool PaintPending = false;
    QImage Backing;                // the client's picture, at the screen's device pixel ratio
    // For Qt standard controls registered into the handle table (they keep their own text).
    std::function<void(const std::string&)> SetText;
    std::function<std::string()> GetText;
    // Keys the dialog manager hands to the window first (SetDialogKeyExtension).
    std::function<bool(HWND dialog, const TMessage& message)> KeyExtension;
    // Made on the first SetAccessibleItems; its interfaces leave Qt's cache with the window.
    std::optional<AccessibleTexts> Accessible;
};

// The record of a live window, or null for 0, a stale handle or one never handed out.
WindowRecord* FindWindowRecord(HWND window);

// A new record with a fresh handle. Handles are not reused until the 16-bit range wraps.
WindowRecord& NewWindowRecord();

void RemoveWindowRecord(HWND window);

// Every live record, in handle order.
void ForEachWindowRecord(const std::function<void(const WindowRecord&)>& visit);

// Live top-level windows (no parent), oldest first.
std::vector<HWND> TopLevelWindows();

// The top-level window a window belongs to (itself when it has no parent).
HWND TopLevelOf(HWND window);

// Which parts of the layer hold state for a handle: all false once its window is destroyed.
struct HeldWindowState {
    bool Record = false;
    bool Timers = false;
    bool KeyExtension = false;
    bool AccessibleTexts = false;
    bool Focus = false;
    bool Capture = false;
    bool operator==(const HeldWindowState&) const = default;
};
HeldWindowState StateHeldFor(HWND window);

// The keyboard focus and the mouse capture, as the layer tracks them.
HWND& FocusWindowState();
HWND& CaptureWindowState();
