#include "platform/core/internal/atomic_replace.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name of a save's temporary file for `name`: ".MERDX21.INI.<pid>.<attempt>.tmp".
std::string TemporaryName(const std::string& name, pid_t pid, int attempt)
{
    return "." + name + "." + std::to_string(pid) + "." + std::to_string(attempt) + ".tmp";
}

// The pid in a temporary file name of `name`, or 0 when `entry` is no such name.
pid_t TemporaryOwner(std::string_view entry, const std::string& name)
{
    const std::string prefix = "." + name + ".";
    constexpr std::string_view Suffix = ".tmp";
    if (!entry.starts_with(prefix) || !entry.ends_with(Suffix) || entry.size() <= prefix.size() + Suffix.size())
        return 0;
    std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - Suffix.size());
    std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == middle.size())
        return 0;
    auto allDigits = [](std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; };
    std::string_view pid = middle.substr(0, dot);
    if (!allDigits(pid) || !allDigits(middle.substr(dot + 1)) || pid.size() > 9)
        return 0;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// A save that takes longer than this is not running any more, whoever holds the pid now.
constexpr time_t StaleTemporarySeconds = 10 * 60;

// Removes what saves that died half way (killed, crashed, power lost) left beside the target:
// temporary files of this target whose process is gone, or that nobody has touched for ten
// minutes. Another running copy's save in progress is left alone. Best effort: what cannot be
// removed stays.
void RemoveStaleTemporaries(const ProfilePlace& place)
{
    int listingDescriptor = ::dup(place.Folder.Get());
    if (listingDescriptor < 0)
        return;
    DIR* listing = ::fdopendir(listingDescriptor);
    if (!listing) {
        ::close(listingDescriptor);
        return;
    }
    // The copy shares the folder's read position with earlier listings.
    ::rewinddir(listing);
    const pid_t self = ::getpid();
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t owner = TemporaryOwner(entry->d_name, place.Name);
        if (owner <= 0 || owner == self)
            continue;
        struct stat status {};
        if (::fstatat(place.Folder.Get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        // EPERM means the process exists under another user: still running.
        const bool ownerGone = ::kill(owner, 0) != 0 && errno == ESRCH;
        const bool untouched = now - status.st_mtime > StaleTemporarySeconds;
        if (ownerGone || untouched)
            ::unlinkat(place.Folder.Get(), entry->d_name, 0);
    }
    ::closedir(listing);
}

// Creates a new, empty temporary file beside the target. Created with 0666 so the
// user's umask applies, as it would to any new file.
int CreateTemporary(const ProfilePlace& place, std::string& temporaryName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = TemporaryName(place.Name, ::getpid(), attempt);
        int descriptor = ::openat(place.Folder.Get(), temporaryName.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// The temporary takes the replaced file's owner and group where the system lets it (as root;
// an ordinary user can at most give it a group of their own), then its mode.
bool TakeOwnerAndMode(int descriptor, const struct stat& existing)
{
    struct stat created {};
    if (::fstat(descriptor, &created) != 0)
        return false;
    if ((created.st_uid != existing.st_uid || created.st_gid != existing.st_gid)
        && ::fchown(descriptor, existing.st_uid, existing.st_gid) != 0 && created.st_gid != existing.st_gid) {
        [[maybe_unused]] int groupOnly = ::fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid);
    }
    return ::fchmod(descriptor, existing.st_mode & 07777) == 0;
}

}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplaceAtomically(const ProfilePlace& place, const std::function<bool(int descriptor)>& write)
{
    const int folder = place.Folder.Get();
    struct stat existing {};
    const bool exists = ::fstatat(folder, place.Name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    // A link put in the file's place since it was found is not replaced: whoever put it there
    // may mean it to be followed.
    if (exists && S_ISLNK(existing.st_mode))
        return false;
    // A file the user has marked read-only stays as it is, as a write in place would: the
    // rename would otherwise replace it, since that needs only the folder to be writable.
    if (exists && ::faccessat(folder, place.Name.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    RemoveStaleTemporaries(place);
    std::string temporaryName;
    FileDescriptor descriptor(CreateTemporary(place, temporaryName));
    if (!descriptor.Valid())
        return false;
    bool written = (!exists || TakeOwnerAndMode(descriptor.Get(), existing)) && write(descriptor.Get())
        && ::fsync(descriptor.Get()) == 0;
    bool closed = descriptor.Close();
    if (!written || !closed || ::renameat(folder, temporaryName.c_str(), folder, place.Name.c_str()) != 0) {
        ::unlinkat(folder, temporaryName.c_str(), 0);
        return false;
    }
    // Makes the rename itself durable; a failure here no longer risks the file's content.
    ::fsync(folder);
    return true;
}
