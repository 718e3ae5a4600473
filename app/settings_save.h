#pragma once
// Saving the settings file, and telling the user when it cannot be written. A failed save
// would otherwise lose the user's changes without a word: the first failure of a run shows a
// notice naming the file; later failures of the same run stay quiet, and the program goes on
// with the settings it holds.
//
//   SettingsSaver saver;
//   saver.Save(window, Settings, "/read-only/MERDX21.INI");  // false; the notice is shown once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "settings/settings_record.h"

class TWindow;

// The width of a notice line the message dialog shows whole, in characters.
constexpr std::size_t NoticeLineWidth = 38;

// A path on two notice lines, broken after a '/' where it does not fit on one; a second line
// still too long keeps the path's end behind "...":
//   "/home/ann/.config/MERDX21.INI"                    -> {"/home/ann/.config/MERDX21.INI", ""}
//   "/home/ann/some/rather/long/folder/names/MERDX21.INI"
//                         -> {"/home/ann/some/rather/long/folder/", "names/MERDX21.INI"}
std::array<std::string, 2> SplitPathForNotice(std::string_view path, std::size_t width = NoticeLineWidth);

// The five lines of the notice for the file at `path`.
std::array<std::string, 5> UnsavedSettingsLines(std::string_view path);

class SettingsSaver {
public:
    // WriteSettings; false, with the notice when it is the run's first failure, when it failed.
    bool Save(TWindow* owner, const SettingsRecord& settings, const std::string& iniPath);

    // WriteDefaultSettings, told the same way.
    bool SaveDefaults(TWindow* owner, const std::string& iniPath, const LocalZoneFields& localZone = {});

    // WriteExactZonesSetting, told the same way.
    bool SaveExactZones(TWindow* owner, int16_t exactZones, const std::string& iniPath);

    bool FailureTold() const { return Told; }

private:
    void Tell(TWindow* owner, const std::string& iniPath);

    bool Told = false;
};
