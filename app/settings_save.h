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
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings_record.h"
#include "platform/core/profile_file.h"

class TWindow;

// The width of a notice line the message dialog shows whole, in columns (a UTF-8 text's
// characters, a Chinese or Japanese one taking two; not its bytes).
constexpr std::size_t NoticeLineWidth = 38;

// A path on two notice lines, broken after a '/' where it does not fit on one; a second line
// still too long keeps the path's end behind "...". Widths are in characters, and neither cut
// falls inside a character of a UTF-8 path ("é" stays whole on one line):
//   "/home/ann/.config/MERDX21.INI"                    -> {"/home/ann/.config/MERDX21.INI", ""}
//   "/home/ann/some/rather/long/folder/names/MERDX21.INI"
//                         -> {"/home/ann/some/rather/long/folder/", "names/MERDX21.INI"}
std::array<std::string, 2> SplitPathForNotice(std::string_view path, std::size_t width = NoticeLineWidth);

// A text on one notice line of `width` characters [4:80]: whole when it fits, else its start and
// "...", never cut inside a UTF-8 character; control characters show as blanks. A notice line
// is centred, and a line cut at its end without a mark would look whole.
//   NoticeLineOf("Mars/Olympus Base, Mars") == "Mars/Olympus Base, Mars"
//   NoticeLineOf(std::string(10'000, 'x')) == std::string(35, 'x') + "..."
std::string NoticeLineOf(std::string_view text, std::size_t width = NoticeLineWidth);

// The five lines of the notice for the file at `path`.
std::array<std::string, 5> UnsavedSettingsLines(std::string_view path);

// The five lines of the notice, at closing, that the window's place could not be added to the
// file at `path`.
//   UnsavedPositionLines("/home/ann/.config/MERDX21.INI")
//   -> {"Meridex Window Position Not Saved", "The window's place was not saved to",
//       "/home/ann/.config/MERDX21.INI", "", "Next time it opens at its old place."}
std::array<std::string, 5> UnsavedPositionLines(std::string_view path);

// Whether a failed save is told to the user (once a run) or, where no notice can be shown,
// only lost.
enum class SaveFailureNotice : uint8_t {
    Shown,
    Quiet,
};

// The five lines of the start notice for a settings file that exists but cannot be read:
// which file, why, and that the program runs on the at-start values and leaves it alone.
//   UnreadableSettingsLines("/home/ann/.config/MERDX21.INI", ProfileProblem::Directory)
//   -> {"Meridex Settings Not Read", "The settings file", "/home/ann/.config/MERDX21.INI",
//       "is a directory, not a file.", "At-start values used, file left alone."}
// A path too long for one line takes the second and third lines instead.
std::array<std::string, 5> UnreadableSettingsLines(std::string_view path, ProfileProblem problem);

// The five lines of the start notice when no folder for the settings file is known (normal
// mode: no XDG_CONFIG_HOME, no HOME, no password entry; private mode: no program path).
std::array<std::string, 5> NoSettingsFolderLines(int16_t privateMode);

// The five lines of the start notice for rows whose Place key cannot be shown: which rows (1..6,
// at least one), what is wrong with the first of them, and its value as the file has it.
//   PlaceProblemLines({3}, PlaceProblem::UnknownZone, "Mars/Olympus Base, Mars")
//   -> {"Meridex Settings", "Row 3's place in the settings file", "names a time zone this computer lacks:",
//       "Mars/Olympus Base, Mars", "Kept; the row shows it without a time."}
// The value is kept in the file whatever its problem; a value too long for its line ends in "...".
std::array<std::string, 5> PlaceProblemLines(const std::vector<int>& rows, PlaceProblem problem, std::string_view value);

class SettingsSaver {
public:
    // WriteSettings; false, with the notice when it is the run's first failure, when it failed.
    bool Save(TWindow* owner, const SettingsRecord& settings, const std::string& iniPath);

    // WriteDefaultSettings, told the same way.
    bool SaveDefaults(TWindow* owner, const std::string& iniPath, const LocalZoneFields& localZone, int16_t timeFormat);

    // WriteExactZonesSetting, told the same way.
    bool SaveExactZones(TWindow* owner, int16_t exactZones, const std::string& iniPath);

    // WriteWindowPosition, told with the position's own notice unless `notice` is Quiet.
    bool SaveWindowPosition(TWindow* owner, int16_t left, int16_t top, const std::string& iniPath,
                            SaveFailureNotice notice);

    // The user has been told at start that nothing can be saved this run: later failures
    // of the run stay quiet.
    void ToldAtStart() { Told = true; }

    bool FailureTold() const { return Told; }

private:
    void Tell(TWindow* owner, const std::array<std::string, 5>& lines);

    bool Told = false;
};
