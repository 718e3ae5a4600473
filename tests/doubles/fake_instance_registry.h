#pragma once
// An InstanceRegistry that answers what it is told and records each claim; Ask() plays a
// second start asking for the window.
//
//   FakeInstanceRegistry instances(InstanceClaim::HeldElsewhere);
//   ScopedServices guard({.Instances = &instances});

#include <functional>
#include <string>
#include <vector>

#include "platform/core/system_services.h"

class FakeInstanceRegistry : public InstanceRegistry {
public:
    explicit FakeInstanceRegistry(InstanceClaim answer = InstanceClaim::Claimed, std::string reason = {})
        : Answer(answer), Reason(std::move(reason))
    {
    }

    InstanceClaimOutcome Claim(const std::string& settingsPath, std::function<void()> activate) override
    {
        Claims.push_back(settingsPath);
        if (Answer == InstanceClaim::Claimed || Answer == InstanceClaim::Unreachable)
            Activate = std::move(activate);
        return {Answer, Reason};
    }

    // Another start on the claimed file asks for the window; false when nothing was claimed.
    bool Ask() const
    {
        if (!Activate)
            return false;
        Activate();
        return true;
    }

    InstanceClaim Answer;
    std::string Reason;
    std::vector<std::string> Claims;
    std::function<void()> Activate;
};
