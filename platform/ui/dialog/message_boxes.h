#pragma once
// Message boxes and beeps through the services (their real implementations, which the program
// installs at start, are in platform/ui/services/qt_message_boxes.h).

#include <string_view>

#include "platform/core/system_services.h"

// IDOK when shown (also when no presenter is installed: nothing is shown then).
int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style);
void MessageBeep(uint16_t type);
