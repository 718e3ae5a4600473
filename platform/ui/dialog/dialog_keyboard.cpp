/*
 * Turns key messages into focus moves among a window's children. IsDialogMessage is the way in: an
 * installed extension gets the message first, then F1, Tab and the arrows are handled, and other
 * messages are declined. Tab and the arrows both search with Step, Tab among the children that
 * IsTabStop accepts, the arrows within the group that GroupAround cuts out. Both follow the order
 * of the record's Children.
 */
#include "platform/ui/dialog/dialog_keyboard.h"

#include <algorithm>

#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/internal/standard_control.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_internal.h"

namespace {

bool CanTakeFocus(HWND child) { return IsWindowVisible(child) && IsWindowEnabled(child) && CanHoldFocus(child); }

bool HasStyle(HWND window, uint32_t style)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record && (record->Style & style);
}

// The children of `from`'s group: from the WS_GROUP child at or before it up to the next.
std::vector<HWND> GroupAround(const std::vector<HWND>& children, HWND from)
{
    auto position = std::find(children.begin(), children.end(), from);
    if (position == children.end())
        return {};
    // With children A, B, C, D and WS_GROUP on A and C, B gives {A, B} and D gives {C, D}. Where
    // no child up to `from` has the style, the group starts at the first child.
    auto first = position;
    while (first != children.begin() && !HasStyle(*first, WS_GROUP))
        --first;
    // Starts one past `from`, so that a `from` with WS_GROUP itself does not end its own group.
    auto last = position + 1;
    while (last != children.end() && !HasStyle(*last, WS_GROUP))
        ++last;
    return {first, last};
}

bool IsRadioButton(HWND window) { return StandardKindOf(window) == StandardKind::RadioButton; }
bool IsChecked(HWND button) { return SendMessage(button, BM_GETCHECK, 0, 0) != 0; }

// A group of radio buttons is one Tab stop, and Tab lands on its checked button: checking an
// auto radio button moves its group's tab stop to it.
bool IsTabStop(const std::vector<HWND>& children, HWND child)
{
    if (!IsRadioButton(child))
        return HasStyle(child, WS_TABSTOP);
    const std::vector<HWND> group = GroupAround(children, child);
    const auto radios = [&](auto predicate) {
        return std::ranges::any_of(group, [&](HWND other) { return IsRadioButton(other) && predicate(other); });
    };
    if (!radios([](HWND radio) { return HasStyle(radio, WS_TABSTOP); }))
        return false;
    // The checked button is the stop even if WS_TABSTOP is on another: with the style on A and B
    // checked, Tab lands on B. If B is disabled or hidden, the style decides and A is the stop.
    if (radios([](HWND radio) { return IsChecked(radio) && CanTakeFocus(radio); }))
        return IsChecked(child);
    return HasStyle(child, WS_TABSTOP);
}

// Steps through `candidates` from `from` in the given direction, wrapping, until `accept`.
template <class Accept>
HWND Step(const std::vector<HWND>& candidates, HWND from, bool previous, Accept accept)
{
    const auto count = static_cast<int>(candidates.size());
    if (count == 0)
        return NoWindow;
    int start = -1;
    for (int index = 0; index < count; ++index)
        if (candidates[index] == from)
            start = index;
    const int step = previous ? -1 : 1;
    // A `from` that is not a candidate starts just outside the list: of 3 candidates, forwards
    // goes from -1 to 0, backwards from 3 to (3 - 1 + 3) % 3 = 2.
    int index = start < 0 ? (previous ? count : -1) : start;
    // When `from` is a candidate, the last try comes back to it, so a lone acceptable candidate is
    // its own successor.
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the remainder from going negative: back from 0 of 4 is (0 - 1 + 4) %
        // 4 = 3.
        index = (index + step + count) % count;
        if (accept(candidates[index]))
            return candidates[index];
    }
    return NoWindow;
}

}

HWND GetNextDlgTabItem(HWND dialog, HWND from, bool previous)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return NoWindow;
    const std::vector<HWND>& children = record->Children;
    return Step(children, from, previous,
                [&](HWND child) { return IsTabStop(children, child) && CanTakeFocus(child); });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND from, bool previous)
{
    const WindowRecord* record = FindWindowRecord(dialog);
    if (!record)
        return NoWindow;
    const std::vector<HWND> group = GroupAround(record->Children, from);
    if (group.empty())
        return NoWindow;
    return Step(group, from, previous, CanTakeFocus);
}

std::vector<HWND> GroupOf(HWND control)
{
    const WindowRecord* parent = FindWindowRecord(GetParent(control));
    return parent ? GroupAround(parent->Children, control) : std::vector<HWND> {};
}

bool IsDialogMessage(HWND dialog, const TMessage& message)
{
    if (WindowRecord* record = FindWindowRecord(dialog); record && record->KeyExtension) {
        // A copy: the extension may replace itself or destroy the dialog while it runs.
        const DialogKeyExtension extension = record->KeyExtension;
        if (extension(dialog, message))
            return true;
    }
    if (message.Message != WM_KEYDOWN)
        return false;
    if (message.WParam == VK_F1) {
        SendMessage(dialog, WM_HELP, 0, 0);
        return true;
    }
    const HWND focus = GetFocus();
    // Without a focused child, Tab starts at the first stop, or the last with Shift, while an
    // arrow is declined below.
    const HWND current = GetParent(focus) == dialog ? focus : NoWindow;
    HWND next = NoWindow;
    switch (message.WParam) {
    case VK_TAB:
        next = GetNextDlgTabItem(dialog, current, GetKeyState(VK_SHIFT) < 0);
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (current == NoWindow)
            return false;
        next = GetNextDlgGroupItem(dialog, current, message.WParam == VK_LEFT || message.WParam == VK_UP);
        break;
    default:
        return false;
    }
    // The key counts as used even when the focus has nowhere else to go.
    if (next != NoWindow && next != current)
        SetFocus(next);
    return true;
}

void SetDialogKeyExtension(HWND dialog, DialogKeyExtension extension)
{
    if (WindowRecord* record = FindWindowRecord(dialog))
        record->KeyExtension = std::move(extension);
}

void EnableDialogKeyboard(HWND window)
{
    if (WindowRecord* record = FindWindowRecord(window))
        record->DialogKeyboard = &IsDialogMessage;
}

int16_t GetKeyState(WPARAM virtualKey)
{
    const Qt::KeyboardModifiers modifiers = NotedModifiers();
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT: down = modifiers & Qt::ShiftModifier; break;
    case VK_CONTROL: down = modifiers & Qt::ControlModifier; break;
    case VK_MENU: down = modifiers & Qt::AltModifier; break;
    default: break;
    }
    // -128 sets the top bit of the 16-bit result, which the `< 0` test in IsDialogMessage reads.
    // Keys other than these three give 0.
    return down ? static_cast<int16_t>(-128) : 0;
}
