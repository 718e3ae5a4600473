/*
 * Wires the timedated probe and two setters into one chain that takes each request.
 */
#include "platform/ui/clock_setter_chain.h"

SystemClockSetterChain::SystemClockSetterChain()
    : Chain(TimedatedAnswers, TimeService, Posix)
{
}

ClockSetOutcome SystemClockSetterChain::SetLocalTime(int16_t hour, int16_t minute)
{
    return Chain.SetLocalTime(hour, minute);
}
