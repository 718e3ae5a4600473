#include "platform/core/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text)
{
    std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

// What a caller hands in ends at the first character that could start another line.
std::string_view SingleLine(std::string_view text)
{
    std::size_t end = text.find_first_of(std::string_view("\r\n\0", 3));
    return end == std::string_view::npos ? text : text.substr(0, end);
}

enum class LineKind { Header, Entry, Other };

struct ParsedLine {
    LineKind Kind = LineKind::Other;
    std::string_view Name;  // section name or key
    std::string_view Value; // entries only
};

ParsedLine ParseLine(std::string_view content)
{
    std::string_view text = Trim(content);
    if (text.empty() || text.front() == ';')
        return {};
    if (text.front() == '[') {
        std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return {};
        return {LineKind::Header, Trim(text.substr(1, close - 1)), {}};
    }
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    std::string_view key = Trim(text.substr(0, equals));
    if (key.empty())
        return {};
    std::string_view value = Trim(text.substr(equals + 1));
    std::size_t nul = value.find('\0');
    if (nul != std::string_view::npos)
        value = value.substr(0, nul);
    return {LineKind::Entry, key, value};
}

// Leading decimal number with an optional sign; digits accumulate modulo 2^32.
int32_t LeadingNumber(std::string_view value)
{
    std::size_t position = 0;
    bool negative = false;
    if (position < value.size() && (value[position] == '+' || value[position] == '-')) {
        negative = value[position] == '-';
        ++position;
    }
    uint32_t magnitude = 0;
    for (; position < value.size() && value[position] >= '0' && value[position] <= '9'; ++position)
        magnitude = magnitude * 10u + static_cast<uint32_t>(value[position] - '0');
    if (negative)
        magnitude = 0u - magnitude;
    return static_cast<int32_t>(magnitude);
}

// Names a write may use: each reads back as itself (see the header).
bool IsWritableSection(std::string_view section)
{
    return section.find(']') == std::string_view::npos && Trim(section).size() == section.size();
}

bool IsWritableKey(std::string_view key)
{
    return !key.empty() && Trim(key).size() == key.size() && key.find('=') == std::string_view::npos
        && key.front() != ';' && key.front() != '[';
}

// One line of a text: [Begin, ContentEnd) is its content, [ContentEnd, End) its ending.
struct LineSpan {
    std::size_t Begin = 0;
    std::size_t ContentEnd = 0;
    std::size_t End = 0;
};

// Calls visit(line, content) for each line of text[from..], in order, until it returns false.
template <class Visit>
void ForEachLine(std::string_view text, std::size_t from, Visit visit)
{
    for (std::size_t position = from; position < text.size();) {
        const std::size_t newline = text.find('\n', position);
        LineSpan line;
        line.Begin = position;
        if (newline == std::string_view::npos) {
            line.ContentEnd = line.End = text.size();
        } else {
            line.ContentEnd = newline > position && text[newline - 1] == '\r' ? newline - 1 : newline;
            line.End = newline + 1;
        }
        if (!visit(line, text.substr(line.Begin, line.ContentEnd - line.Begin)))
            return;
        position = line.End;
    }
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// ---- Finding the file ------------------------------------------------------------------

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : Descriptor(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : Descriptor(other.Descriptor) { other.Descriptor = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            Close();
            Descriptor = other.Descriptor;
            other.Descriptor = -1;
        }
        return *this;
    }

    int Get() const { return Descriptor; }
    bool Valid() const { return Descriptor >= 0; }
    bool Close()
    {
        if (Descriptor < 0)
            return true;
        int result = ::close(Descriptor);
        Descriptor = -1;
        return result == 0;
    }

private:
    int Descriptor;
};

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

}

// The folder a profile file lies in, opened, and the file's name in it.
struct ProfilePlace {
    FileDescriptor Folder;
    std::string Name;
};

namespace {

struct Resolution {
    ProfileLoadStatus Status = ProfileLoadStatus::Missing;
    ProfileProblem Problem = ProfileProblem::None;
    std::shared_ptr<ProfilePlace> Place; // null when the path's folder does not exist
};

Resolution Unreadable(ProfileProblem problem) { return {ProfileLoadStatus::Unreadable, problem, nullptr}; }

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

// Finds the file a path names: its folder is walked as OpenFolder does, and links in the
// file's place are followed under the same rules, sharing one count of links. Ends at a file
// (Loaded: some entry that is no link), at nothing (Missing), or at a reason not to go on
// (Unreadable).
Resolution Resolve(const std::string& path)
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
                return first ? Resolution {ProfileLoadStatus::Missing, ProfileProblem::None, place}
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

// Reads the regular file at the place. Only a regular file is read: a pipe or a device in the
// file's place must not block or stream forever. A file larger than MaxProfileFileBytes is
// refused without being read whole.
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

// ---- Atomic save ---------------------------------------------------------------------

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

// Writes what `write` puts into the temporary and renames it over the place's file.
template <class Write>
bool ReplaceAtomically(const ProfilePlace& place, Write write)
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

}

