#pragma once
// A private profile (INI) file held in memory: load it, query it, change it, save it.
//
// Grammar, line by line (blanks are spaces and tabs; a line ends at LF, and a CR right
// before the LF belongs to the line ending, so LF and CR LF files read alike):
//
//   line    = header | comment | entry | other
//   header  = blanks "[" name "]" anything        name trimmed of blanks
//   comment = blanks ";" anything                 never a key
//   entry   = blanks key "=" value                key: up to the first "=", trimmed, not empty;
//                                                 value: the rest of the line, trimmed
//   other   = any other line (blank, no "=", "[" without "]", text before the first header)
//
// Section and key names compare without regard to ASCII case. When a section or a key
// occurs twice, the first occurrence is the one read and written. A value ends at its
// first NUL byte. No quotes are removed. A UTF-8 byte order mark at the very start is
// not part of the first line (and is written back as it was).
//
// Reading never fails. ReadInt gives the leading decimal number of the value, with an
// optional "+" or "-" ("12abc" -> 12, "-7 hrs" -> -7, "abc" -> 0, "" -> 0); the default
// only when the file, the section or the key is missing. Digits past the range of int32
// wrap modulo 2^32. ReadString gives the value, cut to bufferSize - 1 characters as a
// buffer of bufferSize bytes would hold it (the default is cut the same way); the default
// only when the key is missing, so an empty value reads as empty.
//
// WriteString replaces the value of an existing key in place (everything before its "="
// stays as it was) or adds "key=value" after the last non-blank line of the section; a
// missing section is added at the end as "[section]" followed by the key. Every other
// line is kept byte for byte. Section, key and value end at their first CR, LF or NUL, so
// a write never adds more than the lines it means to.
//
// Line endings: a loaded file keeps the ending of each of its lines; lines the program
// adds take the ending of the file's first line (LF for a new file or a file without any
// line ending). Save writes the whole file at once, atomically: a temporary file in the
// same directory is written, flushed to disk and renamed over the target, which keeps
// the target's permissions when it exists. A target that exists but may not be written
// (marked read-only) is not replaced: the save fails. A failed save leaves the old file
// untouched and no temporary file behind. The temporary file is hidden beside the target,
// ".MERDX21.INI.<pid>.<n>.tmp"; a process killed during its save leaves its own behind, and
// the next save of that file removes it once that process is gone (or the file has not been
// touched for ten minutes). A save of another running copy is never disturbed.
//
//   ProfileDocument document = ProfileDocument::Load("/tmp/a.ini").Document;
//   document.WriteString("Meridex 2.1x", "TimeFormat", "24");
//   document.ReadInt("meridex 2.1X", "timeformat", 12);   // 24
//   document.Save("/tmp/a.ini");                           // true when written

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ProfileLoadStatus {
    Loaded,     // the file was read
    Missing,    // no file at the path: an empty document
    Unreadable, // the path exists but is no readable regular file (a directory, a pipe,
                // no permission): an empty document, which must not be saved over the file
};

struct ProfileLoadResult;

class ProfileDocument {
public:
    ProfileDocument() = default;

    // Parses profile text; never fails (any bytes make some document).
    static ProfileDocument Parse(std::string_view text);
    static ProfileLoadResult Load(const std::string& path);

    int32_t ReadInt(std::string_view section, std::string_view key, int32_t defaultValue) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
        std::size_t bufferSize) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The document as file text: the loaded bytes with the changes made since.
    std::string Text() const;

    // Writes Text() to the path atomically; false when the file could not be written
    // (the old file, if any, is then unchanged).
    bool Save(const std::string& path) const;

private:
    struct Line {
        std::string Content; // without its line ending
        std::string Ending;  // "\n", "\r\n" or "" (only the last line)
    };

    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    std::size_t FindSection(std::string_view section) const;
    std::size_t FindKey(std::size_t sectionLine, std::string_view key) const;
    std::size_t SectionEnd(std::size_t sectionLine) const;
    void InsertLine(std::size_t position, std::string content);

    std::string Prefix; // a UTF-8 byte order mark before the first line, kept as it was
    std::vector<Line> Lines;
    std::string NewLineEnding = "\n";
};

struct ProfileLoadResult {
    ProfileLoadStatus Status = ProfileLoadStatus::Missing;
    ProfileDocument Document;
};
