#include "exact/zone_rules.h"

#include <cctz/time_zone.h>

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
    return ZoneRules(std::make_shared<const cctz::time_zone>(zone));
}

std::chrono::seconds ZoneRules::UtcOffset(ExactMoment moment) const
{
    return std::chrono::seconds(Zone->lookup(ToCctz(moment.Seconds)).offset);
}

bool ZoneRules::SummerTime(ExactMoment moment) const { return Zone->lookup(ToCctz(moment.Seconds)).is_dst; }

std::string ZoneRules::Abbreviation(ExactMoment moment) const
{
    const char* abbreviation = Zone->lookup(ToCctz(moment.Seconds)).abbr;
    return abbreviation ? std::string(abbreviation) : std::string();
}

std::optional<ZoneChange> ZoneRules::NextChange(ExactMoment moment) const
{
    if (std::optional<ZoneChange> listed = ListedChange(moment))
        return listed;
    // cctz lists a zone's changes only some 400 years past the last one its file gives, and
    // reads later moments through the 400-year cycle of the Gregorian calendar (146,097 days,
    // whole weeks), over which a closing rule repeats exactly. So a later change is the one
    // found whole cycles earlier, moved on again, when the offsets at its moment agree.
    constexpr std::chrono::seconds cycle = std::chrono::days(146097);
    constexpr int cyclesInTheRange = 25; // years 1 to 9999
    for (int cycles = 1; cycles <= cyclesInTheRange; ++cycles) {
        std::optional<ZoneChange> earlier = ListedChange(ExactMoment(moment.Seconds - cycles * cycle));
        if (!earlier)
            continue;
        ZoneChange change = *earlier;
        change.Moment += cycles * cycle;
        const bool repeats = change.Moment > moment.Seconds
            && UtcOffset(ExactMoment(change.Moment - std::chrono::seconds(1))) == change.OffsetBefore
            && UtcOffset(ExactMoment(change.Moment)) == change.OffsetAfter;
        if (!repeats)
            return std::nullopt; // a change of the listed years, not of a rule that goes on
        return change;
    }
    return std::nullopt;
}

std::optional<ZoneChange> ZoneRules::ListedChange(ExactMoment moment) const
{
    cctz::time_zone::civil_transition transition {};
    if (!Zone->next_transition(ToCctz(moment.Seconds), &transition))
        return std::nullopt;
    // The civil time jumped to occurs first at the change itself.
    const cctz::time_point<cctz::seconds> at = Zone->lookup(transition.to).trans;
    const cctz::time_zone::absolute_lookup before = Zone->lookup(at - cctz::seconds(1));
    const cctz::time_zone::absolute_lookup after = Zone->lookup(at);
    return ZoneChange {
        .Moment = FromCctz(at),
        .OffsetBefore = std::chrono::seconds(before.offset),
        .OffsetAfter = std::chrono::seconds(after.offset),
        .SummerTimeAfter = after.is_dst,
    };
}
