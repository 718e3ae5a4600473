/*
 * Turns a position and a moment into one sentence on that day's sunrise and sunset. The place's
 * offset at that moment fixes the calendar date, the sun times are computed for that date, and
 * each is then written on the place's clock. Days without a sunrise or sunset return early with a
 * fixed sentence.
 */
#include "engine/daylight_text.h"

#include "engine/row_details.h"
#include "engine/text_language.h"

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// The moment's time of day on the place's clock, and how many days it lies from `day`.
std::string ClockTimeText(sys_seconds moment, const ClockOffsetAt& offsetAt, sys_days day, int timeFormat)
{
    // The offset is looked up for this moment, not for now, so a clock change in between shows.
    // Rounding comes before the day is split off: 23:59:40 becomes 00:00 of the next day, never
    // 24:00.
    const auto wall = std::chrono::round<minutes>(moment + offsetAt(moment));
    const sys_days wallDay = floor<days>(wall);
    const auto minuteOfDay = (wall - wallDay).count();
    std::string text =
        DetailTimeText(timeFormat, static_cast<int>(minuteOfDay / 60), static_cast<int>(minuteOfDay % 60));
    if (wallDay > day)
        text += " the next day";
    else if (wallDay < day)
        text += " the day before";
    return text;
}

}

std::string DaylightText(GeoPosition position, sys_seconds now, const ClockOffsetAt& offsetAt, int timeFormat)
{
    const std::chrono::seconds offset = offsetAt(now);
    // The date is the place's, not GMT's: 20:00 UTC at +5:30 is already 01:30 tomorrow.
    const sys_days day = floor<days>(now + offset);
    const SunTimes times = SunTimesOnDate(position, std::chrono::year_month_day {day},
        static_cast<int>(std::chrono::duration_cast<minutes>(offset).count()));
    switch (times.Kind) {
    case Daylight::PolarDay: return std::string(TextInLanguage("The sun does not set that day."));
    case Daylight::PolarNight: return std::string(TextInLanguage("The sun does not rise that day."));
    case Daylight::RisesAndSets: break;
    }
    std::string text = FormatInLanguage("Sunrise {0}, sunset {1}",
        {ClockTimeText(times.Sunrise, offsetAt, day, timeFormat), ClockTimeText(times.Sunset, offsetAt, day, timeFormat)});
    // "7:10 p.m." ends the sentence with its own stop.
    if (text.back() != '.')
        text += '.';
    return text;
}
