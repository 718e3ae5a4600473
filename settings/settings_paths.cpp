#include <filesystem>

#include "platform/core/system_services.h"
#include "settings/settings_file.h"

namespace {

constexpr const char* IniFileName = "MERDX21.INI";
constexpr const char* HelpFileName = "MERDX21.HLP";

std::string DirectoryPart(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A directory given without its trailing slash; an unknown (empty) one gives no path at all,
// so that nothing is ever read or written in the working directory by accident.
std::string InDirectory(const std::string& directory, const char* name)
{
    if (directory.empty())
        return {};
    if (directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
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
