#pragma once
// The program from its version check to the end of its message loop, with the services already
// installed (the real ones by main(), doubles by the tests). Every path returns exit code 0.
//
//   RunProgram({"/P"});   // runs the clock in private mode until its window is closed; 0

#include <cstdint>
#include <span>
#include <string>

// True for 3.1 and later: the low byte is the major version, the high byte the minor one.
//   0x0A03 (3.10) -> true,  0x0003 (3.0) -> false,  0x0004 (4.0) -> true
constexpr bool VersionSupported(uint16_t version)
{
    const int major = version & 0xFF;
    const int minor = version >> 8;
    return major > 3 || (major == 3 && minor >= 1);
}
static_assert(VersionSupported(0x0A03) && !VersionSupported(0x0003) && VersionSupported(0x0004));

int RunProgram(std::span<const std::string> arguments);
