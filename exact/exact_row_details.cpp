#include "exact/exact_row_details.h"

#include <ctime>
#include <string_view>

#include "engine/hour_arithmetic.h"
#include "engine/row_names.h"
#include "engine/time_texts.h"
#include "engine/zone_identifiers.h"
#include "exact/local_clock.h"
#include "exact/local_zone_name.h"
#include "exact/offset_changes.h"
#include "exact/place_zones.h"

namespace {

using Moment = std::chrono::system_clock::time_point;
using std::chrono::seconds;

constexpr seconds HalfHour {30 * 60};
constexpr std::string_view PlainZonePrefix = "Etc/";

// The wall clock at GMT plus the offset, on the C library's calendar.
ClockReading WallClockAt(Moment moment, seconds offset)
{
    const std::time_t wallClock = std::chrono::system_clock::to_time_t(moment) + offset.count();
    std::tm fields {};
    gmtime_r(&wallClock, &fields);
    return {static_cast<int16_t>(fields.tm_year + 1900), static_cast<int16_t>(fields.tm_mon + 1),
        static_cast<int16_t>(fields.tm_mday), static_cast<int16_t>(fields.tm_wday), static_cast<int16_t>(fields.tm_hour),
        static_cast<int16_t>(fields.tm_min)};
}

seconds RowOffset(int location, Moment moment, bool halfHour)
{
    return PlaceUtcOffset(location, moment) + (halfHour ? HalfHour : seconds(0));
}

// The next change after `now` of a zone whose offset `offsetAt` gives, with `extra` added to
// the wall clock (a half-hour row); the moment as that clock shows it just before.
ClockChange NextChange(const OffsetAt& offsetAt, Moment now, seconds extra)
{
    ClockChange change;
    const std::optional<Moment> next = NextOffsetChange(offsetAt, now, ChangeHorizon);
    if (!next)
        return change;
    const seconds before = offsetAt(*next - seconds(1));
    change.SummerTimeNow = offsetAt(*next) < before;
    change.Next = WallClockAt(*next, before + extra);
    return change;
}

}

RowDetails ExactRowDetails(Moment now, const SettingsRecord& settings, int field)
{
    if (!RowShowsPlace(settings, field))
        return {};
    const int location = settings.Zone[field];
    const bool halfHour = RowOnHalfHour(settings, field);
    const LocalClock local = LocalClockAt(now);
    const seconds offset = RowOffset(location, now, halfHour);
    const int minutesAhead = static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(offset - local.UtcOffset).count());

    RowDetails details;
    details.Name = std::string(RowName(settings, field).View());
    details.Difference = PlaceDifferenceText(minutesAhead, WallClockAt(now, offset).Weekday, local.Reading.Weekday);

    const std::string zone(ZoneIdentifier(location));
    if (!PlaceZoneKnown(location)) {
        details.Summer = "no summer time: this computer's time-zone database lacks " + zone;
        return details;
    }
    const ClockChange change = NextChange([location](Moment m) { return PlaceUtcOffset(location, m); }, now,
        halfHour ? HalfHour : seconds(0));
    details.Summer = SummerText(change, settings.TimeFormat) + ", by the time-zone database (" + zone + ")";
    return details;
}

std::string BuiltInDatabaseCheck(Moment now, const SettingsRecord& settings, int field, const DisplayTexts& shown)
{
    if (!RowShowsPlace(settings, field))
        return {};
    const int location = settings.Zone[field];
    const std::string_view zone = ZoneIdentifier(location);
    if (zone.empty() || zone.starts_with(PlainZonePrefix) || !PlaceZoneKnown(location))
        return {};
    const ClockReading there = WallClockAt(now, RowOffset(location, now, RowOnHalfHour(settings, field)));

    const SummerState unused {};
    TimeText time;
    FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, there.Hour, there.Minute, 0, 0, 0, unused, time);
    WeekdayText weekday;
    WeekdayName(there.Weekday, weekday);
    const bool otherWeekday = !(weekday == shown.RowWeekday[field]);
    if (time == shown.RowClock[field] && !otherWeekday)
        return {};
    return DatabaseDisagreementText(settings.TimeFormat, there.Hour, there.Minute,
        otherWeekday ? std::optional<int>(there.Weekday) : std::nullopt, zone);
}

RowDetails CurrentRowDetails(const ClockReading& clock, Moment now, const SettingsRecord& settings, int field,
    const DisplayTexts& shown)
{
    if (FlagOn(settings.ExactZones))
        return ExactRowDetails(now, settings, field);
    RowDetails details = BuiltInRowDetails(clock, settings, field);
    details.Database = BuiltInDatabaseCheck(now, settings, field, shown);
    return details;
}

std::string LocalSummerDetails(Moment now, const SettingsRecord& settings)
{
    if (!FlagOn(settings.ExactZones))
        return BuiltInLocalSummerText(settings);
    const LocalClock local = LocalClockAt(now);
    const std::string zone = LocalZoneName();
    std::string text = std::string("Local summer time: ") + (local.SummerTime ? "on" : "off")
        + ", by the computer's time zone" + (zone.empty() ? std::string() : " (" + zone + ")");
    ClockChange change = NextChange([](Moment m) { return LocalClockAt(m).UtcOffset; }, now, seconds(0));
    if (change.Next) {
        change.SummerTimeNow = local.SummerTime;
        text += "; " + SummerText(change, settings.TimeFormat, "local time");
    }
    return text;
}
