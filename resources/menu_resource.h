#pragma once
// The main window's menu "MX_MENU", as the menu resource reads: File, Options and Help.
//
//   HMENU menu = LoadMenu(ClockMenu);   // GetMenuString(menu, 101) == "Hide &Button Bar"

#include <cstdint>

#include "platform/ui/window/menus.h"

constexpr uint16_t CM_EXIT = 100;
constexpr uint16_t CM_TOGGLE_BUTTON_BAR = 101;
constexpr uint16_t CM_CONFIGURATION = 102;
constexpr uint16_t CM_SET_SYSTEM_TIME = 103;
constexpr uint16_t CM_HELP_CONTENTS = 104;
constexpr uint16_t CM_ABOUT = 106;
constexpr uint16_t CM_EXACT_ZONES = 107;
constexpr uint16_t CM_PLAN_TIME = 108;

extern const MenuTemplate ClockMenu;
