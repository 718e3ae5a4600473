#pragma once
// The program's InstanceRegistry: the core's LocalInstanceRegistry (a lock and a local socket
// in a private runtime folder) on Qt's event loop. A start that ends without a window of its
// own (another copy holds the file), launched with X11 startup notification
// (DESKTOP_STARTUP_ID), tells the launcher it is done.
//
//   DesktopInstanceRegistry instances;
//   instances.Claim("/home/ann/.config/MERDX21.INI", [] { /* bring the window forward */ });
//   // Claimed for the first copy; HeldElsewhere for a second, whose first copy then activates

#include <memory>
#include <string>

#include "platform/core/system_services.h"

class DesktopInstanceRegistry final : public InstanceRegistry {
public:
    DesktopInstanceRegistry();
    ~DesktopInstanceRegistry() override;

    InstanceClaimOutcome Claim(const std::string& settingsPath, std::function<void()> activate) override;

private:
    struct Parts;
    std::unique_ptr<Parts> Held;
};
