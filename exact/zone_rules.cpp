#include "exact/zone_rules.h"

namespace {

// cctz counts in int_fast64_t seconds, the standard library in long: the same on Linux.
cctz::time_point<cctz::seconds> ToCctz(std::chrono::sys_seconds moment)
{
    return cctz::time_point<cctz::seconds>(cctz::seconds(moment.time_since_epoch().count()));
}

std::chrono::sys_seconds FromCctz(cctz::time_point<cctz::seconds> moment)
{
    return std::chrono::sys_seconds(std::chrono::seconds(moment.time_since_epoch().count()));
}

}

std::optional<ZoneRules> ZoneRules::Load(const std::string& nameOrPath)
{
    cctz::time_zone zone;
    if (nameOrPath.empty() || !cctz::load_time_zone(nameOrPath, &zone))
        return std::nullopt;
    return ZoneRules(zone);
}

std::chrono::seconds ZoneRules::UtcOffset(ExactMoment moment) const
{
    return std::chrono::seconds(Zone.lookup(ToCctz(moment.Seconds)).offset);
}

bool ZoneRules::SummerTime(ExactMoment moment) const { return Zone.lookup(ToCctz(moment.Seconds)).is_dst; }

std::string ZoneRules::Abbreviation(ExactMoment moment) const
{
    const char* abbreviation = Zone.lookup(ToCctz(moment.Seconds)).abbr;
    return abbreviation ? std::string(abbreviation) : std::string();
}

std::optional<ZoneChange> ZoneRules::NextChange(ExactMoment moment) const
{
    cctz::time_zone::civil_transition transition {};
    if (!Zone.next_transition(ToCctz(moment.Seconds), &transition))
        return std::nullopt;
    // The civil time jumped to occurs first at the change itself.
    const cctz::time_point<cctz::seconds> at = Zone.lookup(transition.to).trans;
    const cctz::time_zone::absolute_lookup before = Zone.lookup(at - cctz::seconds(1));
    const cctz::time_zone::absolute_lookup after = Zone.lookup(at);
    return ZoneChange {
        .Moment = FromCctz(at),
        .OffsetBefore = std::chrono::seconds(before.offset),
        .OffsetAfter = std::chrono::seconds(after.offset),
        .SummerTimeAfter = after.is_dst,
    };
}
