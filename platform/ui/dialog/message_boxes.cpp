/*
 * Both calls look up their service afresh each time and pass their arguments on unchanged; without
 * a beeper, nothing sounds.
 */
#include "platform/ui/dialog/message_boxes.h"

int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style)
{
    MessageBoxPresenter* presenter = Services().MessageBoxes;
    return presenter ? presenter->MessageBox(owner, text, title, style) : IDOK;
}

void MessageBeep(uint16_t type)
{
    if (Beeper* beeper = Services().Beep)
        beeper->MessageBeep(type);
}
