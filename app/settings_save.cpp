#include "app/settings_save.h"

#include <vector>

#include "dialogs/message_dialog.h"
#include "engine/text_characters.h"
#include "engine/text_language.h"
#include "resources/dialog_templates_message.h"
#include "settings/settings_file.h"

std::array<std::string, 2> SplitPathForNotice(std::string_view path, std::size_t width)
{
    if (CharacterCount(path) <= width)
        return {std::string(path), std::string()};
    // A '/' is never inside a UTF-8 character, and the line before it is cut between two
    // characters, so that each line shows its characters and not their bytes.
    const std::string_view fits = FirstCharacters(path, width);
    const std::size_t slash = fits.rfind('/');
    const std::size_t cut = (slash == std::string_view::npos || slash == 0) ? fits.size() : slash + 1;
    std::string_view rest = path.substr(cut);
    std::string second = CharacterCount(rest) <= width ? std::string(rest) : "..." + std::string(LastCharacters(rest, width - 3));
    return {std::string(path.substr(0, cut)), second};
}

std::string NoticeLineOf(std::string_view text, std::size_t width)
{
    constexpr std::string_view ellipsis = "...";
    std::string line = ColumnCount(text) <= width
        ? std::string(text)
        : std::string(FirstColumns(text, width - ellipsis.size())) + std::string(ellipsis);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return line;
}

std::array<std::string, 5> UnsavedSettingsLines(std::string_view path)
{
    const std::array<std::string, 2> where = SplitPathForNotice(path);
    // TRANSLATORS: a notice is five lines of a box about 46 characters wide; the first is its title. Lines from two to five may continue one sentence, and a path may stand between them.
    return {MarkedText("Meridex Settings Not Saved"), MarkedText("Your settings could not be written to"), where[0], where[1],
            MarkedText("Changes made now may not be kept.")};
}

std::array<std::string, 5> UnsavedPositionLines(std::string_view path)
{
    const std::array<std::string, 2> where = SplitPathForNotice(path);
    return {MarkedText("Meridex Window Position Not Saved"), MarkedText("The window's place was not saved to"), where[0],
            where[1], MarkedText("Next time it opens at its old place.")};
}

std::array<std::string, 5> UnreadableSettingsLines(std::string_view path, ProfileProblem problem)
{
    // A path of one line gets a lead-in above it, so that no blank line splits the sentence.
    std::array<std::string, 2> where = SplitPathForNotice(path);
    if (where[1].empty())
        // TRANSLATORS: the line above a path; the line below the path says what is wrong with it ("cannot be read: no permission.").
        where = {std::string(TextInLanguage("The settings file")), where[0]};
    return {MarkedText("Meridex Settings Not Read"), where[0], where[1], UnreadableSettingsReason(problem),
            MarkedText("At-start values used, file left alone.")};
}

std::array<std::string, 5> NoSettingsFolderLines(int16_t privateMode)
{
    return {MarkedText("Meridex Settings Folder Not Found"), MarkedText("No configuration folder can be found"),
            privateMode == 1 ? MarkedText("(the program's folder is unknown).") : MarkedText("(no XDG_CONFIG_HOME, no HOME)."),
            MarkedText("Meridex runs on at-start values;"), MarkedText("changes will not be saved.")};
}

std::array<std::string, 5> PlaceProblemLines(const std::vector<int>& rows, PlaceProblem problem, std::string_view value)
{
    const bool one = rows.size() == 1;
    std::string which;
    std::string_view reason;
    if (one) {
        which = FormatInLanguage("Row {0}'s place in the settings file", {std::to_string(rows.front())});
        reason = problem == PlaceProblem::UnknownZone ? MarkedText("names a time zone this computer lacks:")
            : problem == PlaceProblem::NoPlaceName    ? MarkedText("names no place after its time zone:")
                                                      : MarkedText("is no time-zone name and place name:");
    } else {
        // "Rows 2 and 5: places not shown.", closer set where that does not fit.
        auto joined = [&rows](std::size_t count, std::string_view between) {
            std::string text;
            for (std::size_t i = 0; i < count; ++i)
                text += std::string(i == 0 ? "" : between) + std::to_string(rows[i]);
            return text;
        };
        which = FormatInLanguage("Rows {0} and {1}: places not shown.",
            {joined(rows.size() - 1, ", "), std::to_string(rows.back())});
        if (ColumnCount(which) > NoticeLineWidth)
            which = FormatInLanguage("Rows {0}: places not shown.", {joined(rows.size(), ",")});
        reason = problem == PlaceProblem::UnknownZone ? MarkedText("The first names a zone missing here:")
            : problem == PlaceProblem::NoPlaceName    ? MarkedText("The first has no place after its zone:")
                                                      : MarkedText("The first is no zone and place name:");
    }
    const std::string shown = NoticeLineOf(value);
    // The value stays in the file; a place whose zone is missing keeps its name on the row.
    std::string_view kept = one ? (problem == PlaceProblem::UnknownZone ? MarkedText("Kept; the row shows it without a time.")
                                                                        : MarkedText("Kept in the file; the row is empty."))
                                : MarkedText("Kept in the file; no time is shown.");
    return {MarkedText("Meridex Settings"), which, std::string(reason), shown, std::string(kept)};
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
