#pragma once
// Class names and kind styles of the standard controls a dialog template can hold. The low
// bits of a control's style pick its kind within its class (the Windows values).

#include <cstdint>
#include <string_view>

#include "platform/core/messages.h"

constexpr std::string_view ButtonClass = "BUTTON";
constexpr std::string_view StaticClass = "STATIC";
constexpr std::string_view EditClass = "EDIT";
constexpr std::string_view ComboBoxClass = "COMBOBOX";

constexpr uint32_t WS_VSCROLL = 0x00200000;

// BUTTON kinds.
constexpr uint32_t BS_PUSHBUTTON = 0x0;
constexpr uint32_t BS_DEFPUSHBUTTON = 0x1;
constexpr uint32_t BS_AUTOCHECKBOX = 0x3;
constexpr uint32_t BS_GROUPBOX = 0x7;
constexpr uint32_t BS_AUTORADIOBUTTON = 0x9;
constexpr uint32_t ButtonKindMask = 0xF;

// STATIC kinds.
constexpr uint32_t SS_LEFT = 0x0;
constexpr uint32_t SS_CENTER = 0x1;
constexpr uint32_t SS_RIGHT = 0x2;
constexpr uint32_t SS_ICON = 0x3;
constexpr uint32_t StaticKindMask = 0xF;

// EDIT options. Without ES_AUTOHSCROLL typing stops when the text fills the visible width.
constexpr uint32_t ES_LEFT = 0x0;
constexpr uint32_t ES_AUTOHSCROLL = 0x80;

// COMBOBOX kinds; only the drop-down list without an edit field is built.
constexpr uint32_t CBS_DROPDOWNLIST = 0x3;
constexpr uint32_t CBS_SORT = 0x100;
constexpr uint32_t ComboBoxKindMask = 0x3;
