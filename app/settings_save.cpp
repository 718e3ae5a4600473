#include "app/settings_save.h"

#include <vector>

#include "dialogs/message_dialog.h"
#include "platform/core/windows_text.h"
#include "resources/dialog_templates_message.h"
#include "settings/settings_file.h"

std::array<std::string, 2> SplitPathForNotice(std::string_view path, std::size_t width)
{
    if (path.size() <= width)
        return {std::string(path), std::string()};
    // A '/' is never inside a UTF-8 sequence; a cut at the width may be, and is moved back to
    // the character's start, so that each line shows its characters and not their bytes.
    const std::size_t slash = path.rfind('/', width - 1);
    const std::size_t cut = (slash == std::string_view::npos || slash == 0) ? CutWindowsText(path, width).size()
                                                                            : slash + 1;
    std::string_view rest = path.substr(cut);
    std::string second = rest.size() <= width ? std::string(rest) : "..." + std::string(WindowsTextEnd(rest, width - 3));
    return {std::string(path.substr(0, cut)), second};
}

std::string NoticeLineOf(std::string_view text, std::size_t width)
{
    constexpr std::string_view ellipsis = "...";
    std::string line = text.size() <= width ? std::string(text)
                                            : std::string(CutWindowsText(text, width - ellipsis.size())) + std::string(ellipsis);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return line;
}

std::array<std::string, 5> UnsavedSettingsLines(std::string_view path)
{
    const std::array<std::string, 2> where = SplitPathForNotice(path);
    return {"Meridex Settings Not Saved", "Your settings could not be written to", where[0], where[1],
            "Changes made now may not be kept."};
}

std::array<std::string, 5> UnsavedPositionLines(std::string_view path)
{
    const std::array<std::string, 2> where = SplitPathForNotice(path);
    return {"Meridex Window Position Not Saved", "The window's place was not saved to", where[0], where[1],
            "Next time it opens at its old place."};
}

std::array<std::string, 5> UnreadableSettingsLines(std::string_view path, ProfileProblem problem)
{
    // A path of one line gets a lead-in above it, so that no blank line splits the sentence.
    std::array<std::string, 2> where = SplitPathForNotice(path);
    if (where[1].empty())
        where = {"The settings file", where[0]};
    return {"Meridex Settings Not Read", where[0], where[1], UnreadableSettingsReason(problem),
            "At-start values used, file left alone."};
}

std::array<std::string, 5> NoSettingsFolderLines(int16_t privateMode)
{
    return {"Meridex Settings Folder Not Found", "No configuration folder can be found",
            privateMode == 1 ? "(the program's folder is unknown)." : "(no XDG_CONFIG_HOME, no HOME).",
            "Meridex runs on at-start values;", "changes will not be saved."};
}

std::array<std::string, 5> PlaceProblemLines(const std::vector<int>& rows, PlaceProblem problem, std::string_view value)
{
    const bool one = rows.size() == 1;
    std::string which;
    std::string_view reason;
    if (one) {
        which = "Row " + std::to_string(rows.front()) + "'s place in the settings file";
        reason = problem == PlaceProblem::UnknownZone ? "names a time zone this computer lacks:"
            : problem == PlaceProblem::NoPlaceName    ? "names no place after its time zone:"
                                                      : "is no time-zone name and place name:";
    } else {
        // "Rows 2 and 5: places not shown.", closer set where that does not fit.
        auto listed = [&rows](std::string_view between, std::string_view last) {
            std::string text = "Rows ";
            for (std::size_t i = 0; i < rows.size(); ++i)
                text += std::string(i == 0 ? "" : i + 1 == rows.size() ? last : between) + std::to_string(rows[i]);
            return text + ": places not shown.";
        };
        which = listed(", ", " and ");
        if (which.size() > NoticeLineWidth)
            which = listed(",", ",");
        reason = problem == PlaceProblem::UnknownZone ? "The first names a zone missing here:"
            : problem == PlaceProblem::NoPlaceName    ? "The first has no place after its zone:"
                                                      : "The first is no zone and place name:";
    }
    const std::string shown = NoticeLineOf(value);
    // The value stays in the file; a place whose zone is missing keeps its name on the row.
    std::string_view kept = one ? (problem == PlaceProblem::UnknownZone ? "Kept; the row shows it without a time."
                                                                        : "Kept in the file; the row is empty.")
                                : "Kept in the file; no time is shown.";
    return {"Meridex Settings", which, std::string(reason), shown, std::string(kept)};
}

bool SettingsSaver::Save(TWindow* owner, const SettingsRecord& settings, const std::string& iniPath)
{
    if (WriteSettings(settings, iniPath))
        return true;
    Tell(owner, UnsavedSettingsLines(iniPath));
    return false;
}

bool SettingsSaver::SaveDefaults(TWindow* owner, const std::string& iniPath, const LocalZoneFields& localZone,
                                 int16_t timeFormat)
{
    if (WriteDefaultSettings(iniPath, localZone, timeFormat))
        return true;
    Tell(owner, UnsavedSettingsLines(iniPath));
    return false;
}

bool SettingsSaver::SaveExactZones(TWindow* owner, int16_t exactZones, const std::string& iniPath)
{
    if (WriteExactZonesSetting(exactZones, iniPath))
        return true;
    Tell(owner, UnsavedSettingsLines(iniPath));
    return false;
}

bool SettingsSaver::SaveWindowPosition(TWindow* owner, int16_t left, int16_t top, const std::string& iniPath,
                                       SaveFailureNotice notice)
{
    if (WriteWindowPosition(left, top, iniPath))
        return true;
    if (notice == SaveFailureNotice::Shown)
        Tell(owner, UnsavedPositionLines(iniPath));
    return false;
}

void SettingsSaver::Tell(TWindow* owner, const std::array<std::string, 5>& lines)
{
    if (Told)
        return;
    Told = true;
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    ShowMessageDialog(owner, MessageDialogTemplate, views);
}
