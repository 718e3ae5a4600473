/*
 * Builds the main window's menu as constant tables: each popup lists its texts with command ids,
 * and the bar lists the popups.
 */
#include "platform/core/program_texts.h"

#include "resources/menu_resource.h"

namespace {

// TRANSLATORS: & marks the mnemonic letter; the letters must differ within each menu and within the menu bar.
constexpr MenuItemTemplate FileItems[] = {
    {Marked("E&xit"), CM_EXIT},
};

// The ids do not follow the menu's order: 107 stands second, before 102.
constexpr MenuItemTemplate OptionsItems[] = {
    {Marked("Hide &Button Bar"), CM_TOGGLE_BUTTON_BAR},
    {Marked("&Exact Time Zones"), CM_EXACT_ZONES},
    MenuSeparator,
    {Marked("&Configuration..."), CM_CONFIGURATION},
    MenuSeparator,
    {Marked("&Set System Time..."), CM_SET_SYSTEM_TIME},
    MenuSeparator,
    {Marked("&Plan a Time..."), CM_PLAN_TIME},
};

// C is also used in Options, which is allowed because letters need only differ within one menu.
constexpr MenuItemTemplate HelpItems[] = {
    {Marked("&Contents"), CM_HELP_CONTENTS},
    MenuSeparator,
    {Marked("&About Meridex..."), CM_ABOUT},
};

constexpr PopupTemplate Popups[] = {
    {Marked("&File"), FileItems},
    {Marked("&Options"), OptionsItems},
    {Marked("&Help"), HelpItems},
};

}

const MenuTemplate ClockMenu{"MX_MENU", Popups};
