#include "exact/exact_row_details.h"

#include <ctime>
#include <string_view>

#include "engine/daylight_text.h"
#include "engine/hour_arithmetic.h"
#include "engine/row_names.h"
#include "engine/text_language.h"
#include "engine/time_texts.h"
#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"
#include "exact/database_zones.h"
#include "exact/internal/place_zone_table.h"
#include "exact/local_clock.h"
#include "exact/local_zone_name.h"
#include "exact/offset_changes.h"
#include "exact/place_zones.h"
#include "exact/row_position.h"

namespace {

using std::chrono::seconds;

constexpr seconds HalfHour {30 * 60};
constexpr std::string_view PlainZonePrefix = "Etc/";
// A zone file may list a change of its summer-time mark alone (the offset stays): such
// changes are passed over, a few at most.
constexpr int MostChangesPassedOver = 8;

// The wall clock at GMT plus the offset, on the C library's calendar.
ClockReading WallClockAt(std::chrono::sys_seconds moment, seconds offset)
{
    const std::time_t wallClock = static_cast<std::time_t>((moment + offset).time_since_epoch().count());
    std::tm fields {};
    gmtime_r(&wallClock, &fields);
    return {static_cast<int16_t>(fields.tm_year + 1900), static_cast<int16_t>(fields.tm_mon + 1),
        static_cast<int16_t>(fields.tm_mday), static_cast<int16_t>(fields.tm_wday), static_cast<int16_t>(fields.tm_hour),
        static_cast<int16_t>(fields.tm_min)};
}

seconds RowOffset(int location, ExactMoment moment, bool halfHour)
{
    return PlaceUtcOffset(location, moment) + (halfHour ? HalfHour : seconds(0));
}

// The row's offset on the database: its zone's, or for a built-in place whose zone this
// computer lacks, its standard offset (as its texts take it).
seconds RowOffset(const ZoneRules* zone, const SettingsRecord& settings, int field, ExactMoment moment)
{
    const seconds extra = RowOnHalfHour(settings, field) ? HalfHour : seconds(0);
    if (zone)
        return zone->UtcOffset(moment) + extra;
    return std::chrono::hours(LocationOffset(settings.Zone[field])) + extra;
}

// A change of the clocks within the horizon, as the clock shows it just before (with `extra`
// for a half-hour row). Summer time is what is ahead: the place is on it now when the change
// puts its clocks back, whatever its zone file marks (Dublin marks its winter).
ClockChange ChangeShown(seconds before, seconds after, std::chrono::sys_seconds moment, seconds extra)
{
    return ChangeAt(after < before, WallClockAt(moment, before + extra));
}

// The place's next change of offset within the horizon.
ClockChange PlaceChange(const ZoneRules& zone, ExactMoment now, seconds extra)
{
    const auto horizon = now.Seconds + ChangeHorizon;
    ExactMoment from = now;
    for (int passed = 0; passed <= MostChangesPassedOver; ++passed) {
        const std::optional<ZoneChange> change = zone.NextChange(from);
        if (!change || change->Moment > horizon)
            break;
        if (change->OffsetAfter != change->OffsetBefore)
            return ChangeShown(change->OffsetBefore, change->OffsetAfter, change->Moment, extra);
        from = ExactMoment(change->Moment);
    }
    return {};
}

// The computer's next change of offset within the horizon, from the C library's reading.
ClockChange LocalChange(ExactMoment now)
{
    const OffsetAt offsetAt = [](std::chrono::sys_seconds m) { return LocalClockAt(m).UtcOffset; };
    const std::optional<std::chrono::sys_seconds> next = NextOffsetChange(offsetAt, now.Seconds, ChangeHorizon);
    if (!next)
        return {};
    return ChangeShown(offsetAt(*next - seconds(1)), offsetAt(*next), *next, seconds(0));
}

// The day's sunrise and sunset at the row's place, on its clock; "" where its position is not known.
std::string RowDaylight(const SettingsRecord& settings, int field, ExactMoment now, const ClockOffsetAt& offsetAt)
{
    const std::optional<GeoPosition> position = RowPosition(settings, field);
    return position ? DaylightText(*position, now.Seconds, offsetAt, settings.TimeFormat) : std::string();
}

}

RowDetails ExactRowDetails(ExactMoment now, const SettingsRecord& settings, int field)
{
    const bool databasePlace = RowShowsDatabasePlace(settings, field);
    if (!RowShowsPlace(settings, field) && !databasePlace)
        return {};
    const ZoneRules* zone = RowDatabaseZone(settings, field);
    const std::string zoneName = RowZoneName(settings, field);
    RowDetails details;
    details.Name = std::string(RowName(settings, field).View());
    if (databasePlace && !zone) {
        // The row shows nothing: there is no time to compare.
        details.Summer = ZoneFileProblemText(DatabaseZoneProblem(zoneName), zoneName);
        return details;
    }
    const LocalClock local = LocalClockAt(now);
    const seconds offset = RowOffset(zone, settings, field, now);
    const int minutesAhead = static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(offset - local.UtcOffset).count());
    details.Difference = PlaceDifferenceText(minutesAhead, WallClockAt(now.Seconds, offset).Weekday, local.Reading.Weekday);

    if (!zone) {
        details.Summer = FormatInLanguage("no summer time: {0}",
            {ZoneFileProblemText(SystemPlaceZones().Problem(settings.Zone[field]), zoneName)});
        details.Daylight = RowDaylight(settings, field, now, [offset](std::chrono::sys_seconds) { return offset; });
        return details;
    }
    const ClockChange change = PlaceChange(*zone, now, RowOnHalfHour(settings, field) ? HalfHour : seconds(0));
    details.Summer = FormatInLanguage("{0}, by the time-zone database ({1})", {SummerText(change, settings.TimeFormat), zoneName});
    details.Daylight = RowDaylight(settings, field, now,
        [zone, &settings, field](std::chrono::sys_seconds moment) { return RowOffset(zone, settings, field, moment); });
    return details;
}

