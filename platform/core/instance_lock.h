#pragma once
// One clock per settings file, the Qt-free half: the key a settings file is known by, the
// private folder the running copies meet in, and the lock a running copy holds on its file.
//
//   std::optional<std::string> folder = PrivateRuntimeFolder(getenv("XDG_RUNTIME_DIR"), "/tmp");
//   InstanceLock lock = InstanceLock::Take(*folder + "/" + InstanceKey(iniPath) + ".lock");
//   lock.Held();   // true for the first copy on that file; false while another copy runs on it

#include <optional>
#include <string>
#include <string_view>

// The settings file's path made canonical (its folder's links and "." and ".." resolved; the
// file itself need not exist yet), as 16 hexadecimal digits of its 64-bit FNV-1a hash.
//   InstanceKey("/home/ann/.config/MERDX21.INI") == InstanceKey("/home/ann/.config/../.config/MERDX21.INI")
std::string InstanceKey(std::string_view settingsPath);

// The canonical form InstanceKey hashes: the real path of the deepest existing folder of the
// path, followed by the rest of the path as given.
//   CanonicalSettingsPath("/tmp/x/../MERDX21.INI") == "/tmp/MERDX21.INI" (when /tmp/x exists)
std::string CanonicalSettingsPath(std::string_view settingsPath);

// The folder where the running copies of this user find each other: "meridex" in the
// session's runtime folder (XDG_RUNTIME_DIR, when set and absolute), else "meridex-<uid>" in
// `temporaryFolder`, also when the runtime folder lies too deep for a local socket's path
// (108 bytes with the socket's name). Created with mode 0700 when missing. Refused (nullopt) unless it is a real
// folder (no link), owned by this user and closed to everyone else, so no other user can plant
// a lock or a socket there.
std::optional<std::string> PrivateRuntimeFolder(std::string_view runtimeFolder, std::string_view temporaryFolder);

// An exclusive lock on a lock file, held while the object lives (and released by the kernel
// when the process ends, however it ends).
class InstanceLock {
public:
    // Opens (creating it, mode 0600, never through a link) and locks the file without waiting.
    static InstanceLock Take(const std::string& lockPath);

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this object holds the lock.
    bool Held() const { return Descriptor >= 0; }
    // True when the lock file is held by another open of it (another running copy).
    bool HeldElsewhere() const { return Busy; }
    // When neither: the error (errno) that kept the file from being opened or locked.
    int Error() const { return Failure; }

private:
    int Descriptor = -1;
    bool Busy = false;
    int Failure = 0;
};
