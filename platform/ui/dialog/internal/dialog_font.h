#pragma once
// The Qt font a dialog's template names. Internal to platform/ui.

#include <QFont>

#include <string_view>

// "Helv" and other faces the machine does not have become a sans-serif of Arial's widths
// (StandInFace), or fontconfig's sans-serif where the machine has none of those.
QFont DialogFont(std::string_view face, int16_t pointSize);
