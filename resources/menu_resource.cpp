/*
 * Holds the main menu as constant data: captions paired with command ids, grouped into popups that
 * ClockMenu joins under one name.
 */
#include "resources/menu_resource.h"

namespace {

constexpr MenuItemTemplate FileItems[] = {
    {"E&xit", CM_EXIT},
};

// Access keys must differ within a popup; here they are B, E, C, S and P.
constexpr MenuItemTemplate OptionsItems[] = {
    {"Hide &Button Bar", CM_TOGGLE_BUTTON_BAR},
    {"&Exact Time Zones", CM_EXACT_ZONES},
    MenuSeparator,
    {"&Configuration...", CM_CONFIGURATION},
    MenuSeparator,
    {"&Set System Time...", CM_SET_SYSTEM_TIME},
    MenuSeparator,
    {"&Plan a Time...", CM_PLAN_TIME},
};

constexpr MenuItemTemplate HelpItems[] = {
    {"&Contents", CM_HELP_CONTENTS},
    MenuSeparator,
    {"&About Meridex...", CM_ABOUT},
};

constexpr PopupTemplate Popups[] = {
    {"&File", FileItems},
    {"&Options", OptionsItems},
    {"&Help", HelpItems},
};

}

const MenuTemplate ClockMenu{"MX_MENU", Popups};
