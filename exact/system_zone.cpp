#include "exact/system_zone.h"

#include <algorithm>
#include <ctime>

#include "engine/zone_tables.h"

namespace {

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

LocalZoneFields NearestLocalZone(std::chrono::seconds standardOffset, bool summerTime)
{
    constexpr std::chrono::seconds halfHour = std::chrono::minutes(30);
    LocalZoneFields nearest;
    std::chrono::seconds bestDistance = std::chrono::seconds::max();
    // The half hour first, so that it wins a tie.
    for (int16_t half : {int16_t {1}, int16_t {0}}) {
        for (int16_t zone = 0; zone < ZoneCount; ++zone) {
            const std::chrono::seconds offset = std::chrono::hours(ZoneOffset(zone)) + half * halfHour;
            const std::chrono::seconds distance = offset > standardOffset ? offset - standardOffset : standardOffset - offset;
            if (distance < bestDistance) {
                bestDistance = distance;
                nearest = {zone, half, 0};
            }
        }
    }
    nearest.LocalDST = summerTime ? 1 : 0;
    return nearest;
}

LocalZoneFields LocalZoneAt(ExactMoment moment)
{
    const SystemZone zone = SystemZoneAt(moment);
    return NearestLocalZone(zone.StandardOffset, zone.SummerTime);
}
