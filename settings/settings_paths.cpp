#include <filesystem>
#include <string_view>

#include "platform/core/help_file.h"
#include "platform/core/system_services.h"
#include "settings/settings_file.h"

namespace {

constexpr std::string_view IniFileName = "MERDX21.INI";

std::string DirectoryPart(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A directory given without its trailing slash; an unknown (empty) one gives no path at all,
// so that nothing is ever read or written in the working directory by accident.
std::string InDirectory(const std::string& directory, std::string_view name)
{
    if (directory.empty())
        return {};
    std::string path = directory;
    if (path.back() != '/')
        path += '/';
    return path.append(name);
}

}

SettingsPaths BuildFilePaths(int16_t privateMode, const PathSource& paths)
{
    std::string programDirectory = DirectoryPart(paths.ExecutablePath());
    SettingsPaths result;
    result.IniPath = privateMode == 1 ? InDirectory(programDirectory, IniFileName)
                                      : InDirectory(paths.ConfigDirectory(), IniFileName);
    result.HelpPath = InDirectory(programDirectory, HelpFileName);
    return result;
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool SupportFilesPresent(const SettingsPaths& paths) { return FileExists(paths.HelpPath); }
