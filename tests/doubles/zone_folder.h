#pragma once
// A temporary zoneinfo folder that TZDIR names while the guard lives (the previous TZDIR, or
// its absence, comes back after), with zone files copied from the system's folder, replaced
// as a package upgrade replaces them (a new file renamed into the old one's place), or put
// there as something other than a regular file.
//
//   ZoneFolder folder;
//   folder.Copy("Europe/Paris");                    // TZDIR/Europe/Paris holds Paris's rules
//   folder.Replace("Europe/Paris", "Asia/Tokyo");   // and now Tokyo's

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

class ZoneFolder {
public:
    ZoneFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "meridex-zoneinfo-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            Directory = pattern;
        if (const char* previous = std::getenv("TZDIR"))
            Previous = previous;
        ::setenv("TZDIR", Directory.c_str(), 1);
    }

    ~ZoneFolder()
    {
        if (Previous)
            ::setenv("TZDIR", Previous->c_str(), 1);
        else
            ::unsetenv("TZDIR");
        std::error_code ignored;
        if (!Directory.empty())
            std::filesystem::remove_all(Directory, ignored);
    }

    ZoneFolder(const ZoneFolder&) = delete;
    ZoneFolder& operator=(const ZoneFolder&) = delete;

    std::string Path(const std::string& name) const { return Directory + "/" + name; }

    static std::string SystemZoneBytes(const std::string& systemZone)
    {
        std::ifstream file("/usr/share/zoneinfo/" + systemZone, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Writes the bytes as the file `name`, in place (the file keeps its inode).
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    void Copy(const std::string& name, const std::string& systemZone) const { Write(name, SystemZoneBytes(systemZone)); }
    void Copy(const std::string& name) const { Copy(name, name); }

    // A new file with the system zone's rules, renamed over `name`.
    void Replace(const std::string& name, const std::string& systemZone) const
    {
        Write(name + ".new", SystemZoneBytes(systemZone));
        std::filesystem::rename(Path(name + ".new"), Path(name));
    }

    void Remove(const std::string& name) const { std::filesystem::remove(Path(name)); }

    // A named pipe with no writer as the file `name`: opening it to read would wait for one.
    bool MakePipe(const std::string& name) const
    {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        return ::mkfifo(Path(name).c_str(), 0600) == 0;
    }

    std::string Directory;

private:
    std::optional<std::string> Previous;
};
