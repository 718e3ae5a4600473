#pragma once
// Where a profile file is, found by the rules profile_file.h states for Load and Save: the path
// walked one name at a time without letting the system follow a link, each link met followed
// here only when the running user or root owns it and at most MaxProfileLinks times on the
// whole path, and the file at its end read only when it is a regular file of at most
// MaxProfileFileBytes bytes. Only the profile file's own code uses it.
//
//   ProfilePathResolution found = ResolveProfilePath("/home/ann/.config/MERDX21.INI");
//   found.Status;               // Loaded: found.Place is the opened folder and "MERDX21.INI"
//   std::string bytes;
//   ReadRegularFile(*found.Place, bytes);   // ProfileProblem::None, bytes the file's text

#include <memory>
#include <string>

#include "platform/core/profile_file.h"

// An open file descriptor, closed when the object goes.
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
    // False when the system reports an error closing it (a write-back that failed).
    bool Close();

private:
    int Descriptor;
};

// The folder a profile file lies in, opened, and the file's name in it.
struct ProfilePlace {
    FileDescriptor Folder;
    std::string Name;
};

// What the walk found: Loaded (some entry that is no link lies at the place), Missing
// (nothing there; no place when the folder itself is missing) or Unreadable, with the reason.
struct ProfilePathResolution {
    ProfileLoadStatus Status = ProfileLoadStatus::Missing;
    ProfileProblem Problem = ProfileProblem::None;
    std::shared_ptr<ProfilePlace> Place; // null when the path's folder does not exist
};

// Finds the file `path` names, relative to the working folder unless it is absolute; links in
// the folders on the way and in the file's own place share one count.
ProfilePathResolution ResolveProfilePath(const std::string& path);

// Reads the regular file at the place into `bytes`. Only a regular file is read (a pipe or a
// device must not block or stream forever), and one larger than MaxProfileFileBytes is refused
// (TooLarge) without being read whole; on any problem nothing of the file is kept in `bytes`.
ProfileProblem ReadRegularFile(const ProfilePlace& place, std::string& bytes);
