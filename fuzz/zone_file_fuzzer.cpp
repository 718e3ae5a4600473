// Any bytes as a zone file, read as the program reads one (into cctz through this program's
// zone source): a zone that loads answers every question about any moment of years 1 to 9999,
// and its changes follow one another in time.
//
// cctz keeps every zone it loads for the life of the process, so a run hands it at most
// MostZoneContents distinct files (zone_file_source.h). This target checks that bound too:
// once it is reached, new bytes are refused as LimitReached and bytes loaded before still
// load. Only the first inputs of a process reach cctz's parser; a longer fuzzing run covers
// more of it by running the target again.
//
// Input: the bytes of the file.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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
constexpr std::int64_t Moments[] = {-62135596800, -2208988800, 0, 725846400, 1767225600, 2147483647, 2208988800,
    4102444800, 32503680000, 253402300799};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t before = ZoneContentsLoaded();
    const ZoneRulesReading reading = ZoneRules::FromBytes(bytes);
    Check(ZoneContentsLoaded() <= MostZoneContents, "the run keeps more zone files than its bound");
    if (reading.Problem == ZoneFileProblem::LimitReached) {
        Check(before == MostZoneContents, "refused as past the bound before the bound was reached");
        return 0;
    }
    Check(reading.Rules.has_value() == (reading.Problem == ZoneFileProblem::None), "rules and problem disagree");
    if (!reading.Rules)
        return 0;
    const ZoneRules& zone = *reading.Rules;
    Check(ZoneRules::FromBytes(bytes).Rules.has_value(), "the same bytes load once and not again");
    for (std::int64_t at : Moments) {
        const ExactMoment moment {std::chrono::sys_seconds(seconds(at))};
        (void)zone.UtcOffset(moment);
        (void)zone.SummerTime(moment);
        (void)zone.Abbreviation(moment);
        ExactMoment from = moment;
        for (int step = 0; step < 3; ++step) {
            const std::optional<ZoneChange> change = zone.NextChange(from);
            if (!change)
                break;
            Check(change->Moment > from.Seconds, "a next change is not after the moment");
            Check(zone.UtcOffset(ExactMoment(change->Moment)) == change->OffsetAfter, "a change's offset after is not the zone's");
            from = ExactMoment(change->Moment);
        }
    }
    return 0;
}
