#pragma once
// The dates and times of a locale from the toolkit's own locale data (which needs no locale
// installed on the system): its weekday and month names, its date order, its 24-hour form and
// its 12-hour form with its own day periods. A locale whose short time form is a 24-hour one
// gets a 12-hour form made from it: the hour unpadded, the locale's day period after it with a
// space, or before it where the language writes it first (Chinese, Japanese, Korean).
//
//   QtLocaleForms ja("ja_JP.UTF-8");
//   ja.TimeText(17, 5, HourCycle::Twelve) == "午後5:05"
//   ja.DateText({2027, 1, 4, 1}, DateWidth::Abbreviated) == "2027年1月4日(月)"

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/locale_forms.h"

class QString;

class QtLocaleForms : public LocaleForms {
public:
    // The locale of a POSIX locale name ("de_DE.UTF-8", "sr_RS@latin"); one the toolkit does
    // not know gives its C locale.
    explicit QtLocaleForms(std::string_view localeName);
    ~QtLocaleForms() override;

    HourCycle LocaleHourCycle() const override;
    std::string TimeText(int hour, int minute, HourCycle cycle) const override;
    std::string ShortPeriodTimeText(int hour, int minute, HourCycle cycle) const override;
    // The stand-alone names, as a weekday alone in its box reads.
    std::string WeekdayText(int weekday, WeekdayWidth width) const override;
    std::string DateText(const CalendarDay& day, DateWidth width) const override;

    // True when the toolkit knows the locale's language (not its C locale).
    bool KnowsLanguage() const;

private:
    std::string TimeWithPeriods(int hour, int minute, HourCycle cycle, const QString& am, const QString& pm) const;

    struct Data;
    std::unique_ptr<Data> Locale;
};

// The forms the program shows for a locale name: none (the program's own English texts) where
// KeepsProgramForms says so, and for a language the toolkit does not know.
std::unique_ptr<QtLocaleForms> MakeLocaleForms(std::string_view localeName);
