#include "exact/zone_rules.h"

#include <cctz/time_zone.h>

#include "engine/database_place.h"
#include "exact/zone_file_source.h"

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

ZoneRulesReading ZoneRules::FromBytes(std::string_view bytes)
{
    cctz::time_zone zone;
    ZoneRulesReading reading;
    reading.Problem = LoadZoneContent(bytes, zone);
    if (reading.Problem == ZoneFileProblem::None)
        reading.Rules = ZoneRules(std::make_shared<const cctz::time_zone>(zone));
    return reading;
}

ZoneRulesReading ZoneRules::Read(const std::string& nameOrPath)
{
    // A name stays inside the zone folder; anything else is no zone and opens nothing.
    if (nameOrPath.empty() || (nameOrPath.front() != '/' && !IsZoneName(nameOrPath)))
        return {};
    return ReadFile(ZoneFilePath(nameOrPath));
}

ZoneRulesReading ZoneRules::ReadFile(const std::string& path)
{
    ZoneFileReading file = ReadZoneInfoFile(path, MaxZoneFileBytes);
    if (file.Problem != ZoneFileProblem::None)
        return {std::nullopt, file.Problem, file.Stamp};
    ZoneRulesReading reading = FromBytes(file.Bytes);
    reading.Stamp = file.Stamp;
    return reading;
}

std::optional<ZoneRules> ZoneRules::Load(const std::string& nameOrPath) { return Read(nameOrPath).Rules; }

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
