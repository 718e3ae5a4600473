#include "platform/core/clock_setter_reasons.h"

#include <cerrno>
#include <cstring>

namespace {

struct ErrorReason {
    std::string_view ErrorName;
    std::string_view Reason;
    ClockRefusalKind Kind = ClockRefusalKind::Final;
};

constexpr ClockRefusalKind NoService = ClockRefusalKind::NoTimeService;
constexpr ClockRefusalKind NoAnswer = ClockRefusalKind::Unanswered;

constexpr ErrorReason TimeServiceReasons[] = {
    { "org.freedesktop.timedate1.AutomaticTimeSyncEnabled", ClockRefusal::AutomaticSynchronisation },
    { "org.freedesktop.DBus.Error.AccessDenied", ClockRefusal::NotAllowed },
    { "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", ClockRefusal::NotAllowed },
    { "org.freedesktop.PolicyKit1.Error.NotAuthorized", ClockRefusal::NotAllowed },
    { "org.freedesktop.PolicyKit1.Error.Cancelled", ClockRefusal::NotAllowed },
    { "org.freedesktop.DBus.Error.ServiceUnknown", ClockRefusal::ServiceAbsent, NoService },
    { "org.freedesktop.DBus.Error.NameHasNoOwner", ClockRefusal::ServiceAbsent, NoService },
    // No bus to ask, or the connection lost during the call: nothing is known of the service.
    { "org.freedesktop.DBus.Error.NoServer", ClockRefusal::BusUnreachable },
    { "org.freedesktop.DBus.Error.Disconnected", ClockRefusal::BusUnreachable },
    { "org.freedesktop.DBus.Error.UnknownObject", ClockRefusal::ServiceAbsent },
    { "org.freedesktop.DBus.Error.UnknownMethod", ClockRefusal::ServiceAbsent },
    { "org.freedesktop.DBus.Error.NoReply", ClockRefusal::ServiceSilent, NoAnswer },
    { "org.freedesktop.DBus.Error.Timeout", ClockRefusal::ServiceSilent, NoAnswer },
    { "org.freedesktop.DBus.Error.TimedOut", ClockRefusal::ServiceSilent, NoAnswer },
    { "org.freedesktop.DBus.Error.InvalidArgs", ClockRefusal::InvalidTime },
};

// "text" -> "The system refused to set the clock: text." (no second full stop).
ClockSetOutcome OtherRefusal(std::string_view said)
{
    std::string reason(ClockRefusal::OtherPrefix);
    reason += said.empty() ? std::string_view("no reason given") : said;
    if (reason.back() != '.')
        reason += '.';
    return { .Succeeded = false, .Reason = std::move(reason) };
}

}

ClockSetOutcome ClockSetAccepted() { return { .Succeeded = true, .Reason = {} }; }

ClockSetOutcome ClockSetRefused(std::string_view reason, ClockRefusalKind kind)
{
    return { .Succeeded = false, .Reason = std::string(reason), .Refusal = kind };
}

ClockSetOutcome RefusalForErrno(int error)
{
    switch (error) {
    case EPERM:
    case EACCES:
        return ClockSetRefused(ClockRefusal::NotAllowed);
    case EINVAL:
        return ClockSetRefused(ClockRefusal::InvalidTime);
    default:
        return OtherRefusal(std::strerror(error));
    }
}

ClockSetOutcome RefusalForTimeServiceError(std::string_view errorName, std::string_view errorMessage)
{
    // Spawning a bus-activated service fails under this family of names. Only a service that
    // is not installed means there is none; one that is installed but failed to start still
    // decides (its policy must not be passed by setting the clock another way).
    if (errorName == "org.freedesktop.DBus.Error.Spawn.ServiceNotFound")
        return ClockSetRefused(ClockRefusal::ServiceAbsent, NoService);
    if (errorName.starts_with("org.freedesktop.DBus.Error.Spawn."))
        return ClockSetRefused(ClockRefusal::ServiceAbsent);
    for (const ErrorReason& known : TimeServiceReasons) {
        if (known.ErrorName == errorName)
            return ClockSetRefused(known.Reason, known.Kind);
    }
    return OtherRefusal(errorMessage.empty() ? errorName : errorMessage);
}
