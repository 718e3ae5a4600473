#include "platform/ui/dialog/dialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/core/program_texts.h"
#include "platform/ui/dialog/dialog_colors.h"
#include "platform/ui/dialog/dialog_keyboard.h"
#include "platform/ui/dialog/dialog_keys.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/dialog/internal/dialog_accessibility.h"
#include "platform/ui/dialog/internal/dialog_font.h"
#include "platform/ui/dialog/internal/standard_control.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/application.h"
#include "platform/ui/window/internal/frame_metrics.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

constexpr std::string_view DialogClassName = "MeridexDialog";

// The outer rectangle of a window whose client area has the given size.
FrameSize OuterSizeOf(uint32_t style, int16_t clientWidth, int16_t clientHeight)
{
    constexpr int16_t probe = 1000;
    const FrameSize client = ClientSizeOf(style, MenuBar::Absent, probe, probe);
    return {static_cast<int16_t>(clientWidth + probe - client.Width),
            static_cast<int16_t>(clientHeight + probe - client.Height)};
}

// Qt clicks a button for its mnemonic on a 100 ms timer after the key, so a key typed in that
// time (Alt+2, then Enter at once) acted on the dialog before the click: OK read the radio group
// unchanged. The filter clicks at once, as the key asks; an ambiguous mnemonic still only moves
// the focus among its buttons, as Qt does.
class MnemonicClicksAtOnce final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};

// A dialog's frame has a title and a close button only: the decoration hints offer neither
// minimising nor maximising. A window manager that draws its buttons anyway (openbox keeps
// them for every dialog) still cannot minimise, maximise or enlarge a dialog to the full
// screen: the dialog is shown again as it was at once, since its owner waits for it.
constexpr Qt::WindowStates RefusedDialogStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class RefuseMinimise final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* frame = qobject_cast<QWidget*>(watched);
        if (frame && event->type() == QEvent::WindowStateChange && (frame->windowState() & RefusedDialogStates))
            QTimer::singleShot(0, frame, [frame] {
                frame->setWindowState(frame->windowState() & ~RefusedDialogStates);
                frame->show();
                frame->activateWindow();
            });
        return false;
    }
};

void SetDialogFrameFlags(QWidget& frame)
{
    frame.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frame.installEventFilter(new RefuseMinimise(&frame));
}

void ClickMnemonicsAtOnce(QWidget& frame)
{
    auto* filter = new MnemonicClicksAtOnce(&frame);
    for (QAbstractButton* button : frame.findChildren<QAbstractButton*>())
        button->installEventFilter(filter);
}

// Where the focus was, when that window is still there and can take it; else the owner, so that
// the keyboard (and a screen reader) is never left nowhere.
void GiveFocusBack(HWND before, HWND owner)
{
    const HWND focus = GetFocus();
    if (focus != NoWindow && focus != before && IsWindow(focus) && TopLevelOf(focus) != owner)
        return; // another window took the focus meanwhile (a dialog opened from this one's end)
    if (IsWindow(before) && IsWindowEnabled(before) && IsWindowEnabled(TopLevelOf(before)))
        SetFocus(before);
    else if (IsWindow(owner) && IsWindowEnabled(owner) && (focus == NoWindow || !IsWindow(focus)))
        SetFocus(owner);
}

}

TDialog::TDialog(TWindow* parent, const DialogTemplate& dialogTemplate)
    : TWindow(parent), Source(dialogTemplate)
{
    // The parent owns the dialog's window; the dialog is none of its child windows, so the
    // parent's set-up never makes it.
    if (parent)
        std::erase(parent->ChildList, this);
    Attr.Style = ModalDialogStyle;
}

TDialog::~TDialog()
{
    if (HWindow != NoWindow)
        DestroyWindow(HWindow);
    OwnedControls.clear();
}

std::string_view TDialog::GetClassName() const { return DialogClassName; }

void TDialog::GetWindowClass(WindowClassAttributes& attributes) const
{
    TWindow::GetWindowClass(attributes);
    attributes.Background = GetStockObject(WHITE_BRUSH);
}

void TDialog::EndDialog(int result)
{
    Ended = true;
    if (Run)
        Run->End(result);
}

