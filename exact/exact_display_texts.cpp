#include "exact/exact_display_texts.h"

#include "exact/local_clock.h"
#include "exact/place_zones.h"

namespace {

constexpr std::chrono::minutes HalfHour {30};

struct PlaceTime {
    int Weekday = 0; // [0:6], 0 == Sunday
    int Hour = 0;    // [0:23]
    int Minute = 0;  // [0:59]
};

// The wall clock at GMT plus the offset: the days give the weekday, the rest the time.
PlaceTime PlaceTimeAt(ExactMoment now, std::chrono::seconds offset)
{
    const std::chrono::sys_seconds wallClock = now.Seconds + offset;
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(wallClock);
    const std::chrono::hh_mm_ss<std::chrono::seconds> timeOfDay {wallClock - day};
    return {static_cast<int>(std::chrono::weekday(day).c_encoding()), static_cast<int>(timeOfDay.hours().count()),
        static_cast<int>(timeOfDay.minutes().count())};
}

}

void ComputeExactDisplayTexts(ExactMoment now, const SettingsRecord& settings,
    DisplayTexts& texts)
{
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        if (!RowShowsPlace(settings, field)) {
            texts.RowClock[field].Clear();
            texts.RowWeekday[field].Clear();
            continue;
        }
        std::chrono::seconds offset = PlaceUtcOffset(settings.Zone[field], now);
        if (RowOnHalfHour(settings, field))
            offset += HalfHour;
        PlaceTime place = PlaceTimeAt(now, offset);
        WeekdayName(place.Weekday, texts.RowWeekday[field]);
        FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, place.Hour, place.Minute, texts.RowClock[field]);
    }

    const ClockReading local = LocalClockAt(now).Reading;
    FormatTimeText(TimeTextKind::LocalLine, settings.TimeFormat, local.Hour, local.Minute, texts.LocalLine);
    FormatTimeText(TimeTextKind::Caption, settings.TimeFormat, local.Hour, local.Minute, texts.CaptionText);
    FormatDateText(local.Weekday, local.Month, local.Day, local.Year, texts.LocalDate);
}
