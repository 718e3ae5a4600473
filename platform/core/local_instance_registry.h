#pragma once
// The real InstanceRegistry, without Qt: the running copies of one user meet in a private
// folder (PrivateRuntimeFolder). The copy that holds a settings file holds a lock on
// "<key>.lock" there and listens on the local socket "<key>.socket" (InstanceServer); a later
// start on the same file finds the lock taken and asks for the window (AskForWindow), waiting
// at most the timings' deadline. The event loop watches the socket through `watcher`.
//
//   LocalInstanceRegistry instances(watcher, MeetingFolders::FromEnvironment());
//   instances.Claim("/home/ann/.config/MERDX21.INI", [] { /* bring the window forward */ });
//   // Claimed for the first copy; HeldElsewhere for a second, whose first copy then activates

#include <memory>
#include <string>

#include "platform/core/instance_lock.h"
#include "platform/core/instance_socket.h"
#include "platform/core/system_services.h"

// Where the private folder is looked for: the session's runtime folder, else a temporary one.
struct MeetingFolders {
    std::string Runtime;   // XDG_RUNTIME_DIR; empty when unset
    std::string Temporary; // TMPDIR when absolute, else "/tmp"

    static MeetingFolders FromEnvironment();
};

class LocalInstanceRegistry final : public InstanceRegistry {
public:
    LocalInstanceRegistry(DescriptorWatcher& watcher, MeetingFolders folders, InstanceTimings timings = {});
    ~LocalInstanceRegistry() override;

    InstanceClaimOutcome Claim(const std::string& settingsPath, std::function<void()> activate) override;

private:
    DescriptorWatcher& Watcher;
    MeetingFolders Folders;
    InstanceTimings Timings;
    InstanceLock Lock;                     // held while the server answers for the file
    std::unique_ptr<InstanceServer> Server; // goes (and removes its socket) before the lock
};
