#pragma once
// The Qt font a dialog's template names. Internal to platform/ui.

#include <QFont>

#include <string_view>

// "Helv" and faces the machine does not have become fontconfig's sans-serif.
QFont DialogFont(std::string_view face, int16_t pointSize);
