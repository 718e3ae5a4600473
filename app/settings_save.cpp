#include "app/settings_save.h"

#include <vector>

#include "dialogs/message_dialog.h"
#include "settings/settings_file.h"

std::array<std::string, 2> SplitPathForNotice(std::string_view path, std::size_t width)
{
    if (path.size() <= width)
        return {std::string(path), std::string()};
    std::size_t cut = path.rfind('/', width - 1);
    cut = (cut == std::string_view::npos || cut == 0) ? width : cut + 1;
    std::string_view rest = path.substr(cut);
    std::string second = rest.size() <= width ? std::string(rest)
                                              : "..." + std::string(rest.substr(rest.size() - (width - 3)));
    return {std::string(path.substr(0, cut)), second};
}

std::array<std::string, 5> UnsavedSettingsLines(std::string_view path)
{
    const std::array<std::string, 2> where = SplitPathForNotice(path);
    return {"Meridex Settings Not Saved", "Your settings could not be written to", where[0], where[1],
            "Changes made now may not be kept."};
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

bool SettingsSaver::Save(TWindow* owner, const SettingsRecord& settings, const std::string& iniPath)
{
    if (WriteSettings(settings, iniPath))
        return true;
    Tell(owner, iniPath);
    return false;
}

bool SettingsSaver::SaveDefaults(TWindow* owner, const std::string& iniPath, const LocalZoneFields& localZone)
{
    if (WriteDefaultSettings(iniPath, localZone))
        return true;
    Tell(owner, iniPath);
    return false;
}

bool SettingsSaver::SaveExactZones(TWindow* owner, int16_t exactZones, const std::string& iniPath)
{
    if (WriteExactZonesSetting(exactZones, iniPath))
        return true;
    Tell(owner, iniPath);
    return false;
}

void SettingsSaver::Tell(TWindow* owner, const std::string& iniPath)
{
    if (Told)
        return;
    Told = true;
    const std::array<std::string, 5> lines = UnsavedSettingsLines(iniPath);
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    ShowMessageDialog(owner, "DIALOG_MESSAGE_EX", views);
}
