#pragma once
// Dialog templates as data: the dialog's caption, place, size and font, and its items in
// template order, all in dialog units, one row per control as a resource script reads.
//
//   constexpr DialogItemTemplate Items[] = {
//       CenteredText("Line 1", 1001, 10, 14, 155, 9),
//       DefaultPushButton("&OK", IDOK, 11, 81, 154, 17, WS_TABSTOP),
//   };
//   constexpr DialogTemplate Message{"DIALOG_MESSAGE_EX", "Meridex", 11, 27, 176, 110, ModalDialogStyle, Items};
//   TDialog dialog(mainWindow, Message);   // the dialog is made from this object (dialog.h)
//
// A keyword (PushButton, AutoCheckBox, ...) fixes the item's class and kind; its style names
// every further bit: WS_TABSTOP, WS_GROUP, WS_BORDER, WS_DISABLED. Every item is a visible
// child (WS_CHILD | WS_VISIBLE are added). The dialog's size is its client area.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ui/dialog/standard_control_styles.h"

// Dialog styles.
constexpr uint32_t DS_ABSALIGN = 0x01; // the position is on the screen, not in the owner's client area
constexpr uint32_t DS_SETFONT = 0x40;
constexpr uint32_t DS_MODALFRAME = 0x80;
constexpr uint32_t ModalDialogStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;

struct DialogItemTemplate {
    std::string_view ClassName;  // a standard class (ButtonClass ...) or a registered class
    int16_t Id = -1;             // -1 for items the program never addresses
    std::string_view Text;       // the icon's resource name for an icon static
    int16_t X = 0;               // dialog units, in the dialog's client area
    int16_t Y = 0;
    int16_t Width = 0;
    int16_t Height = 0;          // a drop-down list's height counts the dropped list
    uint32_t Style = 0;          // kind | WS_* bits, without WS_CHILD and WS_VISIBLE
};

struct DialogTemplate {
    std::string_view Name;       // the resource's name, for the record: a dialog is handed its
                                 // template object and never looks one up by name
    std::string_view Caption;
    int16_t X = 0;               // dialog units
    int16_t Y = 0;
    int16_t Width = 0;           // of the client area
    int16_t Height = 0;
    uint32_t Style = ModalDialogStyle;
    std::span<const DialogItemTemplate> Items;
    std::string_view FontFace = "Helv";
    int16_t FontPointSize = 8;
};

constexpr DialogItemTemplate Control(std::string_view text, int16_t id, std::string_view className, uint32_t style,
                                     int16_t x, int16_t y, int16_t width, int16_t height)
{
    return {className, id, text, x, y, width, height, style};
}

constexpr DialogItemTemplate PushButton(std::string_view text, int16_t id, int16_t x, int16_t y, int16_t width,
                                        int16_t height, uint32_t style = 0)
{
    return Control(text, id, ButtonClass, BS_PUSHBUTTON | style, x, y, width, height);
}

constexpr DialogItemTemplate DefaultPushButton(std::string_view text, int16_t id, int16_t x, int16_t y,
                                               int16_t width, int16_t height, uint32_t style = 0)
{
    return Control(text, id, ButtonClass, BS_DEFPUSHBUTTON | style, x, y, width, height);
}

constexpr DialogItemTemplate AutoCheckBox(std::string_view text, int16_t id, int16_t x, int16_t y, int16_t width,
                                          int16_t height, uint32_t style = 0)
{
    return Control(text, id, ButtonClass, BS_AUTOCHECKBOX | style, x, y, width, height);
}

constexpr DialogItemTemplate AutoRadioButton(std::string_view text, int16_t id, int16_t x, int16_t y, int16_t width,
                                             int16_t height, uint32_t style = 0)
{
    return Control(text, id, ButtonClass, BS_AUTORADIOBUTTON | style, x, y, width, height);
}

constexpr DialogItemTemplate GroupBox(std::string_view text, int16_t id, int16_t x, int16_t y, int16_t width,
                                      int16_t height, uint32_t style = 0)
{
    return Control(text, id, ButtonClass, BS_GROUPBOX | style, x, y, width, height);
}

constexpr DialogItemTemplate LeftText(std::string_view text, int16_t id, int16_t x, int16_t y, int16_t width,
                                      int16_t height, uint32_t style = 0)
{
    return Control(text, id, StaticClass, SS_LEFT | style, x, y, width, height);
}

constexpr DialogItemTemplate CenteredText(std::string_view text, int16_t id, int16_t x, int16_t y, int16_t width,
                                          int16_t height, uint32_t style = 0)
{
    return Control(text, id, StaticClass, SS_CENTER | style, x, y, width, height);
}

// The icon sizes itself to the icon; the template's size is kept only for the record.
constexpr DialogItemTemplate IconStatic(std::string_view iconName, int16_t id, int16_t x, int16_t y, int16_t width,
                                        int16_t height, uint32_t style = 0)
{
    return Control(iconName, id, StaticClass, SS_ICON | style, x, y, width, height);
}

constexpr DialogItemTemplate EditText(int16_t id, int16_t x, int16_t y, int16_t width, int16_t height,
                                      uint32_t style = WS_BORDER)
{
    return Control("", id, EditClass, ES_LEFT | style, x, y, width, height);
}

constexpr DialogItemTemplate DropDownList(int16_t id, int16_t x, int16_t y, int16_t width, int16_t height,
                                          uint32_t style = 0)
{
    return Control("", id, ComboBoxClass, CBS_DROPDOWNLIST | style, x, y, width, height);
}