// ---- The document ----------------------------------------------------------------------

// Replaces Bytes[Begin, End) with Insert; a document's edits never overlap.
struct ProfileDocument::Edit {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::string Insert;
};

ProfileDocument::ProfileDocument() = default;
ProfileDocument::~ProfileDocument() = default;
ProfileDocument::ProfileDocument(const ProfileDocument&) = default;
ProfileDocument::ProfileDocument(ProfileDocument&&) noexcept = default;
ProfileDocument& ProfileDocument::operator=(const ProfileDocument&) = default;
ProfileDocument& ProfileDocument::operator=(ProfileDocument&&) noexcept = default;

ProfileDocument ProfileDocument::Parse(std::string_view text)
{
    ProfileDocument document;
    document.Bytes = std::string(text);
    return document;
}

ProfileLoadResult ProfileDocument::Load(const std::string& path)
{
    ProfileLoadResult result;
    Resolution resolution = Resolve(path);
    result.Status = resolution.Status;
    result.Problem = resolution.Problem;
    if (resolution.Status == ProfileLoadStatus::Loaded) {
        result.Problem = ReadRegularFile(*resolution.Place, result.Document.Bytes);
        if (result.Problem != ProfileProblem::None)
            result.Status = ProfileLoadStatus::Unreadable;
    }
    if (result.Status == ProfileLoadStatus::Unreadable) {
        result.Document.Refused = true;
    } else {
        result.Document.LoadedPath = path;
        result.Document.Place = std::move(resolution.Place);
    }
    return result;
}

std::string_view ProfileDocument::Body() const
{
    // Some editors put a byte order mark before the first line; it is kept but not read.
    std::string_view text = Bytes;
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::string_view ProfileDocument::LineEnding() const
{
    const std::string_view body = Body();
    const std::size_t newline = body.find('\n');
    if (newline == std::string_view::npos)
        return "\n";
    return newline > 0 && body[newline - 1] == '\r' ? "\r\n" : "\n";
}

ProfileValues ProfileDocument::ReadValues(std::string_view section, std::span<const std::string_view> keys) const
{
    ProfileValues values;
    values.Values.resize(keys.size());
    std::string_view text = Bytes;
    if (!Changes.empty()) {
        values.Storage = std::make_shared<const std::string>(Text());
        text = *values.Storage;
    }
    const std::size_t start = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    bool inSection = false;
    std::size_t left = keys.size();
    ForEachLine(text, start, [&](const LineSpan&, std::string_view content) {
        const ParsedLine parsed = ParseLine(content);
        if (parsed.Kind == LineKind::Header) {
            // Only the first copy of a section is read.
            if (inSection)
                return false;
            inSection = EqualIgnoringCase(parsed.Name, section);
            return true;
        }
        if (!inSection || parsed.Kind != LineKind::Entry)
            return true;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (!values.Values[index] && EqualIgnoringCase(parsed.Name, keys[index])) {
                values.Values[index] = parsed.Value;
                --left;
                break;
            }
        }
        return left > 0;
    });
    return values;
}

int32_t ProfileValues::ReadInt(std::size_t index, int32_t defaultValue) const
{
    return Values[index] ? LeadingNumber(*Values[index]) : defaultValue;
}

std::string ProfileValues::ReadString(std::size_t index, std::string_view defaultValue, std::size_t bufferSize) const
{
    const std::string_view value = Values[index] ? *Values[index] : defaultValue;
    std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
    return std::string(value.substr(0, room));
}

int32_t ProfileDocument::ReadInt(std::string_view section, std::string_view key, int32_t defaultValue) const
{
    return ReadValues(section, std::span(&key, 1)).ReadInt(0, defaultValue);
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
    std::string_view defaultValue, std::size_t bufferSize) const
{
    return ReadValues(section, std::span(&key, 1)).ReadString(0, defaultValue, bufferSize);
}

void ProfileDocument::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    section = SingleLine(section);
    key = SingleLine(key);
    value = SingleLine(value);
    if (!IsWritableSection(section) || !IsWritableKey(key))
        return;
    for (Change& change : Changes) {
        if (EqualIgnoringCase(change.Section, section) && EqualIgnoringCase(change.Key, key)) {
            change.Value = std::string(value);
            return;
        }
    }
    Changes.push_back(Change {std::string(section), std::string(key), std::string(value)});
}

