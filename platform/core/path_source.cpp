/*
 * Finds the running program through /proc and the user's configuration directory through the
 * environment, and creates directories with their missing parents. HomeDirectory is the fallback
 * for ConfigDirectory. Both lookups report failure as an empty string.
 */
#include "platform/core/path_source.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string WithoutTrailingSlashes(std::string path)
{
    // The size check keeps the root: "/a//" becomes "/a", but "//" becomes "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string HomeDirectory()
{
    // A relative HOME would put the settings wherever the program was started: it counts as none.
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when no entry matches, leaving found null.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

bool IsDirectory(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}

std::string SystemPathSource::ExecutablePath() const
{
    // readlink does not say how long the target is, so grow until it fits.
    for (std::size_t size = 256; size <= (1u << 20); size *= 2) {
        std::string buffer(size, '\0');
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        // readlink cuts a long target silently, so a full buffer counts as cut: a 256-byte target
        // is read again with 512.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
    }
    return {};
}

std::string SystemPathSource::ConfigDirectory() const
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && configHome[0] == '/')
        return WithoutTrailingSlashes(configHome);
    std::string home = HomeDirectory();
    if (home.empty())
        return {};
    home = WithoutTrailingSlashes(home);
    // A home of "/" would otherwise give "//.config".
    return (home == "/" ? std::string() : home) + "/.config";
}

bool CreateDirectories(const std::string& givenPath)
{
    std::string path = WithoutTrailingSlashes(givenPath);
    if (path.empty())
        return false;
    if (IsDirectory(path))
        return true;
    std::size_t slash = path.find_last_of('/');
    // For "/a/b" the parent "/a" is made first; a slash at 0 ends the recursion.
    if (slash != std::string::npos && slash > 0 && !CreateDirectories(path.substr(0, slash)))
        return false;
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    // Another process may have created it since the check above, but a plain file also gives
    // EEXIST.
    return errno == EEXIST && IsDirectory(path);
}
