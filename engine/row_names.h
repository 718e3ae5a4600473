#pragma once
// The name a row shows: its custom name when that is enabled, else its location's name.
//
//   Zone[3] = 139, EnableCustom[3] = 0            ->  RowName(settings, 3) == "Tokyo, Japan"
//   Zone[3] = 139, EnableCustom[3] = 1, Custom[3] = "Office"  ->  "Office"

#include <string>
#include <string_view>

#include "engine/settings_record.h"

// Any EnableCustom value other than 0 shows the custom name, each control character in it
// (0x00-0x1F, 0x7F) as a blank, so the window and meridex-texts show the same name; a row on a
// place of the time-zone database shows that place's name; a Zone outside [0:180] names nothing ("").
//   Custom[3] = "New\tYork"  ->  RowName(settings, 3) == "New York"
//   Zone[2] = 0, Place[2] = {"Asia/Kolkata", "Mumbai, India"}  ->  RowName(settings, 2) == "Mumbai, India"
CustomName RowName(const SettingsRecord& settings, int field);

// The text with every control character (0x00-0x1F, 0x7F) as a blank: no font draws them the
// same way, and a line of meridex-texts must stay one line.
//   WithControlsBlank("New\tYork") == "New York"
std::string WithControlsBlank(std::string_view text);
