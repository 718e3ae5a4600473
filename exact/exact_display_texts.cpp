/*
 * Computes the rows, local line, caption and date shown at a moment, writing them into the
 * caller's DisplayTexts. ComputeShownTexts chooses between the database for everything and the
 * built-in rules with database places written over them. For a database row the offset is found
 * first, then turned into a wall clock, then into texts; a row without an offset is cleared.
 */
#include "exact/exact_display_texts.h"

#include "engine/hour_arithmetic.h"
#include "exact/database_zones.h"
#include "exact/local_clock.h"
#include "exact/place_zones.h"

namespace {

constexpr std::chrono::minutes HalfHour {30};

// The wall clock at GMT plus the offset: the days give the weekday, the rest the time.
ShownTime PlaceTimeAt(ExactMoment now, std::chrono::seconds offset)
{
    const std::chrono::sys_seconds wallClock = now.Seconds + offset;
    // floor rounds towards the earlier day, which matters before 1970: at -3600 s it gives day -1
    // and 23:00, where truncation would give day 0 and a negative time of day.
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(wallClock);
    const std::chrono::hh_mm_ss<std::chrono::seconds> timeOfDay {wallClock - day};
    return {static_cast<int16_t>(std::chrono::weekday(day).c_encoding()),
        static_cast<int16_t>(timeOfDay.hours().count()), static_cast<int16_t>(timeOfDay.minutes().count())};
}

void ClearRow(DisplayTexts& texts, int field)
{
    // All three are emptied together, so a DisplayTexts that was filled before keeps no old time
    // beside blank texts.
    texts.RowClock[field].Clear();
    texts.RowWeekday[field].Clear();
    texts.RowTime[field].reset();
}

// The row's offset from GMT on the database: a database place by its zone (none when the
// computer lacks it), a built-in place by its zone or, missing that, its standard offset.
std::optional<std::chrono::seconds> DatabaseRowOffset(ExactMoment now, const SettingsRecord& settings, int field)
{
    if (RowShowsDatabasePlace(settings, field)) {
        const ZoneRules* zone = DatabaseZone(settings.Place[field].Zone.View());
        if (!zone)
            return std::nullopt;
        return zone->UtcOffset(now);
    }
    if (RowShowsPlace(settings, field))
        return PlaceUtcOffset(settings.Zone[field], now);
    return std::nullopt;
}

// One row's texts at the moment on the database.
void ComputeDatabaseRowTexts(ExactMoment now, const SettingsRecord& settings, int field, DisplayTexts& texts)
{
    std::optional<std::chrono::seconds> offset = DatabaseRowOffset(now, settings, field);
    if (!offset) {
        ClearRow(texts, field);
        return;
    }
    // Added to the offset before the clock is split, so the half hour carries into the hour and
    // the weekday: Saturday 23:45 becomes Sunday 00:15.
    if (RowOnHalfHour(settings, field))
        *offset += HalfHour;
    const ShownTime place = PlaceTimeAt(now, *offset);
    texts.RowTime[field] = place;
    WeekdayName(place.Weekday, texts.RowWeekday[field]);
    FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, place.Hour, place.Minute, texts.RowClock[field]);
}

}

void ComputeExactDisplayTexts(ExactMoment now, const SettingsRecord& settings,
    DisplayTexts& texts)
{
    for (int field = 1; field <= DisplayFieldCount; ++field)
        ComputeDatabaseRowTexts(now, settings, field, texts);

    // Read once, so that the local line, the caption and the date all describe the same reading.
    const ClockReading local = LocalClockAt(now).Reading;
    FormatTimeText(TimeTextKind::LocalLine, settings.TimeFormat, local.Hour, local.Minute, texts.LocalLine);
    FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, local.Hour, local.Minute, texts.CaptionText);
    FormatDateText(local.Weekday, local.Month, local.Day, local.Year, texts.LocalDate);
}

void ComputeShownTexts(const ShownMoment& at, const SettingsRecord& settings, DisplayTexts& texts)
{
    if (FlagOn(settings.ExactZones) && at.Moment) {
        ComputeExactDisplayTexts(*at.Moment, settings, texts);
        return;
    }
    // The built-in computation runs first and the loop then replaces the rows on database places,
    // so whatever it left in them does not stay, with or without a moment.
    ComputeDisplayTexts(at.Reading, settings, texts);
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        if (!RowShowsDatabasePlace(settings, field))
            continue;
        if (at.Moment)
            ComputeDatabaseRowTexts(*at.Moment, settings, field, texts);
        else
            ClearRow(texts, field);
    }
}

ClockReading ShownLocalReading(const ShownMoment& at, const SettingsRecord& settings)
{
    // This condition must stay the same as the one in ComputeShownTexts, or a view using this
    // reading would show another local time than the texts do.
    if (FlagOn(settings.ExactZones) && at.Moment)
        return LocalClockAt(*at.Moment).Reading;
    return at.Reading;
}

bool TextsNeedMoment(const SettingsRecord& settings)
{
    if (FlagOn(settings.ExactZones))
        return true;
    // One row on a database place is enough, since ComputeShownTexts would clear that row without
    // a moment.
    for (int field = 1; field <= DisplayFieldCount; ++field)
        if (RowShowsDatabasePlace(settings, field))
            return true;
    return false;
}
