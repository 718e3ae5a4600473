#pragma once
// The real message boxes and beeps, which the program installs at start: a modal box with the
// critical icon and OK, owned by the owner's window, and the desktop's beep.

#include <string_view>

#include "platform/core/system_services.h"

class QtMessageBoxPresenter : public MessageBoxPresenter {
public:
    int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style) override;
};

class QtBeeper : public Beeper {
public:
    void MessageBeep(uint16_t type) override;
};
