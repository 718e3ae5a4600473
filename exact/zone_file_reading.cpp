/*
 * Finds a zone's file and reads it whole, up to a limit of bytes. ReadZoneInfoFile opens the path
 * first and then asks the open descriptor for kind, size and stamp, so all three belong to the
 * file whose bytes are read. Failures come back as a ZoneFileProblem, which ZoneFileProblemText
 * turns into a line for the user. What the bytes mean is not judged here.
 */
#include "exact/zone_file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/text_language.h"


namespace {

class Descriptor {
public:
    explicit Descriptor(int value) : Value(value) {}
    ~Descriptor()
    {
        if (Value >= 0)
            ::close(Value);
    }
    // A copy would close the same descriptor twice, the second time perhaps one opened since for
    // something else.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return Value; }

private:
    int Value;
};

ZoneFileStamp StampOf(const struct stat& status)
{
    // Seconds and nanoseconds are joined into one number, which 64 bits hold until the year 2262.
    // The change time moves even when a tool sets the modification time back.
    constexpr std::int64_t billion = 1'000'000'000;
    return ZoneFileStamp {
        .Device = static_cast<std::uint64_t>(status.st_dev),
        .Inode = static_cast<std::uint64_t>(status.st_ino),
        .Size = static_cast<std::int64_t>(status.st_size),
        .ModifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) * billion + status.st_mtim.tv_nsec,
        .ChangedNanoseconds = static_cast<std::int64_t>(status.st_ctim.tv_sec) * billion + status.st_ctim.tv_nsec,
    };
}

ZoneFileProblem ProblemOfOpen(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ZoneFileProblem::Missing;
    case ENXIO:  // a socket
    case EISDIR: // never for O_RDONLY, but a folder is no zone file either
        return ZoneFileProblem::NotRegularFile;
    // Denied permission lands here, and so does running out of descriptors.
    default:
        return ZoneFileProblem::Unreadable;
    }
}

}

std::string ZoneInfoDirectory()
{
    const char* folder = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return folder && *folder ? std::string(folder) : std::string("/usr/share/zoneinfo");
}

std::string ZoneFilePath(const std::string& nameOrPath)
{
    if (!nameOrPath.empty() && nameOrPath.front() == '/')
        return nameOrPath;
    // "Europe/Paris" becomes "/usr/share/zoneinfo/Europe/Paris" when TZDIR is unset. An empty name
    // gives the folder itself, which is then reported as no regular file.
    return ZoneInfoDirectory() + "/" + nameOrPath;
}

ZoneFileReading ReadZoneInfoFile(const std::string& path, std::size_t limit)
{
    ZoneFileReading reading;
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait forever, before its kind
    // could be checked. O_NOCTTY keeps a terminal from becoming the program's own.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        // errno is read before the stat below can overwrite it.
        reading.Problem = ProblemOfOpen(errno);
        // There is no descriptor to ask, so the stamp comes from the path; it stays empty if that
        // fails too.
        if (reading.Problem != ZoneFileProblem::Missing)
            reading.Stamp = ZoneFileStampOf(path);
        return reading;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        reading.Problem = ZoneFileProblem::Unreadable;
        return reading;
    }
    // Taken before the bytes are read, so a write during the reading shows as a different stamp
    // later.
    reading.Stamp = StampOf(status);
    if (!S_ISREG(status.st_mode)) {
        reading.Problem = ZoneFileProblem::NotRegularFile;
        return reading;
    }
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > limit) {
        reading.Problem = ZoneFileProblem::TooLarge;
        return reading;
    }
    // One byte past the limit tells a file that grew since fstat.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    // A read may return less than asked for, so only a count of 0 means the end of the file.
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            reading.Problem = ZoneFileProblem::Unreadable;
            return reading;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
        // A full buffer means the file outgrew its size from fstat. With 1000 bytes then and 1500
        // now, the buffer goes from 1001 to 2002 and the reading ends at 1500. Growth stops at
        // limit + 1, enough to prove the file too large.
        if (filled == bytes.size() && bytes.size() <= limit)
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
    }
    if (filled > limit) {
        reading.Problem = ZoneFileProblem::TooLarge;
        return reading;
    }
    // Cuts the spare bytes off, also when the file shrank after fstat.
    bytes.resize(filled);
    reading.Problem = ZoneFileProblem::None;
    reading.Bytes = std::move(bytes);
    return reading;
}

std::optional<ZoneFileStamp> ZoneFileStampOf(const std::string& path)
{
    struct stat status {};
    // stat follows symbolic links, as the open above does, so the stamp is that of the file linked
    // to.
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return StampOf(status);
}

std::string ZoneFileProblemText(ZoneFileProblem problem, std::string_view zoneName)
{
    const std::string zone(zoneName);
    switch (problem) {
    // None has no text of its own and shares the sentence for a missing zone after the switch.
    case ZoneFileProblem::None:
    case ZoneFileProblem::Missing:
        break;
    case ZoneFileProblem::NotRegularFile:
        return FormatInLanguage("the zone file of {0} is not a regular file, so it is not read", {zone});
    case ZoneFileProblem::TooLarge:
        return FormatInLanguage("the zone file of {0} is larger than {1} KB, so it is not read",
            {zone, std::to_string(MaxZoneFileBytes / 1024)});
    case ZoneFileProblem::Unreadable:
        return FormatInLanguage("the zone file of {0} cannot be read", {zone});
    case ZoneFileProblem::NotZoneRules:
        return FormatInLanguage("the zone file of {0} holds no zone rules this computer can read", {zone});
    case ZoneFileProblem::LimitReached:
        return FormatInLanguage("this run has read {0} zone files; {1} is read when Meridex starts again",
            {std::to_string(MostZoneContents), zone});
    }
    return FormatInLanguage("this computer's time-zone database lacks {0}", {zone});
}
