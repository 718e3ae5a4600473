#pragma once
// Puts the process under a POSIX TZ rule for its lifetime and restores the previous TZ
// (or its absence) afterwards. POSIX rules need no zone files on the machine.
//
//   TimeZoneGuard guard("EST5EDT,M4.1.0,M10.5.0");   // New York's rules of 1993

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* rule)
    {
        if (const char* previous = std::getenv("TZ"))
            Previous = previous;
        setenv("TZ", rule, 1);
        tzset();
    }

    ~TimeZoneGuard()
    {
        if (Previous)
            setenv("TZ", Previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    std::optional<std::string> Previous;
};
