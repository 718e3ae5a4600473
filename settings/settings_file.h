#pragma once
// MERDX21.INI: where it lives, and reading and writing the settings record.
// Section "Meridex 2.1x", 37 keys in a fixed order (LocalZone .. Custom6).
// Reading never fails: a missing file, section or key gives that key's default.

#include <cstdint>
#include <string>

#include "engine/settings_record.h"
#include "engine/time_texts.h"
#include "platform/core/profile_file.h"

class PathSource;

struct SettingsPaths {
    std::string IniPath;  // the settings file
    std::string HelpPath; // MERDX21.HLP beside the executable
};

// Normal mode (0): ConfigDirectory() + "/MERDX21.INI"; private mode (1): beside the
// executable. The help file is beside the executable in both modes. Paths are never cut.
// A folder the path service does not know (no configuration directory, no executable path)
// leaves its path empty, never a bare name that would land in the working directory.
SettingsPaths BuildFilePaths(int16_t privateMode, const PathSource& paths);

// True when a regular file exists at the path (a directory does not count).
bool FileExists(const std::string& path);

// The support-file check: FileExists(HelpPath).
bool SupportFilesPresent(const SettingsPaths& paths);

// The first-start values of the 37 keys: rows 1..6 show locations 1..6, the local zone as
// given (by default GMT, no half hour, no summer time). ExactZones is off, as a file without
// the key reads.
SettingsRecord DefaultSettings(const LocalZoneFields& localZone = {});

// The record a new settings file holds: DefaultSettings with Exact Time Zones on, so that a
// first start shows every row by the time-zone database, and the clock (12 or 24 hours) the
// user's locale uses. The local zone fields stay for when the user turns the mode off.
//   FirstStartSettings().ExactZones == 1, FirstStartSettings().Zone[1] == 1
//   FirstStartSettings({}, 24).TimeFormat == 24
SettingsRecord FirstStartSettings(const LocalZoneFields& localZone = {}, int16_t timeFormat = TwelveHourFormat);

// Writes a new file's values, the 37 keys and then ExactZones=1, in one atomic save; returns
// false when the file could not be written.
bool WriteDefaultSettings(const std::string& iniPath, const LocalZoneFields& localZone = {}, int16_t timeFormat = TwelveHourFormat);

// Reads the 37 keys, ExactZones, the window's position and Place1..Place6 in one pass over
// the file; keys that are missing take the reader's defaults (Zone1..Zone6 then 0, ExactZones
// 0, the position NoWindowPosition, no database place). A Place key is taken only for a row
// whose Zone is 0: an earlier version that set the row to a built-in place left the key
// behind, and the built-in place is the later choice.
SettingsRecord ReadSettings(const std::string& iniPath);

// ReadSettings, telling also whether the file was there and why it could not be read.
// An empty path is Missing.
//   ReadSettingsFile("/home/ann/.config/MERDX21.INI").Status   // Loaded, Missing or Unreadable
// A row's Place key that could not be taken: what was wrong, and the value as the file has it.
// That row is then empty; the rest of the file is read as always.
struct PlaceKeyProblem {
    PlaceProblem Problem = PlaceProblem::None;
    std::string Value;
    bool operator==(const PlaceKeyProblem&) const = default;
};

struct SettingsReading {
    SettingsRecord Settings;
    ProfileLoadStatus Status = ProfileLoadStatus::Missing;
    ProfileProblem Problem = ProfileProblem::None; // why, when Unreadable
    DisplayFieldArray<PlaceKeyProblem> PlaceProblems;
};
SettingsReading ReadSettingsFile(const std::string& iniPath);

// Why a settings file that exists cannot be read, as a sentence after its name: the words the
// program's start notice and meridex-texts both use.
//   UnreadableSettingsReason(ProfileProblem::Directory) == "is a directory, not a file."
//   UnreadableSettingsReason(ProfileProblem::TooLarge) == "is too large to read (over 256 KiB)."
std::string UnreadableSettingsReason(ProfileProblem problem);

// Writes the 37 keys from the record in one atomic save, keeping every other section,
// key and line of the file; returns false when the file could not be written, and also when
// it exists but could not be read (it is never replaced then) or the path is empty.
// ExactZones is not among them: the file keeps the value it has. A row on a database place
// writes its Place key; a row without one empties a Place key the file already has and adds
// none, so a file that never held such a place keeps exactly the 37 keys.
// A custom name or Place value that the record holds only as a read took it is left as the
// file has it, byte for byte (stored_values.h): a hand-edited name longer than the record's 39
// characters while the record holds its start, a place this computer lacks, or a value it
// cannot read, while the row keeps its Zone and place. The user's own change of the row
// replaces it.
//   Custom1=Москва — Красная площадь, Кремль   (60 bytes; read as its first 38)
//   WriteSettings(ReadSettings(path), path)    // the line is as it was
bool WriteSettings(const SettingsRecord& settings, const std::string& iniPath);

// Saves ExactZones alone ("ExactZones=1"), atomically, keeping everything else of the file.
// Returns false when the file could not be written, and also when there is no file yet:
// a file holding only this key would read back with every row empty.
//   WriteExactZonesSetting(1, iniPath);   // ReadSettings(iniPath).ExactZones == 1
bool WriteExactZonesSetting(int16_t exactZones, const std::string& iniPath);

// Saves the main window's position alone ("WindowLeft=41", "WindowTop=320"), atomically,
// keeping everything else of the file; an older version of the program reads past these keys
// and keeps them when it saves. Returns false when the file could not be written, and also
// when there is no readable file yet (a file holding only these keys would read back empty).
//   WriteWindowPosition(41, 320, iniPath);   // ReadSettings(iniPath).WindowLeft == 41
bool WriteWindowPosition(int16_t left, int16_t top, const std::string& iniPath);
