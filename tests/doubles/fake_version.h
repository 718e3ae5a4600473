#pragma once
// A system version chosen by the test: low byte major, high byte minor (3.0 is 0x0003,
// 3.10 is 0x0A03).

#include <cstdint>

#include "platform/core/system_services.h"

class FakeVersion final : public VersionSource {
public:
    explicit FakeVersion(uint16_t version = 0x0003)
        : Version(version)
    {
    }

    uint16_t GetVersion() const override { return Version; }

    uint16_t Version;
};
