#include "exact/local_zone_name.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "exact/zone_file_reading.h"

namespace {

constexpr std::string_view ZoneFilesMark = "zoneinfo/";

// "Europe/Berlin" from "/usr/share/zoneinfo/Europe/Berlin"; a text without the mark as it is.
std::string AfterZoneFiles(std::string_view path)
{
    const std::size_t mark = path.rfind(ZoneFilesMark);
    return std::string(mark == std::string_view::npos ? path : path.substr(mark + ZoneFilesMark.size()));
}

// A zone name is a relative path ("Europe/Berlin", "Etc/GMT-5", "UTC"). A POSIX rule
// ("UTC0", "EST5EDT,M3.2.0,M11.1.0", "<+0330>-3:30") has no slash and an offset in digits,
// so a text without a slash counts only when it has no digit; "EST5EDT", a zone file as
// well as a rule, is left unnamed too.
bool LooksLikeZoneName(std::string_view text)
{
    if (text.empty() || text.front() == '/')
        return false;
    bool digit = false;
    for (char c : text) {
        if (c == ',' || c == '<' || c == '>' || c == ' ')
            return false;
        digit = digit || (c >= '0' && c <= '9');
    }
    return !digit || text.find('/') != std::string_view::npos;
}

}

std::string LocalZoneName()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string_view text(tz);
        if (text.front() == ':')
            text.remove_prefix(1);
        const std::string name = AfterZoneFiles(text);
        return LooksLikeZoneName(name) ? name : std::string();
    }
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) {
        const std::string name = AfterZoneFiles(target.string());
        if (LooksLikeZoneName(name))
            return name;
    }
    // A zone's name and a line break, read as a zone file is read: never blocking, never much.
    constexpr std::size_t longestTimezoneFile = 256;
    const ZoneFileReading file = ReadZoneInfoFile("/etc/timezone", longestTimezoneFile);
    const std::string line = file.Bytes.substr(0, file.Bytes.find('\n'));
    return LooksLikeZoneName(line) ? line : std::string();
}
