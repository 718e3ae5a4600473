/*
 * Passes a request to set the local time, with its answer callback, to the chain it holds.
 */
#include "platform/ui/services/internal/clock_setter_chain.h"

SystemClockSetterChain::SystemClockSetterChain()
    : Chain(TimeService, Posix)
{
}

void SystemClockSetterChain::SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer)
{
    Chain.SetLocalTime(hour, minute, std::move(answer));
}
