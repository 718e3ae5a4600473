/*
 * Holds the one table of service pointers that Services() hands out by reference, and lets
 * ScopedServices swap entries and put them back.
 */
#include "platform/core/system_services.h"

#include <ctime>

namespace {

SystemServices& Current()
{
    static SystemServices services;
    return services;
}

template <class T>
void ReplaceIfGiven(T*& slot, T* replacement)
{
    if (replacement)
        slot = replacement;
}

}

std::chrono::system_clock::time_point MomentOfLocalTime(const LocalDateTime& now)
{
    std::tm fields {};
    // std::tm counts years from 1900 and months from 0, so January 1993 becomes 93 and 0.
    fields.tm_year = now.Year - 1900;
    fields.tm_mon = now.Month - 1;
    fields.tm_mday = now.Day;
    fields.tm_hour = now.Hour;
    fields.tm_min = now.Minute;
    fields.tm_sec = now.Second;
    // A negative value makes mktime work out whether daylight saving applies; 0 would declare
    // standard time, even for a summer reading.
    fields.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&fields));
}

std::vector<RECT> ScreenMetrics::ScreenAreas() const { return {RECT{0, 0, ScreenWidth(), ScreenHeight()}}; }

SystemServices& Services() { return Current(); }

ScopedServices::ScopedServices(const SystemServices& replacements)
    : Saved(Current())
{
    // Saved already holds the full table, copied before any slot changes.
    SystemServices& services = Current();
    ReplaceIfGiven(services.Clock, replacements.Clock);
    ReplaceIfGiven(services.ClockSetter, replacements.ClockSetter);
    ReplaceIfGiven(services.Version, replacements.Version);
    ReplaceIfGiven(services.Screen, replacements.Screen);
    ReplaceIfGiven(services.Paths, replacements.Paths);
    ReplaceIfGiven(services.Help, replacements.Help);
    ReplaceIfGiven(services.Beep, replacements.Beep);
    ReplaceIfGiven(services.MessageBoxes, replacements.MessageBoxes);
    ReplaceIfGiven(services.Clipboard, replacements.Clipboard);
    ReplaceIfGiven(services.Instances, replacements.Instances);
    ReplaceIfGiven(services.Forms, replacements.Forms);
}

// Puts back the whole table, including slots set directly through Services() meanwhile, so nested
// guards must end in reverse order.
ScopedServices::~ScopedServices() { Current() = Saved; }
