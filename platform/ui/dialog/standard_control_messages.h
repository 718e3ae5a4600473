#pragma once
// Messages and operations on a dialog's standard controls (the Windows 3.1 message numbers).
//
//   CheckDlgButton(dialog, 1002, 1);           IsDlgButtonChecked(dialog, 1002) == 1
//   SendDlgItemMessage(dialog, 1001, CB_SETCURSEL, 3, 0);
//   SendDlgItemMessage(dialog, 1001, CB_GETCURSEL, 0, 0) == 3   (CB_ERR, -1, with nothing selected)
//
// A click on a push button, check box or radio button sends the dialog WM_COMMAND with the
// control's id and lParam = MakeLParam(control, BN_CLICKED); an auto check box has toggled and
// an auto radio button has been checked (its group's others cleared) by then.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/list_search.h"
#include "platform/ui/window/window_types.h"

constexpr uint16_t WM_USER = 0x0400;

constexpr uint16_t BM_GETCHECK = WM_USER + 0; // 1 checked, 0 not
constexpr uint16_t BM_SETCHECK = WM_USER + 1; // wParam 1 checks, 0 clears
constexpr uint16_t EM_LIMITTEXT = WM_USER + 21; // wParam the most characters typing may give (0: no limit)
constexpr uint16_t CB_ADDSTRING = WM_USER + 3;  // text messages: see SendDlgItemMessage's text form
constexpr uint16_t CB_GETCOUNT = WM_USER + 6;
constexpr uint16_t CB_GETCURSEL = WM_USER + 7;  // the selected entry, CB_ERR when none
constexpr uint16_t CB_SETCURSEL = WM_USER + 14; // wParam the entry; an entry out of range clears the selection and gives CB_ERR
constexpr LRESULT CB_ERR = -1;

constexpr uint16_t BN_CLICKED = 0;
// The user chose another entry of a drop-down list: WM_COMMAND with the list's id and
// lParam = MakeLParam(list, CBN_SELCHANGE). CB_SETCURSEL sends nothing.
constexpr uint16_t CBN_SELCHANGE = 1;

// The text of a child control by id; false when the dialog has no such child.
bool SetDlgItemText(HWND dialog, int16_t id, std::string_view text);
std::string GetDlgItemText(HWND dialog, int16_t id);
// Whether `text` fits on one line of the control's box in the control's font (a static text
// wider than its box is cut with an ellipsis); false when the dialog has no such child.
bool DlgItemTextFits(HWND dialog, int16_t id, std::string_view text);

bool CheckDlgButton(HWND dialog, int16_t id, uint16_t check);
uint16_t IsDlgButtonChecked(HWND dialog, int16_t id);

// SendMessage to the dialog's child `id`; 0 when there is none.
LRESULT SendDlgItemMessage(HWND dialog, int16_t id, uint16_t message, WPARAM wParam, LPARAM lParam);
// The messages that carry a text (CB_ADDSTRING), since a 32-bit lParam cannot carry a pointer
// here. CB_ADDSTRING appends the entry and returns its index (CB_ERR for another control).
LRESULT SendDlgItemMessage(HWND dialog, int16_t id, uint16_t message, WPARAM wParam, std::string_view text);
LRESULT SendTextMessage(HWND control, uint16_t message, WPARAM wParam, std::string_view text);

// Fills the drop-down list `id` with the texts in their order (entry k is texts[k], the
// program's single-byte texts), replacing what it held, with nothing selected. Typing in such a
// list selects the entry `search` finds for the letters typed so far (see ListSearch); where
// it finds none the selection stays. False when the dialog has no such list.
bool FillListEntries(
    HWND dialog, int16_t id, std::span<const std::string_view> texts, std::shared_ptr<const ListSearch> search);
