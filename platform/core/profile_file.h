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
// line ending).
//
// Names a write can use: a section without "]" and a key that is not empty, holds no "=" and
// starts with neither ";" nor "[", neither with blanks around it (after the cut at the first
// CR, LF or NUL). A write with any other name changes nothing: its line would read back as
// another key, another section or none.
//
// Size: a settings file of this program is about 1 KB. A file larger than MaxProfileFileBytes
// is TooLarge: refused on its size before it is read (at most one byte past the limit is ever
// read, should it grow meanwhile), never held whole, never replaced. A save whose text would
// pass the limit fails and leaves the old file, so a save never makes a file the next load
// refuses.
//
// Memory and time: the document is the file's bytes and the writes made since it was
// loaded, nothing per line. A read of any number of keys of one section (ReadValues) is one
// pass over the file; a save or Text() applies every write in one more pass, so a file at
// the limit costs about its own size in memory and reads or saves in milliseconds.
//
// Where the file is: Load and Save walk the path one name at a time without letting the system
// follow a link, and open the file's folder once. A symbolic link anywhere on the path (a
// folder on the way or the file's own place) is followed only when the user running the
// program or root owns it (as the kernel does in sticky folders, where any user may put a
// link), at most MaxProfileLinks links on the whole path, and the file at its end is opened
// without following links, so the file that is read is the file a save of that document
// replaces. A link that belongs to another user, a link to nothing, and too many links (a
// loop among them) make the file Unreadable: never read, never replaced (a save would put a
// regular file in the link's place and lose where the user pointed it).
//
// Save writes the whole file at once, atomically: a temporary file in the folder of the file
// is written, flushed to disk and renamed over it, taking the file's permissions and, where
// the system allows it (a save as root), its owner and group, so a save never changes who
// owns the file. A file that exists but may not be written (marked read-only) is not
// replaced: the save fails. A failed save leaves the old file untouched and no temporary file
// behind. The temporary file is hidden beside the target, ".MERDX21.INI.<pid>.<n>.tmp"; a
// process killed during its save leaves its own behind, and the next save of that file
// removes it once that process is gone (or the file has not been touched for ten minutes).
// A save of another running copy is never disturbed.
//
//   ProfileDocument document = ProfileDocument::Load("/tmp/a.ini").Document;
//   document.WriteString("Meridex 2.1x", "TimeFormat", "24");
//   document.ReadInt("meridex 2.1X", "timeformat", 12);   // 24
//   document.Save("/tmp/a.ini");                           // true when written

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How many symbolic links a load or save follows on the whole path to the file.
inline constexpr int MaxProfileLinks = 8;

// The largest profile file read: far above any settings file of this program (about 1 KB),
// and small enough that a file of this size reads and saves in a few milliseconds.
inline constexpr std::size_t MaxProfileFileBytes = 256u * 1024u;

enum class ProfileLoadStatus {
    Loaded,     // the file was read
    Missing,    // no file at the path: an empty document
    Unreadable, // the path exists but is no readable regular file (a directory, a pipe,
                // no permission, a link that is not followed): an empty document, which
                // refuses to be saved over the file
};

// Why a file is Unreadable.
enum class ProfileProblem {
    None,
    NoPermission,   // the user may not read the file or search its folder
    Directory,      // a directory in the file's place
    NotRegularFile, // a device, a pipe or a socket in the file's place
    TooLarge,       // more than MaxProfileFileBytes bytes
    ForeignLink,    // a symbolic link on the path that belongs to another user (not root)
    DanglingLink,   // a symbolic link to a file that does not exist
    TooManyLinks,   // more than MaxProfileLinks links on the path, or a loop of links
    ReadError,      // the system failed to read it
};

struct ProfileLoadResult;
class ProfileValues;
struct ProfilePlace;

class ProfileDocument {
public:
    ProfileDocument();
    ~ProfileDocument();
    ProfileDocument(const ProfileDocument&);
    ProfileDocument(ProfileDocument&&) noexcept;
    ProfileDocument& operator=(const ProfileDocument&);
    ProfileDocument& operator=(ProfileDocument&&) noexcept;

    // Takes profile text; never fails (any bytes make some document).
    static ProfileDocument Parse(std::string_view text);
    // Never throws: a file larger than MaxProfileFileBytes is Unreadable (TooLarge).
    static ProfileLoadResult Load(const std::string& path);

    int32_t ReadInt(std::string_view section, std::string_view key, int32_t defaultValue) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
        std::size_t bufferSize) const;

    // The values of several keys of one section, found in one pass over the document. The
    // result refers to the document's bytes: it is valid while the document lives unchanged.
    //   ReadValues("Meridex 2.1x", keys).ReadInt(3, 12)   // keys[3]'s value, as ReadInt reads it
    ProfileValues ReadValues(std::string_view section, std::span<const std::string_view> keys) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The document as file text: the loaded bytes with the changes made since.
    std::string Text() const;

    // Writes Text() to the path atomically; false when the file could not be written
    // (the old file, if any, is then unchanged). A document loaded from this path is saved
    // into the folder and over the file it was read from.
    bool Save(const std::string& path) const;

private:
    struct Change {
        std::string Section;
        std::string Key;
        std::string Value;
    };
    struct Edit;

    std::vector<Edit> PlanEdits() const;
    std::string_view Body() const;     // the bytes after a byte order mark
    std::string_view LineEnding() const; // the ending of lines the program adds

    std::string Bytes;           // the file's bytes as read or parsed
    std::vector<Change> Changes; // writes since, one per section and key, in order of first write
    std::string LoadedPath;      // the path Load read, with Place found for it
    std::shared_ptr<const ProfilePlace> Place;
    bool Refused = false;        // loaded Unreadable: never saved
};

struct ProfileLoadResult {
    ProfileLoadStatus Status = ProfileLoadStatus::Missing;
    ProfileProblem Problem = ProfileProblem::None; // set when Unreadable
    ProfileDocument Document;
};

class ProfileValues {
public:
    // As ProfileDocument::ReadInt and ReadString read the key at `index` of the keys asked for.
    int32_t ReadInt(std::size_t index, int32_t defaultValue) const;
    std::string ReadString(std::size_t index, std::string_view defaultValue, std::size_t bufferSize) const;

private:
    friend class ProfileDocument;
    std::shared_ptr<const std::string> Storage; // the text the values lie in, when not the document's own
    std::vector<std::optional<std::string_view>> Values; // one per key; empty for a missing key
};
