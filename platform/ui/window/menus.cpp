/*
 * Keeps menus as plain data behind handles and mirrors them into Qt menu bars. LoadMenu fills the
 * table; BuildMenuBar makes the widgets and leaves a pointer to each action in its item.
 * ModifyMenu and CheckMenuItem change the data first and then update those actions. In the other
 * direction, a chosen action looks its item up again and posts WM_COMMAND to the window.
 */
#include "platform/ui/window/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>
#include <vector>

#include "platform/core/program_texts.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/internal/window_internal.h"
#include "platform/ui/window/messaging.h"

namespace {

// Actions built by BuildMenuBar remember the address of their item, so the vectors holding items
// must not grow or be reordered once a bar exists.
struct MenuItem {
    std::string Text;
    uint16_t Id = 0;
    MenuItemKind Kind = MenuItemKind::Command;
    bool Checked = false;
    bool Checkable = false; // given a check state once: shown and reported as an item that has one
    // Each pointer turns null when Qt deletes its action. Null entries stay in the list, so test
    // before use.
    std::vector<QPointer<QAction>> Actions; // one per menu bar built from this menu
};

struct Popup {
    std::string Text;
    std::vector<MenuItem> Items;
};

struct Menu {
    std::vector<Popup> Popups;
};

struct MenuTable {
    // Map nodes stay put, so a Menu pointer remains valid while other menus are added or erased.
    std::map<HMENU, Menu> Menus;
    HMENU LastHandle = 0;
};

MenuTable& Table()
{
    static MenuTable table;
    return table;
}

Menu* FindMenu(HMENU menu)
{
    auto found = Table().Menus.find(menu);
    return found == Table().Menus.end() ? nullptr : &found->second;
}

// Separators are passed over whatever their id, and with duplicate ids the first in popup order
// wins.
MenuItem* FindItem(Menu& menu, uint16_t id)
{
    for (Popup& popup : menu.Popups)
        for (MenuItem& item : popup.Items)
            if (item.Kind == MenuItemKind::Command && item.Id == id)
                return &item;
    return nullptr;
}



}

HMENU LoadMenu(const MenuTemplate& menuTemplate)
{
    if (menuTemplate.Popups.empty())
        return 0;
    Menu menu;
    for (const PopupTemplate& popupTemplate : menuTemplate.Popups) {
        // The template's texts are English; the menu holds them in the user's language.
        Popup popup{std::string(Translated(popupTemplate.Text)), {}};
        for (const MenuItemTemplate& item : popupTemplate.Items)
            popup.Items.push_back({std::string(Translated(item.Text)), item.Id, item.Kind, false, false, {}});
        menu.Popups.push_back(std::move(popup));
    }
    MenuTable& table = Table();
    // Counting goes on from the last handle: after loading 1 to 3 and destroying 2, the next is 4,
    // so a stale handle isn't soon reused. Zero is skipped because it means no menu.
    do {
        ++table.LastHandle;
    } while (table.LastHandle == 0 || table.Menus.contains(table.LastHandle));
    table.Menus.emplace(table.LastHandle, std::move(menu));
    return table.LastHandle;
}

bool ModifyMenu(HMENU menuHandle, uint16_t item, uint16_t flags, uint16_t newId, std::string_view text)
{
    Menu* menu = FindMenu(menuHandle);
    // Only a text change addressed by command id is supported; other flags leave the menu
    // untouched.
    if (!menu || flags != (MF_BYCOMMAND | MF_STRING))
        return false;
    MenuItem* found = FindItem(*menu, item);
    if (!found)
        return false;
    found->Text = std::string(text);
    // From here on the item is found by newId only.
    found->Id = newId;
    for (auto& action : found->Actions)
        if (action)
            action->setText(FromWindowsText(found->Text));
    return true;
}

int CheckMenuItem(HMENU menuHandle, uint16_t item, uint16_t check)
{
    Menu* menu = FindMenu(menuHandle);
    MenuItem* found = menu ? FindItem(*menu, item) : nullptr;
    if (!found)
        return -1;
    // The old mark is read before it is overwritten: checking a fresh item returns MF_UNCHECKED,
    // and unchecking it next returns MF_CHECKED.
    const int previous = found->Checked ? MF_CHECKED : MF_UNCHECKED;
    found->Checked = (check & MF_CHECKED) != 0;
    found->Checkable = true;
    for (auto& action : found->Actions)
        if (action) {
            action->setCheckable(true);
            action->setChecked(found->Checked);
        }
    return previous;
}

int GetMenuState(HMENU menuHandle, uint16_t item, uint16_t)
{
    Menu* menu = FindMenu(menuHandle);
    MenuItem* found = menu ? FindItem(*menu, item) : nullptr;
    if (!found)
        return -1;
    return found->Checked ? MF_CHECKED : MF_UNCHECKED;
}

std::string GetMenuString(HMENU menuHandle, uint16_t item)
{
    Menu* menu = FindMenu(menuHandle);
    MenuItem* found = menu ? FindItem(*menu, item) : nullptr;
    return found ? found->Text : std::string();
}

HMENU GetMenu(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->Menu : 0;
}

// Bars already built keep their widgets, but their actions no longer find the menu and post
// nothing.
bool DestroyMenu(HMENU menu) { return Table().Menus.erase(menu) > 0; }

QMenuBar* BuildMenuBar(HMENU menuHandle, HWND window, QWidget* parent)
{
    Menu* menu = FindMenu(menuHandle);
    if (!menu)
        return nullptr;
    auto* bar = new QMenuBar(parent);
    // Keeps the bar a widget inside its own window, even on desktops with a global menu bar.
    bar->setNativeMenuBar(false);
    for (Popup& popup : menu->Popups) {
        QMenu* qtMenu = bar->addMenu(FromWindowsText(popup.Text));
        for (MenuItem& item : popup.Items) {
            if (item.Kind == MenuItemKind::Separator) {
                qtMenu->addSeparator();
                continue;
            }
            QAction* action = qtMenu->addAction(FromWindowsText(item.Text));
            if (item.Checked || item.Checkable) {
                action->setCheckable(true);
                action->setChecked(item.Checked);
            }
            item.Actions.emplace_back(action);
            MenuItem* itemPointer = &item;
            // The id is read when the item is chosen, so ModifyMenu's new id counts.
            // Qt flips a checkable action's mark on its own; the menu's state is put back, and
            // only the command changes it.
            QObject::connect(action, &QAction::triggered, [window, itemPointer, menuHandle, action] {
                // The menu must be looked up before itemPointer is read, because DestroyMenu frees
                // the items along with it.
                if (Menu* current = FindMenu(menuHandle); current && FindItem(*current, itemPointer->Id) == itemPointer) {
                    if (action->isCheckable())
                        action->setChecked(itemPointer->Checked);
                    PostMessage(window, WM_COMMAND, itemPointer->Id, 0);
                }
            });
        }
    }
    return bar;
}