void TDialog::TransferData(TransferDirection direction)
{
    std::size_t offset = 0;
    for (TWindow* child : ChildList) {
        auto* control = dynamic_cast<TControl*>(child);
        if (!control || !control->TransferEnabled)
            continue;
        const std::size_t size = control->TransferSize();
        if (offset + size > TransferBuffer.size())
            return;
        if (control->HWindow != NoWindow)
            control->Transfer(TransferBuffer.subspan(offset, size), direction);
        offset += size;
    }
}

bool TDialog::Dispatch(TMessage& message)
{
    if (message.Message == WM_COMMAND && message.WParam == IDOK) {
        Ok(message);
        return true;
    }
    if (message.Message == WM_COMMAND && message.WParam == IDCANCEL) {
        Cancel(message);
        return true;
    }
    return TWindow::Dispatch(message);
}

void TDialog::DefWndProc(TMessage& message)
{
    switch (message.Message) {
    case WM_CREATE:
        if (!MakeControls()) {
            ControlsFailed = true;
            return;
        }
        LinkStaticMnemonics(HWindow);
        ArrangeDialogForReaders(HWindow);
        SetupWindow();
        return;
    case WM_CLOSE:
        // The window's close button is Cancel.
        SendMessage(message.Receiver, WM_COMMAND, IDCANCEL, 0);
        return;
    case WM_DESTROY:
        // A dialog destroyed from outside its run must not leave the run waiting.
        EndDialog(IDCANCEL);
        break;
    default:
        break;
    }
    TWindow::DefWndProc(message);
}

void TDialog::SetupWindow()
{
    BindControls();
    TWindow::SetupWindow();
    TransferData(TransferDirection::SetData);
}

void TDialog::Ok(TMessage&)
{
    if (!CanClose())
        return;
    TransferData(TransferDirection::GetData);
    EndDialog(IDOK);
}

void TDialog::Cancel(TMessage&) { EndDialog(IDCANCEL); }

bool TDialog::DialogKey(const TMessage&) { return false; }

void TDialog::BindControls()
{
    for (TWindow* child : ChildList) {
        if (!child->FromTemplate || child->HWindow != NoWindow)
            continue; // made by the program, or already bound at its window's first message
        const HWND control = GetDlgItem(HWindow, child->Attr.Id);
        if (control == NoWindow || GetWindowObject(control) != nullptr)
            continue; // no such control, or one another object has bound already
        if (StandardKindOf(control))
            child->HWindow = control; // the control keeps answering its own messages
        else
            AttachWindowObject(control, child);
        if (auto* bound = dynamic_cast<TControl*>(child))
            bound->Bound();
    }
}

bool TDialog::MakeControls()
{
    const DialogTemplate& dialogTemplate = Source;
    const DialogBaseUnits base = DialogFontBaseUnits(dialogTemplate.FontFace, dialogTemplate.FontPointSize);
    const QFont font = DialogFont(dialogTemplate.FontFace, dialogTemplate.FontPointSize);
    for (const DialogItemTemplate& item : dialogTemplate.Items) {
        const RECT pixels = DialogUnitsToPixels({item.X, item.Y, item.Width, item.Height}, base);
        HWND made = NoWindow;
        if (IsStandardClass(item.ClassName)) {
            // A template's texts are English; the control shows them in the user's language.
            DialogItemTemplate shown = item;
            shown.Text = Translated(item.Text);
            made = CreateStandardControl(HWindow, shown, pixels, font);
        } else {
            made = CreateWindow(item.ClassName, item.Text, item.Style | WS_CHILD | WS_VISIBLE, 0, pixels.left,
                                pixels.top, Width(pixels), Height(pixels), HWindow, static_cast<uint16_t>(item.Id),
                                nullptr);
        }
        if (made == NoWindow || !IsWindow(HWindow))
            return false;
    }
    return true;
}