std::string BuiltInDatabaseCheck(ExactMoment now, const SettingsRecord& settings, int field, const DisplayTexts& shown)
{
    if (!RowShowsPlace(settings, field))
        return {};
    const int location = settings.Zone[field];
    const std::string_view zone = ZoneIdentifier(location);
    const bool plainZone = zone.starts_with(PlainZonePrefix);
    if (zone.empty() || (!plainZone && !PlaceZoneKnown(location)))
        return {};
    // A plain entry's offset is its own, database or not.
    const seconds extra = RowOnHalfHour(settings, field) ? HalfHour : seconds(0);
    const seconds offset = plainZone ? std::chrono::hours(LocationOffset(location)) + extra : RowOffset(location, now, extra != seconds(0));
    const ClockReading there = WallClockAt(now.Seconds, offset);

    TimeText time;
    FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, there.Hour, there.Minute, time);
    WeekdayText weekday;
    WeekdayName(there.Weekday, weekday);
    const bool otherWeekday = !(weekday == shown.RowWeekday[field]);
    if (time == shown.RowClock[field] && !otherWeekday)
        return {};
    const std::optional<int> weekdayThere = otherWeekday ? std::optional<int>(there.Weekday) : std::nullopt;
    if (plainZone)
        return ComputerClockDisagreementText(settings.TimeFormat, there.Hour, there.Minute, weekdayThere);
    return DatabaseDisagreementText(settings.TimeFormat, there.Hour, there.Minute, weekdayThere, zone);
}

RowDetails CurrentRowDetails(const ClockReading& clock, ExactMoment now, const SettingsRecord& settings, int field,
    const DisplayTexts& shown)
{
    // A database place follows the database in both modes.
    if (FlagOn(settings.ExactZones) || RowShowsDatabasePlace(settings, field))
        return ExactRowDetails(now, settings, field);
    RowDetails details = BuiltInRowDetails(clock, settings, field);
    details.Database = BuiltInDatabaseCheck(now, settings, field, shown);
    if (RowShowsPlace(settings, field)) {
        // The row's clock as it shows it now: the local clock's reading moved by the row's difference.
        const std::chrono::sys_seconds shownClock = std::chrono::sys_days {std::chrono::year {clock.Year} / clock.Month / clock.Day}
            + std::chrono::hours {clock.Hour} + std::chrono::minutes {clock.Minute + BuiltInMinutesAhead(clock, settings, field)};
        const seconds offset = std::chrono::round<std::chrono::minutes>(shownClock - now.Seconds);
        details.Daylight = RowDaylight(settings, field, now, [offset](std::chrono::sys_seconds) { return offset; });
    }
    return details;
}

int LocalSettingsMismatch(ExactMoment now, const SettingsRecord& settings)
{
    if (FlagOn(settings.ExactZones))
        return 0;
    const auto computer = std::chrono::duration_cast<std::chrono::minutes>(LocalClockAt(now).UtcOffset);
    return static_cast<int>(computer.count()) - BuiltInLocalOffsetMinutes(settings);
}

std::string LocalSummerDetails(ExactMoment now, const SettingsRecord& settings)
{
    if (!FlagOn(settings.ExactZones)) {
        std::string text = BuiltInLocalSummerText(settings);
        if (LocalSettingsMismatch(now, settings) != 0) {
            const LocalClock local = LocalClockAt(now);
            const auto offset = std::chrono::duration_cast<std::chrono::minutes>(local.UtcOffset);
            text = FormatText("{0}\n{1}", {text, LocalSettingsMismatchText(settings, static_cast<int>(offset.count()),
                                                        LocalZoneIsOnSummerTime(now), LocalZoneName())});
        }
        return text;
    }
    // On or off as the indicator shows it.
    const bool summerTime = LocalZoneIsOnSummerTime(now);
    const std::string zone = LocalZoneName();
    std::string text = zone.empty()
        ? std::string(TextInLanguage(summerTime ? MarkedText("Local summer time: on, by the computer's time zone")
                                                : MarkedText("Local summer time: off, by the computer's time zone")))
        : FormatInLanguage(summerTime ? MarkedText("Local summer time: on, by the computer's time zone ({0})")
                                      : MarkedText("Local summer time: off, by the computer's time zone ({0})"),
            {zone});
    const ClockChange change = LocalChange(now);
    if (change.Next)
        text = FormatText("{0}; {1}", {text, SummerText(change, settings.TimeFormat, MarkedText("local time"))});
    return text;
}
