#pragma once
// The forms of dates and times in the user's language: weekday and month names, the order of
// the date, the locale's 24-hour and 12-hour clock. The program's own English texts (the
// window's "Mon", " 5:05 p.m.", "Mon / Jan 4, 2027") are kept under C, POSIX and US English;
// every other locale gets its own forms through an implementation the layer installs
// (platform/ui/services, from the toolkit's locale data). The texts are UTF-8.
//
//   FormsLocaleName(lookup with LC_ALL="", LC_TIME="de_DE.UTF-8", LANG="fr_FR.UTF-8") == "de_DE.UTF-8"
//   KeepsProgramForms("en_US.UTF-8") == true, KeepsProgramForms("en_GB.UTF-8") == false
//   German forms: TimeText(17, 5, HourCycle::TwentyFour) == "17:05",
//                 TimeText(17, 5, HourCycle::Twelve) == "5:05 PM",
//                 WeekdayText(1, WeekdayWidth::Abbreviated) == "Mo.",
//                 DateText({2027, 1, 4, 1}, DateWidth::Abbreviated) == "Mo., 4. Jan. 2027"
//                 DateText({2027, 1, 4, 1}, DateWidth::WithoutYear) == "Mo., 4. Jan."

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/display_check.h"

enum class HourCycle : uint8_t {
    Twelve,     // with the locale's day periods ("5:05 PM", "午後5:05")
    TwentyFour, // "17:05"
};

enum class WeekdayWidth : uint8_t {
    Abbreviated, // "Mo.", "пн", "周一"
    Narrow,      // "M", "П", "一": for a box the abbreviation does not fit
};

// The bottom line's date, from the widest form to the narrowest.
enum class DateWidth : uint8_t {
    Abbreviated,   // "Mo., 4. Jan. 2027": abbreviated weekday and month, as the English "Mon / Jan 4, 2027"
    NarrowWeekday, // "M, 4. Jan. 2027"
    Numeric,       // "04.01.27"
    // Not the bottom line's: the abbreviated form without its year, for a date near the one
    // shown beside it (the planner's rows).
    WithoutYear,   // "Mo., 4. Jan."
};

struct CalendarDay {
    int Year = 1970;  // four digits
    int Month = 1;    // [1:12]
    int Day = 1;      // [1:31]
    int Weekday = 4;  // [0:6], 0 == Sunday
};

class LocaleForms {
public:
    virtual ~LocaleForms() = default;
    // The clock the locale's own short time form uses: the first start's 12/24 setting.
    virtual HourCycle LocaleHourCycle() const = 0;
    // hour [0:23], minute [0:59] in the given clock.
    virtual std::string TimeText(int hour, int minute, HourCycle cycle) const = 0;
    // The same time with the shortest day period the 12-hour clock has ("12:19 AM" for the
    // Portuguese "12:19 da manhã"), for a box the locale's own does not fit; the same text as
    // TimeText where that one is already as short (the 24-hour clock, "午後5:05").
    virtual std::string ShortPeriodTimeText(int hour, int minute, HourCycle cycle) const = 0;
    // weekday [0:6], 0 == Sunday; "" outside the range.
    virtual std::string WeekdayText(int weekday, WeekdayWidth width) const = 0;
    // A day of years 1..9999; "" for a day no calendar has.
    virtual std::string DateText(const CalendarDay& day, DateWidth width) const = 0;
};

// The locale whose forms the clock shows: the first of LC_ALL, LC_TIME and LANG that is set and
// not empty, as the C library chooses the forms of time; "" when none is.
std::string FormsLocaleName(const EnvironmentLookup& environment);

// True for the locales that keep the program's own English texts byte for byte: none named, C,
// POSIX (with any encoding or modifier, "C.UTF-8") and US English ("en", "en_US", "en_US.UTF-8").
bool KeepsProgramForms(std::string_view localeName);

// The language and territory of a locale name without its encoding and modifier:
//   LocaleTag("de_DE.UTF-8@euro") == "de_DE", LocaleTag("ja") == "ja"
std::string_view LocaleTag(std::string_view localeName);

// The clock's setting (12 or 24) for the first start: the locale's own clock where the locale
// has forms of its own, else the program's 12-hour clock.
int16_t FirstStartTimeFormat(const LocaleForms* forms);
