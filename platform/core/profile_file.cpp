#include "platform/core/profile_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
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

// ---- Atomic save ---------------------------------------------------------------------

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : Descriptor(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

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

// The file a save replaces: a symbolic link is followed, so the link itself survives.
std::string SaveTarget(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target(resolved);
            std::free(resolved);
            return target;
        }
    }
    return path;
}

std::string DirectoryOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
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
void RemoveStaleTemporaries(const std::string& target)
{
    std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    DIR* listing = ::opendir(directory.c_str());
    if (!listing)
        return;
    const pid_t self = ::getpid();
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t owner = TemporaryOwner(entry->d_name, name);
        if (owner <= 0 || owner == self)
            continue;
        const std::string path = (slash == std::string::npos ? std::string() : directory) + entry->d_name;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // EPERM means the process exists under another user: still running.
        const bool ownerGone = ::kill(owner, 0) != 0 && errno == ESRCH;
        const bool untouched = now - status.st_mtime > StaleTemporarySeconds;
        if (ownerGone || untouched)
            ::unlink(path.c_str());
    }
    ::closedir(listing);
}

// Creates a new, empty temporary file beside the target. Created with 0666 so the
// user's umask applies, as it would to any new file.
int CreateTemporary(const std::string& target, std::string& temporaryPath)
{
    std::size_t slash = target.rfind('/');
    std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = directory + TemporaryName(name, ::getpid(), attempt);
        int descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

bool WriteTemporary(int descriptor, const std::string& target, std::string_view bytes)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && ::fchmod(descriptor, existing.st_mode & 07777) != 0)
        return false;
    return WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
}

// Makes the rename itself durable; a failure here no longer risks the file's content.
void SyncDirectory(const std::string& directory)
{
    FileDescriptor descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Valid())
        ::fsync(descriptor.Get());
}

// A file the user has marked read-only stays as it is, as a write in place would: the
// rename would otherwise replace it, since that needs only the directory to be writable.
bool ExistsReadOnly(const std::string& target)
{
    return ::faccessat(AT_FDCWD, target.c_str(), F_OK, AT_EACCESS) == 0
        && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0;
}

bool ReplaceAtomically(const std::string& path, std::string_view bytes)
{
    std::string target = SaveTarget(path);
    if (ExistsReadOnly(target))
        return false;
    RemoveStaleTemporaries(target);
    std::string temporaryPath;
    FileDescriptor descriptor(CreateTemporary(target, temporaryPath));
    if (!descriptor.Valid())
        return false;
    bool written = WriteTemporary(descriptor.Get(), target, bytes);
    bool closed = descriptor.Close();
    if (!written || !closed || ::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    SyncDirectory(DirectoryOf(target));
    return true;
}

// Only a regular file is read: a pipe or a device in the file's place must not block or
// stream forever.
bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    FileDescriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!descriptor.Valid() || ::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    char buffer[8192];
    for (;;) {
        ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (count == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

}

ProfileDocument ProfileDocument::Parse(std::string_view text)
{
    ProfileDocument document;
    // Some editors put a byte order mark before the first line; it is kept but not read.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        document.Prefix = ByteOrderMark;
        text.remove_prefix(ByteOrderMark.size());
    }
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.Content = std::string(text);
            text = {};
        } else {
            bool crBefore = newline > 0 && text[newline - 1] == '\r';
            line.Content = std::string(text.substr(0, crBefore ? newline - 1 : newline));
            line.Ending = crBefore ? "\r\n" : "\n";
            text.remove_prefix(newline + 1);
        }
        document.Lines.push_back(std::move(line));
    }
    if (!document.Lines.empty() && !document.Lines.front().Ending.empty())
        document.NewLineEnding = document.Lines.front().Ending;
    return document;
}

ProfileLoadResult ProfileDocument::Load(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return {ProfileLoadStatus::Missing, {}};
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return {ProfileLoadStatus::Unreadable, {}};
    return {ProfileLoadStatus::Loaded, Parse(bytes)};
}

std::size_t ProfileDocument::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        ParsedLine parsed = ParseLine(Lines[i].Content);
        if (parsed.Kind == LineKind::Header && EqualIgnoringCase(parsed.Name, section))
            return i;
    }
    return NotFound;
}

std::size_t ProfileDocument::FindKey(std::size_t sectionLine, std::string_view key) const
{
    for (std::size_t i = sectionLine + 1; i < Lines.size(); ++i) {
        ParsedLine parsed = ParseLine(Lines[i].Content);
        if (parsed.Kind == LineKind::Header)
            break;
        if (parsed.Kind == LineKind::Entry && EqualIgnoringCase(parsed.Name, key))
            return i;
    }
    return NotFound;
}

std::size_t ProfileDocument::SectionEnd(std::size_t sectionLine) const
{
    std::size_t end = sectionLine + 1;
    for (std::size_t i = sectionLine + 1; i < Lines.size(); ++i) {
        if (ParseLine(Lines[i].Content).Kind == LineKind::Header)
            break;
        if (!Trim(Lines[i].Content).empty())
            end = i + 1;
    }
    return end;
}

void ProfileDocument::InsertLine(std::size_t position, std::string content)
{
    if (position > 0 && Lines[position - 1].Ending.empty())
        Lines[position - 1].Ending = NewLineEnding;
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(position), Line {std::move(content), NewLineEnding});
}

int32_t ProfileDocument::ReadInt(std::string_view section, std::string_view key, int32_t defaultValue) const
{
    std::size_t sectionLine = FindSection(section);
    if (sectionLine == NotFound)
        return defaultValue;
    std::size_t keyLine = FindKey(sectionLine, key);
    if (keyLine == NotFound)
        return defaultValue;
    return LeadingNumber(ParseLine(Lines[keyLine].Content).Value);
}

std::string ProfileDocument::ReadString(std::string_view section, std::string_view key,
    std::string_view defaultValue, std::size_t bufferSize) const
{
    std::string_view value = defaultValue;
    std::size_t sectionLine = FindSection(section);
    std::size_t keyLine = sectionLine == NotFound ? NotFound : FindKey(sectionLine, key);
    if (keyLine != NotFound)
        value = ParseLine(Lines[keyLine].Content).Value;
    std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
    return std::string(value.substr(0, room));
}

void ProfileDocument::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    section = SingleLine(section);
    key = SingleLine(key);
    value = SingleLine(value);

    std::size_t sectionLine = FindSection(section);
    if (sectionLine == NotFound) {
        InsertLine(Lines.size(), std::string("[").append(section).append("]"));
        InsertLine(Lines.size(), std::string(key) + "=" + std::string(value));
        return;
    }
    std::size_t keyLine = FindKey(sectionLine, key);
    if (keyLine == NotFound) {
        InsertLine(SectionEnd(sectionLine), std::string(key) + "=" + std::string(value));
        return;
    }
    std::string& content = Lines[keyLine].Content;
    content = content.substr(0, content.find('=') + 1) + std::string(value);
}

std::string ProfileDocument::Text() const
{
    std::string text = Prefix;
    for (const Line& line : Lines) {
        text += line.Content;
        text += line.Ending;
    }
    return text;
}

bool ProfileDocument::Save(const std::string& path) const { return ReplaceAtomically(path, Text()); }
