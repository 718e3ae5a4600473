#pragma once
// Menus from resource tables: a bar of popups, each a list of items ("&Text" with a command id)
// and separators. Choosing an item posts WM_COMMAND(id, 0) to the window; Alt and an item's
// mnemonic letter reach it from the keyboard.
//
//   constexpr MenuItemTemplate FileItems[] = {{"E&xit", 100}};
//   constexpr PopupTemplate Popups[] = {{"&File", FileItems}};
//   HMENU menu = LoadMenu(MenuTemplate{"MX_MENU", Popups});
//   ModifyMenu(menu, 100, MF_BYCOMMAND | MF_STRING, 100, "&Quit");

#include <span>
#include <string>
#include <string_view>

#include "platform/ui/window/window_types.h"

enum class MenuItemKind { Command, Separator };

struct MenuItemTemplate {
    std::string_view Text;
    uint16_t Id = 0;
    MenuItemKind Kind = MenuItemKind::Command;
};
constexpr MenuItemTemplate MenuSeparator{"", 0, MenuItemKind::Separator};

struct PopupTemplate {
    std::string_view Text;
    std::span<const MenuItemTemplate> Items;
};

struct MenuTemplate {
    std::string_view Name;
    std::span<const PopupTemplate> Popups;
};

// A menu object made from the table (0 for a table without popups).
HMENU LoadMenu(const MenuTemplate& menu);

constexpr uint16_t MF_BYCOMMAND = 0x0000;
constexpr uint16_t MF_STRING = 0x0000;
constexpr uint16_t MF_UNCHECKED = 0x0000;
constexpr uint16_t MF_CHECKED = 0x0008;

// Replaces the text of the item with command id `item` (MF_BYCOMMAND | MF_STRING only);
// false when no item has that id.
bool ModifyMenu(HMENU menu, uint16_t item, uint16_t flags, uint16_t newId, std::string_view text);

// Sets or clears the check mark of the item with command id `item` (MF_BYCOMMAND with
// MF_CHECKED or MF_UNCHECKED); the item's previous state (MF_CHECKED or MF_UNCHECKED), or -1
// when no item has that id. Choosing the item does not change its mark: its command does.
int CheckMenuItem(HMENU menu, uint16_t item, uint16_t check);

// MF_CHECKED when the item carries a check mark, else MF_UNCHECKED; -1 when there is no such item.
int GetMenuState(HMENU menu, uint16_t item, uint16_t flags);

// The item's current text, empty when there is none.
std::string GetMenuString(HMENU menu, uint16_t item);

HMENU GetMenu(HWND window);
bool DestroyMenu(HMENU menu);
