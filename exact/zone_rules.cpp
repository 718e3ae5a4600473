#include "exact/zone_rules.h"

#include <algorithm>
#include <array>

#include "engine/database_place.h"
#include "exact/zone_file_contents.h"
#include "exact/zone_file_source.h"

// The clock a zone keeps at a moment; two moments with equal clocks have no change between them.
struct ZoneClock {
    std::chrono::seconds Offset {0};
    bool SummerTime = false;
    std::string_view Abbreviation; // within the zone's contents
    bool operator==(const ZoneClock&) const = default;
};

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// Years whose rule changes are looked through for the next one: a rule's changes of one year
// can fall a week into the next (a change time of up to 167 hours), and a year with summer
// time has a change in it; the C library's reading of a rule by the year of GMT may also
// change the clock at a year's start.
constexpr int YearsLookedThrough = 3;
// Past this the closing rule is not asked for changes (its arithmetic stays in 64 bits).
constexpr std::int64_t LastYearOfChanges = 100'000'000;

ZoneClock ClockOfType(const ZoneTimeType& type) { return {type.Offset, type.SummerTime, type.Abbreviation}; }

}

ZoneRulesReading ZoneRules::FromBytes(std::string_view bytes)
{
    ZoneContentReading content = LoadZoneContent(bytes);
    ZoneRulesReading reading;
    reading.Problem = content.Problem;
    if (content.Contents)
        reading.Rules = ZoneRules(std::move(content.Contents));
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

ZoneClock ZoneRules::ClockAt(sys_seconds moment) const
{
    const ZoneFileContents& zone = *Zone;
    const std::vector<std::int64_t>& changes = zone.ChangeMoments;
    const std::int64_t at = moment.time_since_epoch().count();
    if (zone.ClosingRule && (changes.empty() || at >= changes.back())) {
        const RuleClock clock = ::ClockAt(*zone.ClosingRule, moment);
        return {clock.Offset, clock.SummerTime, clock.Abbreviation};
    }
    const auto after = std::ranges::upper_bound(changes, at);
    if (after == changes.begin())
        return ClockOfType(zone.Types[zone.TypeBeforeChanges]);
    return ClockOfType(zone.Types[zone.ChangeTypes[static_cast<std::size_t>(after - changes.begin() - 1)]]);
}

std::chrono::seconds ZoneRules::UtcOffset(ExactMoment moment) const { return ClockAt(moment.Seconds).Offset; }

bool ZoneRules::SummerTime(ExactMoment moment) const { return ClockAt(moment.Seconds).SummerTime; }

std::string ZoneRules::Abbreviation(ExactMoment moment) const { return std::string(ClockAt(moment.Seconds).Abbreviation); }

std::optional<ZoneChange> ZoneRules::ChangeAt(sys_seconds moment) const
{
    const ZoneClock before = ClockAt(moment - seconds(1));
    const ZoneClock after = ClockAt(moment);
    if (before == after)
        return std::nullopt;
    return ZoneChange {
        .Moment = moment,
        .OffsetBefore = before.Offset,
        .OffsetAfter = after.Offset,
        .SummerTimeAfter = after.SummerTime,
    };
}

std::optional<ZoneChange> ZoneRules::NextChange(ExactMoment moment) const
{
    const std::vector<std::int64_t>& changes = Zone->ChangeMoments;
    const std::int64_t at = moment.Seconds.time_since_epoch().count();
    // A listed change to the same clock (a new rule's name for the same time) is none.
    for (auto next = std::ranges::upper_bound(changes, at); next != changes.end(); ++next)
        if (std::optional<ZoneChange> change = ChangeAt(sys_seconds(seconds(*next))))
            return change;
    if (!Zone->ClosingRule || !Zone->ClosingRule->HasSummerTime)
        return std::nullopt;
    const sys_seconds from = changes.empty() ? moment.Seconds : std::max(moment.Seconds, sys_seconds(seconds(changes.back())));
    const std::optional<sys_seconds> next = RuleChangeAfter(from);
    return next ? ChangeAt(*next) : std::nullopt;
}

std::optional<std::chrono::sys_seconds> ZoneRules::RuleChangeAfter(sys_seconds moment) const
{
    const PosixZoneRule& rule = *Zone->ClosingRule;
    const std::int64_t year = YearOfMoment(moment);
    if (year > LastYearOfChanges)
        return std::nullopt;
    std::array<sys_seconds, 3 * (YearsLookedThrough + 1)> candidates {};
    std::size_t count = 0;
    for (std::int64_t y = year - 1; y < year + YearsLookedThrough; ++y) {
        for (const sys_seconds change : RuleChangesOfYear(rule, y))
            candidates[count++] = change;
        candidates[count++] = YearStart(y + 1);
    }
    std::sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        if (candidates[i] > moment && ChangeAt(candidates[i]))
            return candidates[i];
    return std::nullopt;
}