bool TDialog::MakeWindow()
{
    const DialogTemplate& dialogTemplate = Source;
    const DialogBaseUnits base = DialogFontBaseUnits(dialogTemplate.FontFace, dialogTemplate.FontPointSize);
    const RECT client = DialogUnitsToPixels(
        {dialogTemplate.X, dialogTemplate.Y, dialogTemplate.Width, dialogTemplate.Height}, base);
    const uint32_t style = dialogTemplate.Style & ~(WS_VISIBLE | WS_CHILD);
    const FrameSize outer = OuterSizeOf(style, Width(client), Height(client));
    POINT origin{client.left, client.top};
    const HWND owner = Parent ? TopLevelOf(Parent->HWindow) : NoWindow;
    if (owner != NoWindow && !(dialogTemplate.Style & DS_ABSALIGN))
        ClientToScreen(owner, origin);
    Attr.Style = style;
    Attr.Title = std::string(Translated(dialogTemplate.Caption));
    Attr.X = origin.x;
    Attr.Y = origin.y;
    Attr.W = outer.Width;
    Attr.H = outer.Height;
    // TWindow::Create hands the parent's window to CreateWindow, which makes a window without
    // WS_CHILD top-level: the parent only owns it.
    if (!Create() || HWindow == NoWindow || ControlsFailed)
        return false;

    WindowRecord* record = FindWindowRecord(HWindow);
    if (QWidget* frame = record ? record->Frame.data() : nullptr) {
        SetDialogFrameFlags(*frame);
        ClickMnemonicsAtOnce(*frame);
        ExposeDialogToReaders(HWindow, dialogTemplate);
        const WindowRecord* ownerRecord = FindWindowRecord(owner);
        // A dialog with no owner on the screen (the start-up notices come before the main
        // window shows) goes above every window, other programs' always-on-top ones too: it
        // holds the keyboard, and a user who cannot see it could not answer it.
        if (!ownerRecord || !ownerRecord->Frame || !ownerRecord->Frame->isVisible())
            frame->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (ownerRecord && ownerRecord->Frame) {
            frame->winId();
            ownerRecord->Frame->winId();
            if (frame->windowHandle() && ownerRecord->Frame->windowHandle())
                frame->windowHandle()->setTransientParent(ownerRecord->Frame->windowHandle());
            // Modal to its owner: Qt keeps input from the owner, and the window manager is told
            // (_NET_WM_STATE_MODAL) so that activating the owner activates the dialog.
            frame->setWindowModality(Qt::WindowModal);
        }
    }
    return true;
}

int TDialog::Execute()
{
    const HWND owner = Parent ? TopLevelOf(Parent->HWindow) : NoWindow;
    // The keyboard goes back where it was when the dialog closes, as the user left it.
    const HWND focusBefore = GetFocus();
    TModalRun run(owner);
    Run = &run;
    if (!MakeWindow()) {
        Run = nullptr;
        if (HWindow != NoWindow)
            DestroyWindow(HWindow);
        return IDCANCEL;
    }
    const HWND window = HWindow;
    EnableDialogKeyboard(window);
    // The extension goes with the window, which never outlives this object.
    SetDialogKeyExtension(window, [this](HWND dialog, const TMessage& message) {
        return DialogKey(message) || DialogManagerKeys(dialog, message);
    });
    ApplyDialogColors(window);
    // A set-up that ended the dialog (or destroyed it) ends it before it is shown.
    int result = IDCANCEL;
    if (IsWindow(window) && !Ended) {
        ShowWindow(window, SW_SHOW);
        if (WindowRecord* record = FindWindowRecord(window); record && record->Frame)
            record->Frame->activateWindow(); // mnemonics work in the active window
        if (const HWND first = GetNextDlgTabItem(window, NoWindow, false); first != NoWindow)
            SetFocus(first);
        AnnounceDialogShown(window);
        result = run.Execute();
    } else if (Ended) {
        result = run.Execute(); // ended during set-up: returns its result at once
    }
    Run = nullptr;
    if (IsWindow(window))
        DestroyWindow(window);
    for (TWindow* child : ChildList)
        if (!IsWindow(child->HWindow))
            child->HWindow = NoWindow;
    GiveFocusBack(focusBefore, owner);
    return result;
}

int ExecDialog(std::unique_ptr<TDialog> dialog)
{
    return dialog ? dialog->Execute() : IDCANCEL;
}
