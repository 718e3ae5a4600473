// Any bytes as a zone file, read as the program reads one (zone_file_contents.h, kept by
// zone_file_source.h): a zone that loads answers every question about any moment of years 1 to
// 9999 with an offset within a day of GMT, its changes follow one another in time, and each
// change is the clock a second before it against the clock at it. The same bytes as a closing
// rule (posix_zone_rule.h): a rule that parses gives one of its two clocks at every moment.
//
// A run keeps at most MostZoneContents distinct files (zone_file_source.h). This target checks that bound too:
// once it is reached, new bytes are refused as LimitReached and bytes loaded before still
// load. From then on the questions go to one of the system's zones with hard cases (Dublin's
// negative summer time, Lord Howe's half hour, Troll's two hours, New York, Kolkata, Paris),
// chosen by the input, so a long run goes on finding moments that trouble the answers.
//
// Input: eight bytes that give one more moment to ask about (seconds since 1970, cut to years
// 1 to 9999), then the bytes of the file.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/posix_zone_rule.h"
#include "exact/zone_file_contents.h"
#include "exact/zone_file_source.h"
#include "exact/zone_rules.h"

namespace {

using std::chrono::seconds;

void Check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "zone_file_fuzzer: %s\n", what);
    std::abort();
}

// Moments across the range a row can show: year 1, the listed years, 2038 and beyond, 9999.
constexpr std::int64_t FirstMoment = -62135596800; // 0001-01-01 00:00 UTC
constexpr std::int64_t LastMoment = 253402300799;   // 9999-12-31 23:59:59 UTC
constexpr std::int64_t Moments[] = {FirstMoment, -2208988800, 0, 725846400, 1767225600, 2147483647, 2208988800,
    4102444800, 32503680000, LastMoment};

constexpr const char* HardZones[] = {"Europe/Dublin", "Australia/Lord_Howe", "Antarctica/Troll", "America/New_York",
    "Asia/Kolkata", "Europe/Paris"};

constexpr seconds MostWest = std::chrono::hours(-25), MostEast = std::chrono::hours(26);

void Ask(const ZoneRules& zone, std::int64_t at)
{
    const ExactMoment moment {std::chrono::sys_seconds(seconds(at))};
    const seconds offset = zone.UtcOffset(moment);
    Check(offset > MostWest && offset < MostEast, "an offset more than a day from GMT");
    (void)zone.SummerTime(moment);
    (void)zone.Abbreviation(moment);
    ExactMoment from = moment;
    for (int step = 0; step < 3; ++step) {
        const std::optional<ZoneChange> change = zone.NextChange(from);
        if (!change)
            break;
        Check(change->Moment > from.Seconds, "a next change is not after the moment");
        Check(zone.UtcOffset(ExactMoment(change->Moment)) == change->OffsetAfter, "a change's offset after is not the zone's");
        Check(zone.UtcOffset(ExactMoment(change->Moment - seconds(1))) == change->OffsetBefore,
            "a change's offset before is not the zone's a second before");
        Check(zone.SummerTime(ExactMoment(change->Moment)) == change->SummerTimeAfter, "a change's summer time is not the zone's");
        from = ExactMoment(change->Moment);
    }
}

// The bytes as a closing rule: each moment is on the rule's standard time or its summer time.
void AskRule(std::string_view text, std::int64_t at)
{
    const std::optional<PosixZoneRule> rule = ParsePosixZoneRule(text);
    if (!rule)
        return;
    for (const std::int64_t moment : {at, FirstMoment, LastMoment}) {
        const RuleClock clock = ClockAt(*rule, std::chrono::sys_seconds(seconds(moment)));
        const bool standard = !clock.SummerTime && clock.Offset == rule->StandardOffset && clock.Abbreviation == rule->StandardName;
        const bool summer = clock.SummerTime && rule->HasSummerTime && clock.Offset == rule->SummerOffset
            && clock.Abbreviation == rule->SummerName;
        Check(standard || summer, "a rule's clock is neither of its two");
    }
}

// Read before any input, so that they are within the bound.
const std::vector<ZoneRules>& HardZoneRules()
{
    static const std::vector<ZoneRules> zones = [] {
        std::vector<ZoneRules> loaded;
        for (const char* name : HardZones)
            if (std::optional<ZoneRules> zone = ZoneRules::Load(std::string("/usr/share/zoneinfo/") + name))
                loaded.push_back(*zone);
        return loaded;
    }();
    return zones;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    constexpr std::size_t MomentBytes = 8;
    std::int64_t extra = 0;
    if (size >= MomentBytes) {
        std::memcpy(&extra, data, MomentBytes);
        extra = FirstMoment + static_cast<std::int64_t>(static_cast<std::uint64_t>(extra)
            % static_cast<std::uint64_t>(LastMoment - FirstMoment + 1));
        data += MomentBytes;
        size -= MomentBytes;
    }
    HardZoneRules();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AskRule(bytes, extra);
    const bool parsed = ParseZoneFile(bytes).has_value();
    const std::size_t before = ZoneContentsLoaded();
    const ZoneRulesReading reading = ZoneRules::FromBytes(bytes);
    Check(parsed == (reading.Problem != ZoneFileProblem::NotZoneRules), "the reader and the zone disagree on a file");
    Check(ZoneContentsLoaded() <= MostZoneContents, "the run keeps more zone files than its bound");
    if (reading.Problem == ZoneFileProblem::LimitReached) {
        Check(before == MostZoneContents, "refused as past the bound before the bound was reached");
        const std::vector<ZoneRules>& hard = HardZoneRules();
        if (!hard.empty())
            Ask(hard[(size == 0 ? 0 : static_cast<unsigned char>(bytes.back())) % hard.size()], extra);
        return 0;
    }
    Check(reading.Rules.has_value() == (reading.Problem == ZoneFileProblem::None), "rules and problem disagree");
    if (!reading.Rules)
        return 0;
    Check(ZoneRules::FromBytes(bytes).Rules.has_value(), "the same bytes load once and not again");
    for (std::int64_t at : Moments)
        Ask(*reading.Rules, at);
    Ask(*reading.Rules, extra);
    return 0;
}
