#include "platform/core/instance_lock.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// The key is 16 hex digits; the longest name placed in the folder is the key's socket.
constexpr std::size_t InstanceKeyDigits = 16;
constexpr std::size_t LongestEntryName = InstanceKeyDigits + std::string_view(".socket").size();

// A local socket's whole path, with its terminating NUL, must fit sockaddr_un's sun_path
// (108 bytes): a socket deeper than that cannot be made, and later starts would find a lock
// but no one to answer.
bool EntriesFit(const std::string& folder)
{
    return folder.size() + 1 + LongestEntryName < sizeof(sockaddr_un {}.sun_path);
}

uint64_t Fnv1a(std::string_view text)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::optional<std::string> RealPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved))
        return std::nullopt;
    return std::string(resolved);
}

// A folder only this user can reach: a real directory (not a link), ours, no group or other bits.
bool IsPrivateFolder(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

}

std::string CanonicalSettingsPath(std::string_view settingsPath)
{
    std::string path(settingsPath);
    // Walk up to the deepest part of the path that exists; resolve it and keep the rest.
    std::string rest;
    for (std::string head = path; !head.empty();) {
        if (std::optional<std::string> real = RealPath(head))
            return (*real == "/" ? std::string() : *real) + rest;
        const std::size_t slash = head.rfind('/');
        if (slash == std::string::npos)
            break;
        rest = head.substr(slash) + rest;
        head = head.substr(0, slash);
        if (head.empty())
            return rest;
    }
    return path;
}

std::string InstanceKey(std::string_view settingsPath)
{
    char digits[InstanceKeyDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(Fnv1a(CanonicalSettingsPath(settingsPath))));
    return digits;
}

std::optional<std::string> PrivateRuntimeFolder(std::string_view runtimeFolder, std::string_view temporaryFolder)
{
    std::string folder;
    if (!runtimeFolder.empty() && runtimeFolder.front() == '/')
        folder = std::string(runtimeFolder) + "/meridex";
    if ((folder.empty() || !EntriesFit(folder)) && !temporaryFolder.empty())
        folder = std::string(temporaryFolder) + "/meridex-" + std::to_string(geteuid());
    if (folder.empty() || !EntriesFit(folder))
        return std::nullopt;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!IsPrivateFolder(folder))
        return std::nullopt;
    return folder;
}

InstanceLock InstanceLock::Take(const std::string& lockPath)
{
    InstanceLock lock;
    const int descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        lock.Failure = errno;
        return lock;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        lock.Busy = errno == EWOULDBLOCK;
        lock.Failure = lock.Busy ? 0 : errno;
        close(descriptor);
        return lock;
    }
    lock.Descriptor = descriptor;
    return lock;
}

InstanceLock::~InstanceLock()
{
    if (Descriptor >= 0)
        close(Descriptor);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, -1)), Busy(std::exchange(other.Busy, false)),
      Failure(std::exchange(other.Failure, 0))
{
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept
{
    if (this != &other) {
        if (Descriptor >= 0)
            close(Descriptor);
        Descriptor = std::exchange(other.Descriptor, -1);
        Busy = std::exchange(other.Busy, false);
        Failure = std::exchange(other.Failure, 0);
    }
    return *this;
}
