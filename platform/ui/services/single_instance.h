#pragma once
// The real InstanceRegistry: the running copies of one user meet in a private folder
// (PrivateRuntimeFolder). The copy that holds a settings file holds a lock on
// "<key>.lock" there and listens on the local socket "<key>.socket"; a later start on the
// same file finds the lock taken, connects, and asks for the window. Both ends check that the
// other end runs as the same user before acting on it. A start that ends so, launched with X11
// startup notification (DESKTOP_STARTUP_ID), tells the launcher it is done.
//
//   LocalInstanceRegistry instances;
//   instances.Claim("/home/ann/.config/MERDX21.INI", [] { /* bring the window forward */ });
//   // Claimed for the first copy; HeldElsewhere for a second, whose first copy then activates

#include <memory>
#include <string>

#include "platform/core/system_services.h"

class LocalInstanceRegistry final : public InstanceRegistry {
public:
    LocalInstanceRegistry();
    ~LocalInstanceRegistry() override;

    InstanceClaim Claim(const std::string& settingsPath, std::function<void()> activate) override;

private:
    struct Holding;
    std::unique_ptr<Holding> Held;
};
