/*
 * Asks a dialog by WM_CTLCOLOR for the colours of its face, then of its standard controls, and
 * applies the answers. For each question a device context is registered under a number that
 * travels in wParam; the dialog's handler turns it back into the context with ControlColorContext,
 * and what it set there is read once SendMessage returns. The registration ends with the question.
 */
#include "platform/ui/dialog/dialog_colors.h"

#include <map>

#include "platform/ui/gdi/internal/device_context_state.h"
#include "platform/ui/gdi/internal/gdi_registry.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/internal/standard_control.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

std::map<WPARAM, DeviceContext*>& Contexts()
{
    static std::map<WPARAM, DeviceContext*> contexts;
    return contexts;
}

// A context for one question: registered under a number for the message's 16-bit wParam.
class ColorQuestion {
public:
    ColorQuestion() : Context(NoWindow, nullptr)
    {
        static WPARAM last = 0;
        // The counter wraps from 65535 to 0, which is skipped, and a number still held by an
        // unfinished question is passed over: with 1 in use, 65535 is followed by 2.
        do {
            ++last;
        } while (last == 0 || Contexts().contains(last));
        Number = last;
        Contexts()[Number] = &Context;
    }
    ~ColorQuestion() { Contexts().erase(Number); }
    // A copy would share Number and unregister the original when it dies.
    ColorQuestion(const ColorQuestion&) = delete;
    ColorQuestion& operator=(const ColorQuestion&) = delete;

    ControlColors Ask(HWND dialog, HWND subject, uint16_t kind)
    {
        const LRESULT brush = SendMessage(dialog, WM_CTLCOLOR, Number, MakeLParam(subject, kind));
        return {static_cast<HBRUSH>(brush), Context.TextColor, Context.BackColor, Context.BackMode};
    }

private:
    DeviceContext Context;
    WPARAM Number = 0;
};

uint16_t KindFor(StandardKind kind)
{
    switch (kind) {
    case StandardKind::Edit: return CTLCOLOR_EDIT;
    case StandardKind::ComboBox: return CTLCOLOR_LISTBOX;
    case StandardKind::Static:
    case StandardKind::Icon: return CTLCOLOR_STATIC;
    default: return CTLCOLOR_BTN;
    }
}

}

HDC ControlColorContext(WPARAM wParam)
{
    auto found = Contexts().find(wParam);
    return found == Contexts().end() ? nullptr : found->second;
}

void ApplyDialogColors(HWND dialog)
{
    {
        ColorQuestion question;
        const ControlColors face = question.Ask(dialog, dialog, CTLCOLOR_DLG);
        const GdiObject* brush = FindGdiObject(face.Brush);
        if (WindowRecord* record = FindWindowRecord(dialog); record && brush && brush->Kind == GdiKind::Brush)
            record->Class.Background = face.Brush; // this window's copy of its class: the face is erased with it
    }
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return;
    // A copy, since the dialog's handlers run inside the loop and may add or destroy children.
    const std::vector<HWND> children = record->Children;
    for (HWND child : children)
        if (const std::optional<StandardKind> kind = StandardKindOf(child)) {
            ColorQuestion question;
            ApplyControlColors(child, question.Ask(dialog, child, KindFor(*kind)));
        }
}
