#pragma once
// The values the whole program shares for the run: the mode it was started in, the settings
// record and where the settings and help files are.
//
//   PrivateMode == 1 after "meridex /P"; FilePaths.IniPath then lies beside the executable.

#include <cstdint>

#include "engine/settings_record.h"
#include "settings/settings_file.h"

// 0 normal mode (settings in the configuration directory), 1 private mode (beside the program).
extern int16_t PrivateMode;

// Every user choice; read at start-up, changed by the commands, written back by them.
extern SettingsRecord Settings;

// Set by the main window's set-up from PrivateMode and the path service.
extern SettingsPaths FilePaths;
