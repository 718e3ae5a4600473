#include "platform/ui/services/single_instance.h"

#include "platform/core/local_instance_registry.h"
#include "platform/ui/services/internal/qt_descriptor_watcher.h"
#include "platform/ui/services/internal/startup_notification.h"

struct DesktopInstanceRegistry::Parts {
    QtDescriptorWatcher Watcher; // outlives the registry, whose server it watches
    LocalInstanceRegistry Registry {Watcher, MeetingFolders::FromEnvironment()};
};

DesktopInstanceRegistry::DesktopInstanceRegistry() : Held(std::make_unique<Parts>()) {}

DesktopInstanceRegistry::~DesktopInstanceRegistry() = default;

InstanceClaimOutcome DesktopInstanceRegistry::Claim(const std::string& settingsPath, std::function<void()> activate)
{
    InstanceClaimOutcome outcome = Held->Registry.Claim(settingsPath, std::move(activate));
    // This start makes no window of its own: the other copy's window answers for it, or a
    // notice says that copy could not be reached.
    if (outcome.Claim == InstanceClaim::HeldElsewhere || outcome.Claim == InstanceClaim::Unanswered)
        EndStartupNotification();
    return outcome;
}
