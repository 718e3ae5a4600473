#pragma once
// The system version the program reports: the one it stands in for, 3.10; and the name of
// the operating system it really runs on, for the About box.

#include <cstdint>
#include <string>

#include "platform/core/system_services.h"

// Low byte the major version, high byte the minor version.
constexpr uint16_t MakeVersion(uint8_t major, uint8_t minor) { return static_cast<uint16_t>(major | (minor << 8)); }
constexpr uint8_t MajorVersion(uint16_t version) { return static_cast<uint8_t>(version & 0xFF); }
constexpr uint8_t MinorVersion(uint16_t version) { return static_cast<uint8_t>(version >> 8); }

constexpr uint16_t ReportedSystemVersion = MakeVersion(3, 10);
static_assert(ReportedSystemVersion == 0x0A03);

class SystemVersionSource final : public VersionSource {
public:
    uint16_t GetVersion() const override;
};

// The kernel's name of the operating system (uname's sysname): "Linux" here, "FreeBSD" there;
// "Linux" when the kernel does not say.
std::string OperatingSystemName();
