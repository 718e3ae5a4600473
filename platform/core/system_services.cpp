#include "platform/core/system_services.h"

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

SystemServices& Services() { return Current(); }

ScopedServices::ScopedServices(const SystemServices& replacements)
    : Saved(Current())
{
    SystemServices& services = Current();
    ReplaceIfGiven(services.Clock, replacements.Clock);
    ReplaceIfGiven(services.ClockSetter, replacements.ClockSetter);
    ReplaceIfGiven(services.Version, replacements.Version);
    ReplaceIfGiven(services.Screen, replacements.Screen);
    ReplaceIfGiven(services.Paths, replacements.Paths);
    ReplaceIfGiven(services.Help, replacements.Help);
    ReplaceIfGiven(services.Beep, replacements.Beep);
    ReplaceIfGiven(services.MessageBoxes, replacements.MessageBoxes);
}

ScopedServices::~ScopedServices() { Current() = Saved; }
