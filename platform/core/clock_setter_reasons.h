#pragma once
// Why the clock was not set, in words the user can be shown: one text per cause, and the
// mapping from what the system answered (an errno, a time-service error) to those texts.

#include <string>
#include <string_view>

#include "platform/core/program_texts.h"
#include "platform/core/system_services.h"

namespace ClockRefusal {
inline constexpr std::string_view NotAllowed = Marked("You are not allowed to set the clock.");
inline constexpr std::string_view AutomaticSynchronisation
    = Marked("The system refused to set the clock: automatic time synchronisation is on.");
inline constexpr std::string_view ServiceAbsent
    = Marked("The clock could not be set: the system's time service is not available.");
inline constexpr std::string_view BusUnreachable
    = Marked("The clock could not be set: the system's message bus could not be reached.");
inline constexpr std::string_view ServiceSilent
    = Marked("The clock could not be set: the system's time service did not answer.");
inline constexpr std::string_view InvalidTime = Marked("The clock could not be set: the time is not valid.");
// Followed by what the system said, then a full stop.
inline constexpr std::string_view OtherPrefix = "The system refused to set the clock: ";
}

ClockSetOutcome ClockSetAccepted();
ClockSetOutcome ClockSetRefused(std::string_view reason, ClockRefusalKind kind = ClockRefusalKind::Final);

// The outcome of a failed clock_settime: EPERM is a missing privilege, EINVAL a time the
// kernel does not take, anything else is told with the system's own words.
//   RefusalForErrno(EPERM).Reason == "You are not allowed to set the clock."
ClockSetOutcome RefusalForErrno(int error);

// The outcome of a D-Bus error answered to the time service's SetTime: `errorName` the
// D-Bus error name, `errorMessage` its text (used only for errors without a text of ours).
// Only errors in which the bus answered that no time service is there (no owner of the name,
// none installed to activate) are of kind NoTimeService; a bus that cannot be reached or drops
// the connection answers nothing about the service, so its refusal is final. Errors of a
// service that did not answer in time are of kind Unanswered.
//   RefusalForTimeServiceError("org.freedesktop.timedate1.AutomaticTimeSyncEnabled", "...").Reason
//     == "The system refused to set the clock: automatic time synchronisation is on."
ClockSetOutcome RefusalForTimeServiceError(std::string_view errorName, std::string_view errorMessage);
