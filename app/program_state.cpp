/*
 * Defines the shared globals; FilePaths is filled during window set-up.
 */
#include "app/program_state.h"

int16_t PrivateMode = 0;
SettingsRecord Settings;
SettingsPaths FilePaths;
