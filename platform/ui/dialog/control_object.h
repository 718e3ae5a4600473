#pragma once
// Control objects: program objects for the controls a dialog template makes. Each is made
// before the dialog's window exists, with the control id it binds to when the dialog sets up,
// and carries one item of the dialog's transfer record.
//
// The record is a byte buffer laid out in the order the dialog made its control objects:
//   TStatic / TEdit (text length n)   n bytes: the text, NUL-terminated, the rest NUL
//   TCheckBox / TRadioButton          2 bytes: int16, little-endian, 1 checked or 0
// so objects TStatic(81), TEdit(27), TCheckBox make a record of 81 + 27 + 2 = 110 bytes.
//
// A control object does not take over its control's messages: the control keeps answering
// them itself, and the object talks to it through its handle.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/window/window.h"

enum class TransferDirection {
    SetData, // record to control, at set-up
    GetData, // control to record, on OK
};

class TControl : public TWindow {
public:
    TControl(TWindow* parent, int16_t id);

    // The item's size in the transfer record.
    virtual std::size_t TransferSize() const = 0;
    // Copies the item (exactly TransferSize() bytes) into or out of the control.
    virtual void Transfer(std::span<std::byte> item, TransferDirection direction) = 0;
    // Runs once the object knows its control's window.
    virtual void Bound() {}
};

class TStatic : public TControl {
public:
    // `textLength` counts the terminating NUL: 81 holds texts of up to 80 characters.
    TStatic(TWindow* parent, int16_t id, uint16_t textLength);
    const uint16_t TextLength;

    std::string GetText() const;
    void SetText(std::string_view text);

    std::size_t TransferSize() const override { return TextLength; }
    void Transfer(std::span<std::byte> item, TransferDirection direction) override;
};

// An edit field takes at most TextLength - 1 characters from typing.
class TEdit : public TStatic {
public:
    TEdit(TWindow* parent, int16_t id, uint16_t textLength);
    void Bound() override;
};

class TCheckBox : public TControl {
public:
    TCheckBox(TWindow* parent, int16_t id);

    uint16_t GetCheck() const; // 1 checked, 0 not
    void SetCheck(uint16_t check);

    std::size_t TransferSize() const override { return 2; }
    void Transfer(std::span<std::byte> item, TransferDirection direction) override;
};

class TRadioButton : public TCheckBox {
public:
    using TCheckBox::TCheckBox;
};
