#pragma once
// Reading and writing whole files in the tests, byte for byte, and counting what a folder holds
// (a save must leave no temporary file behind).
//
//   PutFile(directory / "a.ini", "[S]\nk=1\n");
//   FileText(directory / "a.ini");    // "[S]\nk=1\n"; "" for a file that cannot be read
//   EntryCount(directory.Path());     // 1

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void PutFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The entries of the folder, "." and ".." not counted.
inline std::size_t EntryCount(const std::string& directory)
{
    auto entries = std::filesystem::directory_iterator(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}
