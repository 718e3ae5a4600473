#pragma once
// TWindow: the window object the program's windows, dialogs and controls derive from. It keeps
// the creation attributes, the parent and the children, the native window's handle, and turns
// messages into responses: a class's message table first (Dispatch), default processing
// (DefWndProc) for everything the table does not list.
//
//   class TBox : public TWindow {
//   public:
//       using TWindow::TWindow;
//   protected:
//       bool Dispatch(TMessage& message) override;   // one line: table, then the base's table
//   private:
//       void OnTimer(TMessage& message);
//       static const MessageResponse<TBox> Responses[];
//   };

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/window/window_class.h"
#include "platform/ui/window/window_types.h"

struct WindowAttributes {
    int16_t Id = 0;      // control id of a child window
    int16_t X = 0;       // outer rectangle: screen coordinates, or the parent's client ones
    int16_t Y = 0;
    int16_t W = 0;
    int16_t H = 0;
    uint32_t Style = 0;  // WS_* bits
    uint32_t ExStyle = 0;// WS_EX_* bits
    std::string Title;
    HMENU Menu = 0;      // top-level windows only
};

// A tooltip a window gives for a point of its client area: the text (Latin-1, lines split by
// '\n') and the client rectangle it belongs to; the tip goes when the pointer leaves it.
struct ToolTipText {
    std::string Text;
    RECT Area;
    bool operator==(const ToolTipText&) const = default;
};

class TWindow {
public:
    // A window without parent is top-level (overlapped, with caption); with a parent it is a
    // visible child. The object is added to the parent's children, which it does not own.
    explicit TWindow(TWindow* parent, std::string_view title = {});
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindow* Parent = nullptr;
    std::vector<TWindow*> ChildList; // in construction order; not owned
    WindowAttributes Attr;
    HWND HWindow = NoWindow;
    bool FromTemplate = false;       // a dialog template, not this object, makes the window
    bool TransferEnabled = true;     // takes part in a dialog's data transfer

    // Makes the native window from Attr (registering the class on first use) and runs the
    // set-up through WM_CREATE before the window is shown. False when no window was made.
    bool Create();

    // Closes as the system menu's Close does: asks CanClose, and destroys the window when it may.
    void CloseWindow();

    // Destroys the native window (WM_DESTROY reaches this object); the object stays.
    void Destroy();

    // The object's window procedure: the table first, then default processing.
    LRESULT HandleMessage(TMessage& message);

    virtual std::string_view GetClassName() const;
    virtual void GetWindowClass(WindowClassAttributes& attributes) const;
    virtual bool CanClose();

    // The tooltip for a client point, asked when the pointer rests there (see tooltips.h);
    // none by default.
    virtual std::optional<ToolTipText> ToolTipAt(POINT point);

protected:
    // Runs the class's message table; true when an entry took the message.
    virtual bool Dispatch(TMessage& message);

    // Default processing: WM_CREATE runs SetupWindow, WM_PAINT paints through Paint, WM_SIZE
    // records a child's new size in Attr, WM_CLOSE closes, WM_DESTROY forgets the handle.
    virtual void DefWndProc(TMessage& message);

    // Creates the native windows of the children (in construction order) that have none yet and
    // are not made by a template; each child runs its own set-up on its WM_CREATE.
    virtual void SetupWindow();

    // Paints `area` (client coordinates) into `dc`; `erase` tells that the background was erased.
    virtual void Paint(HDC dc, bool erase, const RECT& area);

};
