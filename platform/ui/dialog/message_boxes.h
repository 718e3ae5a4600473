#pragma once
// Message boxes and beeps through the services, and their real implementations, which the
// application installs at start: a modal box with the critical icon and OK, owned by the
// owner's window, and the desktop's beep.

#include <string_view>

#include "platform/core/system_services.h"

// IDOK when shown (also when no presenter is installed: nothing is shown then).
int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style);
void MessageBeep(uint16_t type);

class QtMessageBoxPresenter : public MessageBoxPresenter {
public:
    int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style) override;
};

class QtBeeper : public Beeper {
public:
    void MessageBeep(uint16_t type) override;
};
