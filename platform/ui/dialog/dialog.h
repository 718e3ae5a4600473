#pragma once
// TDialog: a dialog window built from the template it is handed, with control objects, a
// transfer record and a modal run.
//
//   auto dialog = std::make_unique<TMessageDialog>(mainWindow, MessageDialogTemplate, 5);
//   dialog->TransferBuffer = record;                 // the caller's bytes, outliving the run
//   int result = ExecDialog(std::move(dialog));      // IDOK or IDCANCEL; the dialog is gone
//
// Order of events in a run: the template's controls are made (a registered class's window
// gets its first message, and may bind its object, while this happens), then SetupWindow runs:
// the base binds the control objects to their controls by id and copies the transfer record
// in; a derived set-up continues after calling it. Then the layer asks for the colours
// (WM_CTLCOLOR), shows the dialog, puts the focus on the first tab stop and runs the nested
// loop with the owner disabled. OK (id 1, also Enter on the default button) runs CanClose,
// copies the controls back into the record and ends with IDOK; Cancel (id 2, also Escape and
// the window's close button) ends with IDCANCEL. The dialog sits where its template puts it
// (in the owner's client coordinates, on the screen with DS_ABSALIGN); centring is the
// program's.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/dialog/control_object.h"
#include "platform/ui/dialog/dialog_template.h"
#include "platform/ui/window/window.h"

class TModalRun;

class TDialog : public TWindow {
public:
    // `parent` owns the dialog's window (it is disabled during the run); null for none.
    // The dialog is not one of the parent's child windows. The template is kept by reference:
    // it must outlive the dialog (the program's templates are constant data).
    TDialog(TWindow* parent, const DialogTemplate& dialogTemplate);
    TDialog(TWindow* parent, DialogTemplate&& dialogTemplate) = delete; // would outlive its template
    ~TDialog() override;

    // The template the dialog is made from.
    const DialogTemplate& Template() const { return Source; }
    // The caller's transfer record, laid out in the creation order of the control objects
    // (control_object.h). Empty: no transfer. Items that do not fit whole are not transferred.
    std::span<std::byte> TransferBuffer;

    // Ends the modal run with `result`; the window is destroyed when the run returns.
    void EndDialog(int result);

    // Copies every control object's item between the record and its control, in creation order.
    void TransferData(TransferDirection direction);

    std::string_view GetClassName() const override;
    void GetWindowClass(WindowClassAttributes& attributes) const override;

    // A control object owned by this dialog, made with the dialog as its parent.
    template <class Control, class... Arguments>
    Control& MakeControl(Arguments&&... arguments)
    {
        auto control = std::make_unique<Control>(this, std::forward<Arguments>(arguments)...);
        Control& made = *control;
        OwnedControls.push_back(std::move(control));
        return made;
    }

protected:
    bool Dispatch(TMessage& message) override;
    void DefWndProc(TMessage& message) override;
    void SetupWindow() override;
    // The responses to id 1 and id 2.
    virtual void Ok(TMessage& message);
    virtual void Cancel(TMessage& message);
    // A key press offered to the dialog before the dialog manager's own keys (Enter, Escape,
    // arrows) and the focused control see it; true when the dialog used it.
    virtual bool DialogKey(const TMessage& message);

private:
    friend int ExecDialog(std::unique_ptr<TDialog> dialog);
    int Execute();
    bool MakeWindow();
    bool MakeControls();
    void BindControls();

    std::vector<std::unique_ptr<TWindow>> OwnedControls;
    const DialogTemplate& Source;
    TModalRun* Run = nullptr;
    bool ControlsFailed = false;
    bool Ended = false;
};

// Runs the dialog modally and destroys it (its window, its control objects, the object itself).
// IDOK or IDCANCEL; IDCANCEL also when the dialog cannot be made (a control of a class nobody
// registered), and nothing is shown then.
int ExecDialog(std::unique_ptr<TDialog> dialog);
