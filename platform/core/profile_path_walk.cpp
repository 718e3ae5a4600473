#include "platform/core/internal/profile_path_walk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FileDescriptor::Close()
{
    if (Descriptor < 0)
        return true;
    int result = ::close(Descriptor);
    Descriptor = -1;
    return result == 0;
}

namespace {

std::string DirectoryOf(std::string_view path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    if (slash == 0)
        return "/";
    return std::string(path.substr(0, slash));
}

std::string NameOf(std::string_view path)
{
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

ProfileProblem ProblemOf(int error)
{
    return error == EACCES || error == EPERM ? ProfileProblem::NoPermission : ProfileProblem::ReadError;
}

// The target of the link `link` (opened with O_PATH | O_NOFOLLOW), read from that very link.
std::optional<std::string> LinkTarget(int link)
{
    std::string target(PATH_MAX, '\0');
    ssize_t length = ::readlinkat(link, "", target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// A link is followed when the user running the program made it, or root did: root's links
// (a home folder moved elsewhere, a system folder kept under another name) point where the
// machine's owner chose. Another user's link could point anywhere this user may write.
bool TrustedLinkOwner(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// The names of a path, in the order they are walked, kept as a stack: the next name is at
// the back. A link's target goes on top, so its names are walked before the rest of the path.
void PushNames(std::vector<std::string>& names, std::string_view path)
{
    std::vector<std::string> found;
    for (std::size_t position = 0; position <= path.size();) {
        std::size_t slash = path.find('/', position);
        if (slash == std::string_view::npos)
            slash = path.size();
        std::string_view name = path.substr(position, slash - position);
        if (!name.empty() && name != ".")
            found.emplace_back(name);
        position = slash + 1;
    }
    names.insert(names.end(), found.rbegin(), found.rend());
}

ProfilePathResolution Unreadable(ProfileProblem problem) { return {ProfileLoadStatus::Unreadable, problem, nullptr}; }

// A folder found by OpenFolder: opened, missing (nothing, or a file, where a folder of the path
// should be), or refused for a reason.
struct FolderWalk {
    FileDescriptor Folder;
    bool Missing = false;
    ProfileProblem Problem = ProfileProblem::None;
};

// Opens the folder `path` names, relative to the folder `from` (or to the working folder for
// AT_FDCWD) unless it is absolute. The path is walked one name at a time and the system
// follows no link on the way: each link met is followed here, when its owner is trusted and
// while `linksLeft` allows, so no folder of the path is reached through another user's link.
FolderWalk OpenFolder(int from, std::string_view path, int& linksLeft)
{
    constexpr int Walking = O_PATH | O_DIRECTORY | O_CLOEXEC;
    FolderWalk walk;
    FileDescriptor current(::openat(from, path.starts_with('/') ? "/" : ".", Walking));
    std::vector<std::string> names;
    PushNames(names, path);
    while (current.Valid() && !names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        FileDescriptor next(::openat(current.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!next.Valid() || ::fstat(next.Get(), &status) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                walk.Missing = true;
            else
                walk.Problem = ProblemOf(errno);
            return walk;
        }
        if (S_ISDIR(status.st_mode)) {
            current = std::move(next);
        } else if (S_ISLNK(status.st_mode)) {
            if (!TrustedLinkOwner(status.st_uid)) {
                walk.Problem = ProfileProblem::ForeignLink;
                return walk;
            }
            if (linksLeft-- == 0) {
                walk.Problem = ProfileProblem::TooManyLinks;
                return walk;
            }
            const std::optional<std::string> target = LinkTarget(next.Get());
            if (!target) {
                walk.Missing = true;
                return walk;
            }
            if (target->starts_with('/'))
                current = FileDescriptor(::open("/", Walking));
            PushNames(names, *target);
        } else {
            walk.Missing = true; // a file where a folder should be
            return walk;
        }
    }
    // The folder itself is opened for reading: a save lists it and flushes it.
    if (current.Valid())
        walk.Folder = FileDescriptor(::openat(current.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!walk.Folder.Valid())
        walk.Problem = ProblemOf(errno);
    return walk;
}

}

// Finds the file a path names: its folder is walked as OpenFolder does, and links in the
// file's place are followed under the same rules, sharing one count of links. Ends at a file
// (Loaded: some entry that is no link), at nothing (Missing), or at a reason not to go on
// (Unreadable).
ProfilePathResolution ResolveProfilePath(const std::string& path)
{
    int linksLeft = MaxProfileLinks;
    auto place = std::make_shared<ProfilePlace>();
    {
        FolderWalk walk = OpenFolder(AT_FDCWD, DirectoryOf(path), linksLeft);
        if (walk.Missing)
            return {ProfileLoadStatus::Missing, ProfileProblem::None, nullptr};
        if (walk.Problem != ProfileProblem::None)
            return Unreadable(walk.Problem);
        place->Folder = std::move(walk.Folder);
        place->Name = NameOf(path);
    }
    for (bool first = true;; first = false) {
        // The entry itself, never what it points to, so the link checked is the link read.
        FileDescriptor entry(::openat(place->Folder.Get(), place->Name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (!entry.Valid() || ::fstat(entry.Get(), &status) != 0) {
            if (errno == ENOENT)
                return first ? ProfilePathResolution {ProfileLoadStatus::Missing, ProfileProblem::None, place}
                             : Unreadable(ProfileProblem::DanglingLink);
            return Unreadable(ProblemOf(errno));
        }
        if (!S_ISLNK(status.st_mode))
            return {ProfileLoadStatus::Loaded, ProfileProblem::None, place};
        if (!TrustedLinkOwner(status.st_uid))
            return Unreadable(ProfileProblem::ForeignLink);
        if (linksLeft-- == 0)
            return Unreadable(ProfileProblem::TooManyLinks);
        const std::optional<std::string> target = LinkTarget(entry.Get());
        if (!target)
            return Unreadable(ProfileProblem::DanglingLink);
        // A relative target is relative to the link's folder.
        FolderWalk walk = OpenFolder(place->Folder.Get(), target->find('/') == std::string::npos ? "." : DirectoryOf(*target),
                                     linksLeft);
        if (walk.Missing)
            return Unreadable(ProfileProblem::DanglingLink);
        if (walk.Problem != ProfileProblem::None)
            return Unreadable(walk.Problem);
        auto next = std::make_shared<ProfilePlace>();
        next->Folder = std::move(walk.Folder);
        next->Name = NameOf(*target);
        place = std::move(next);
    }
}

ProfileProblem ReadRegularFile(const ProfilePlace& place, std::string& bytes)
{
    FileDescriptor descriptor(::openat(place.Folder.Get(), place.Name.c_str(),
                                       O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY));
    if (!descriptor.Valid()) {
        if (errno == ENXIO) // a socket
            return ProfileProblem::NotRegularFile;
        if (errno == ELOOP) // a link came into the file's place since it was found
            return ProfileProblem::ForeignLink;
        return ProblemOf(errno);
    }
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0)
        return ProfileProblem::ReadError;
    if (S_ISDIR(status.st_mode))
        return ProfileProblem::Directory;
    if (!S_ISREG(status.st_mode))
        return ProfileProblem::NotRegularFile;
    // A file past the limit is refused on its size alone; one that grows past it while it is
    // read is refused after at most one byte more than the limit.
    if (status.st_size > static_cast<off_t>(MaxProfileFileBytes))
        return ProfileProblem::TooLarge;
    constexpr std::size_t ReadAtMost = MaxProfileFileBytes + 1;
    bytes.assign(std::min(static_cast<std::size_t>(status.st_size) + 1, ReadAtMost), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() == ReadAtMost)
                break;
            bytes.resize(ReadAtMost); // the file grew since fstat
        }
        ssize_t count = ::read(descriptor.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            bytes = std::string();
            return ProfileProblem::ReadError;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > MaxProfileFileBytes) {
        bytes = std::string();
        return ProfileProblem::TooLarge;
    }
    bytes.resize(filled);
    return ProfileProblem::None;
}
