#include "exact/system_zone.h"

#include <algorithm>
#include <ctime>

#include "engine/zone_tables.h"

namespace {

constexpr std::chrono::seconds HalfHour = std::chrono::minutes(30);

// The offset east of GMT that the three settings give, 0 or 1 each flag.
std::chrono::seconds OffsetOf(const LocalZoneFields& fields)
{
    return std::chrono::hours(ZoneOffset(fields.LocalZone)) + fields.LocalHalf * HalfHour + std::chrono::hours(fields.LocalDST);
}

struct LocalFields {
    std::chrono::seconds Offset;
    int SummerFlag = 0; // tm_isdst: > 0 when the zone file marks the moment as summer time
};

LocalFields FieldsAt(std::time_t moment)
{
    std::tm fields {};
    if (!localtime_r(&moment, &fields))
        return {};
    return {std::chrono::seconds(fields.tm_gmtoff), fields.tm_isdst > 0 ? 1 : 0};
}

}

SystemZone SystemZoneAt(ExactMoment moment)
{
    // localtime_r need not read TZ again, so ask for the rules in force now.
    tzset();
    const std::time_t at = moment.Seconds.time_since_epoch().count();
    const LocalFields now = FieldsAt(at);
    // A week is shorter than any summer time or winter a zone keeps; the nearest change counts.
    constexpr std::time_t week = 7 * 24 * 60 * 60;
    constexpr int weeksPerYear = 53;
    for (int weeks = 1; weeks <= weeksPerYear; ++weeks) {
        for (std::time_t step : {-week, week}) {
            const LocalFields other = FieldsAt(at + step * weeks);
            if (other.SummerFlag == now.SummerFlag)
                continue;
            const std::chrono::seconds standard = std::min(now.Offset, other.Offset);
            return {now.Offset, standard, now.Offset > standard};
        }
    }
    return {now.Offset, now.Offset, false};
}

LocalZoneFields NearestLocalZone(const SystemZone& zone)
{
    // Summer time in the built-in mode is one hour: a zone that keeps another amount is told
    // by its offset alone.
    const int16_t summerFlag = zone.SummerTime && zone.UtcOffset - zone.StandardOffset == std::chrono::hours(1) ? 1 : 0;
    LocalZoneFields nearest;
    std::chrono::seconds bestDistance = std::chrono::seconds::max();
    int bestRank = 0;
    for (int16_t dst : {int16_t {0}, int16_t {1}}) {
        for (int16_t half : {int16_t {0}, int16_t {1}}) {
            for (int16_t index = 0; index < ZoneCount; ++index) {
                const LocalZoneFields fields {index, half, dst};
                const std::chrono::seconds offset = OffsetOf(fields);
                const std::chrono::seconds distance = offset > zone.UtcOffset ? offset - zone.UtcOffset : zone.UtcOffset - offset;
                // Nearer wins; at the same distance, the zone's own summer time, then the half hour.
                const int rank = (dst == summerFlag ? 2 : 0) + (half == 1 ? 1 : 0);
                if (distance < bestDistance || (distance == bestDistance && rank > bestRank)) {
                    bestDistance = distance;
                    bestRank = rank;
                    nearest = fields;
                }
            }
        }
    }
    return nearest;
}

LocalZoneFields LocalZoneAt(ExactMoment moment)
{
    const SystemZone zone = SystemZoneAt(moment);
    return NearestLocalZone(zone);
}