// One pass over the bytes finds, for the sections written, the first copy of each and where
// its last non-blank line ends, and in it the line of each key written. A key found gets its
// value replaced; the keys not found follow the section's last non-blank line; sections not
// found follow at the end, in the order they were first written.
std::vector<ProfileDocument::Edit> ProfileDocument::PlanEdits() const
{
    struct SectionPlan {
        std::string_view Name;
        std::vector<std::size_t> Changes; // indexes into Changes
        bool Found = false;
        std::size_t InsertAt = 0;
    };
    struct KeyPlan {
        bool Found = false;
        std::size_t ValueBegin = 0;
        std::size_t ValueEnd = 0;
    };
    std::vector<SectionPlan> sections;
    for (std::size_t index = 0; index < Changes.size(); ++index) {
        auto same = [&](const SectionPlan& plan) { return EqualIgnoringCase(plan.Name, Changes[index].Section); };
        auto found = std::find_if(sections.begin(), sections.end(), same);
        if (found == sections.end())
            found = sections.insert(sections.end(), SectionPlan {Changes[index].Section, {}, false, 0});
        found->Changes.push_back(index);
    }
    std::vector<KeyPlan> keys(Changes.size());

    const std::string_view text = Bytes;
    SectionPlan* open = nullptr;
    ForEachLine(text, text.size() - Body().size(), [&](const LineSpan& line, std::string_view content) {
        const ParsedLine parsed = ParseLine(content);
        if (parsed.Kind == LineKind::Header) {
            open = nullptr;
            for (SectionPlan& plan : sections) {
                if (!plan.Found && EqualIgnoringCase(parsed.Name, plan.Name)) {
                    plan.Found = true;
                    plan.InsertAt = line.End;
                    open = &plan;
                    break;
                }
            }
            return true;
        }
        if (!open)
            return true;
        if (!Trim(content).empty())
            open->InsertAt = line.End;
        if (parsed.Kind == LineKind::Entry) {
            for (std::size_t index : open->Changes) {
                if (!keys[index].Found && EqualIgnoringCase(parsed.Name, Changes[index].Key)) {
                    keys[index] = KeyPlan {true, line.Begin + content.find('=') + 1, line.ContentEnd};
                    break;
                }
            }
        }
        return true;
    });

    const std::string_view ending = LineEnding();
    // The last line may have no ending; the first line added after it gives it one.
    bool endingOwed = !Body().empty() && text.back() != '\n';
    auto lineOf = [&](const Change& change) { return change.Key + "=" + change.Value + std::string(ending); };
    auto startAt = [&](std::size_t position) {
        std::string start;
        if (endingOwed && position == text.size()) {
            start = ending;
            endingOwed = false;
        }
        return start;
    };

    std::vector<Edit> edits;
    for (std::size_t index = 0; index < Changes.size(); ++index) {
        if (keys[index].Found)
            edits.push_back(Edit {keys[index].ValueBegin, keys[index].ValueEnd, Changes[index].Value});
    }
    for (const SectionPlan& plan : sections) {
        if (!plan.Found)
            continue;
        std::string added;
        for (std::size_t index : plan.Changes)
            if (!keys[index].Found)
                added += lineOf(Changes[index]);
        if (!added.empty())
            edits.push_back(Edit {plan.InsertAt, plan.InsertAt, startAt(plan.InsertAt) + added});
    }
    for (const SectionPlan& plan : sections) {
        if (plan.Found)
            continue;
        std::string added = startAt(text.size()) + "[" + std::string(plan.Name) + "]" + std::string(ending);
        for (std::size_t index : plan.Changes)
            added += lineOf(Changes[index]);
        edits.push_back(Edit {text.size(), text.size(), std::move(added)});
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.Begin < b.Begin; });
    return edits;
}

std::string ProfileDocument::Text() const
{
    if (Changes.empty())
        return Bytes;
    std::string text;
    std::size_t position = 0;
    for (const Edit& edit : PlanEdits()) {
        text.append(Bytes, position, edit.Begin - position);
        text += edit.Insert;
        position = edit.End;
    }
    text.append(Bytes, position);
    return text;
}

bool ProfileDocument::Save(const std::string& path) const
{
    if (Refused)
        return false;
    std::shared_ptr<const ProfilePlace> place = path == LoadedPath ? Place : nullptr;
    if (!place) {
        Resolution resolution = Resolve(path);
        if (resolution.Status == ProfileLoadStatus::Unreadable || !resolution.Place)
            return false;
        place = std::move(resolution.Place);
    }
    const std::vector<Edit> edits = PlanEdits();
    // A file the next load would refuse as too large is not written: the old one stays.
    std::size_t size = Bytes.size();
    for (const Edit& edit : edits)
        size += edit.Insert.size() - (edit.End - edit.Begin);
    if (size > MaxProfileFileBytes)
        return false;
    return ReplaceAtomically(*place, [&](int descriptor) {
        std::size_t position = 0;
        for (const Edit& edit : edits) {
            if (!WriteAll(descriptor, std::string_view(Bytes).substr(position, edit.Begin - position))
                || !WriteAll(descriptor, edit.Insert))
                return false;
            position = edit.End;
        }
        return WriteAll(descriptor, std::string_view(Bytes).substr(position));
    });
}
