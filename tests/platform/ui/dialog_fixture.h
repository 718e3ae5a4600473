/*
 * Supplies the form that the dialog tests run, with a constant template, a packer for its data
 * record and a dialog class with test hooks. The constructor makes control objects for the ids of
 * the template's items. Once ExecDialog owns the dialog, tests watch and steer it through the
 * hooks; variables they point to must outlive the dialog.
 */
#pragma once
// A small form dialog for the dialog layer's tests: one control of each standard kind, two
// check-box groups, a radio group, and control objects whose record is 9 + 2 * 4 = 17 bytes.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "tests/harness/window_harness.h"
#include "platform/ui/dialog/control_object.h"
#include "platform/ui/dialog/dialog.h"
#include "platform/ui/dialog/dialog_template.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"

namespace form {

constexpr int16_t NameLabel = 100;
constexpr int16_t Name = 101;
constexpr int16_t Topmost = 102;
constexpr int16_t Iconic = 103;
constexpr int16_t Hours12 = 104;
constexpr int16_t Hours24 = 105;
constexpr int16_t Zone = 106;
constexpr int16_t Title = 107;
constexpr int16_t Picture = 108;

// The order of the items is the Tab order, and WS_GROUP opens a group that lasts until the next
// item with that style. Hours12 and Hours24 thus form one group. Iconic and Hours24 have no
// WS_TABSTOP, so Tab passes them by.
inline constexpr DialogItemTemplate Items[] = {
    LeftText("&Name:", NameLabel, 8, 8, 40, 10),
    EditText(Name, 50, 8, 60, 12, WS_BORDER | WS_TABSTOP),
    AutoCheckBox("&Topmost", Topmost, 8, 24, 80, 12, WS_TABSTOP | WS_GROUP),
    AutoCheckBox("&Iconic", Iconic, 8, 36, 80, 12, WS_GROUP),
    AutoRadioButton("&12-Hour", Hours12, 8, 50, 60, 12, WS_TABSTOP | WS_GROUP),
    AutoRadioButton("&24-Hour", Hours24, 70, 50, 60, 12),
    DropDownList(Zone, 8, 64, 100, 50, WS_TABSTOP | WS_GROUP | WS_VSCROLL),
    CenteredText("Title", Title, 8, 80, 100, 9, WS_GROUP),
    IconStatic("MX_ICON_1", Picture, 120, 64, 18, 20),
    DefaultPushButton("&OK", IDOK, 8, 96, 50, 14, WS_TABSTOP | WS_GROUP),
    PushButton("&Cancel", IDCANCEL, 70, 96, 50, 14, WS_TABSTOP),
};

inline constexpr DialogTemplate Template{"TEST_FORM", "Form", 10, 12, 160, 120, ModalDialogStyle, Items};

constexpr std::size_t RecordSize = 9 + 2 * 4;
using Record = std::array<std::byte, RecordSize>;

// Name (8 characters and the NUL), then Topmost, Iconic, Hours12, Hours24 as int16.
inline Record MakeRecord(std::string_view name, std::array<uint16_t, 4> checks)
{
    Record record{};
    // At most 8 characters are copied, so byte 8 keeps its zero as the terminator even for a
    // longer name.
    for (std::size_t i = 0; i < name.size() && i < 8; ++i)
        record[i] = static_cast<std::byte>(name[i]);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // Low byte first: checks[1] = 0x0102 puts 0x02 at index 11 and 0x01 at index 12.
        record[9 + 2 * i] = static_cast<std::byte>(checks[i] & 0xFF);
        record[9 + 2 * i + 1] = static_cast<std::byte>(checks[i] >> 8);
    }
    return record;
}

class TFormDialog : public TDialog {
public:
    TFormDialog(TWindow* parent, const DialogTemplate& dialogTemplate = form::Template)
        : TDialog(parent, dialogTemplate)
    {
        // Made in the order of the record's fields; the 9 is the name with its NUL.
        MakeControl<TEdit>(Name, 9);
        MakeControl<TCheckBox>(Topmost);
        MakeControl<TCheckBox>(Iconic);
        MakeControl<TRadioButton>(Hours12);
        MakeControl<TRadioButton>(Hours24);
    }
    ~TFormDialog() override
    {
        if (Destroyed)
            *Destroyed = true;
    }

    bool* Destroyed = nullptr;
    int Refusals = 0;          // how many close checks refuse before one allows
    int CloseChecks = 0;
    std::vector<TMessage>* Commands = nullptr; // WM_COMMAND messages that reached the dialog
    std::function<void(TFormDialog&)> OnSetup; // runs at the end of the set-up

    bool CanClose() override
    {
        // Refused checks count too: with Refusals at 1, two attempts give false, then true, and
        // CloseChecks ends at 2.
        ++CloseChecks;
        if (Refusals > 0) {
            --Refusals;
            return false;
        }
        return true;
    }

protected:
    bool Dispatch(TMessage& message) override
    {
        // Copied before the base class handles it, since handling a command can end the dialog.
        if (message.Message == WM_COMMAND && Commands)
            Commands->push_back(message);
        return TDialog::Dispatch(message);
    }
    void SetupWindow() override
    {
        // The base set-up comes first, so OnSetup sees its result and may even end the dialog.
        TDialog::SetupWindow();
        if (OnSetup)
            OnSetup(*this);
    }
};

}
