/*
 * Settles whether a start becomes the running copy for its settings file or asks the copy already
 * there for its window. A claim goes through the private folder, then the lock, then the socket,
 * and ends at the first step that fails. Lock and socket names share one key, so "." or ".." in a
 * path makes no difference.
 */
#include "platform/core/local_instance_registry.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/core/program_texts.h"

MeetingFolders MeetingFolders::FromEnvironment()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* temporary = std::getenv("TMPDIR");
    return {runtime ? runtime : "", temporary && *temporary == '/' ? temporary : "/tmp"};
}

LocalInstanceRegistry::LocalInstanceRegistry(DescriptorWatcher& watcher, MeetingFolders folders,
                                             InstanceTimings timings)
    : Watcher(watcher), Folders(std::move(folders)), Timings(timings)
{
}

// Were the lock released first, a new copy could bind its socket and this server's destructor
// would then unlink it.
LocalInstanceRegistry::~LocalInstanceRegistry() { Server.reset(); }

InstanceClaimOutcome LocalInstanceRegistry::Claim(const std::string& settingsPath, std::function<void()> activate)
{
    const std::optional<std::string> folder = PrivateRuntimeFolder(Folders.Runtime, Folders.Temporary);
    if (!folder)
        return {InstanceClaim::Unavailable, Marked("no private folder to meet in")};
    const std::string place = *folder + "/" + InstanceKey(settingsPath);

    InstanceLock lock = InstanceLock::Take(place + ".lock");
    if (lock.HeldElsewhere()) {
        // The lock proves that another copy runs on this file, whether or not it answers.
        const WindowAnswer answer = AskForWindow(place + ".socket", Timings);
        return {answer == WindowAnswer::Shown ? InstanceClaim::HeldElsewhere : InstanceClaim::Unanswered, {}};
    }
    if (!lock.Held())
        return {InstanceClaim::Unavailable, std::string("no lock: ") + std::strerror(lock.Error())};

    // Kept before listening, because Listen unlinks whatever socket lies at the path.
    Lock = std::move(lock);
    Server = std::make_unique<InstanceServer>(Watcher, place + ".socket", std::move(activate), Timings);
    // The lock stays held on failure, so later starts get Unanswered.
    if (std::optional<std::string> failure = Server->Listen())
        return {InstanceClaim::Unreachable, *failure};
    return {InstanceClaim::Claimed, {}};
}
