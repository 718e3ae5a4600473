// The forms of dates and times of the toolkit's locale data. Every expected text was written
// out from the locale data of CLDR as another library reads it (the stand-alone abbreviated
// weekdays, the "yMMMEd" date and the "hm" and "Hm" times of each locale), not from this code.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/services/qt_locale_forms.h"

namespace {

struct TimeCase {
    const char* Locale;
    int Hour;
    int Minute;
    HourCycle Cycle;
    const char* Expected;
};

// The 24-hour form is each locale's own (no " hrs"); the 12-hour form has the locale's day
// periods, after the time or, in Chinese and Japanese, before it; Japanese counts from 0.
constexpr TimeCase TimeCases[] = {
    {"de_DE.UTF-8", 17, 5, HourCycle::TwentyFour, "17:05"},
    {"de_DE.UTF-8", 17, 5, HourCycle::Twelve, "5:05 PM"},
    {"de_DE.UTF-8", 0, 5, HourCycle::Twelve, "12:05 AM"},
    {"de_DE.UTF-8", 9, 7, HourCycle::TwentyFour, "09:07"},
    {"fr_FR.UTF-8", 17, 5, HourCycle::TwentyFour, "17:05"},
    {"fr_FR.UTF-8", 12, 0, HourCycle::Twelve, "12:00 PM"},
    {"ja_JP.UTF-8", 9, 7, HourCycle::TwentyFour, "9:07"},
    {"ja_JP.UTF-8", 17, 5, HourCycle::Twelve, "午後5:05"},
    {"ja_JP.UTF-8", 0, 5, HourCycle::Twelve, "午前0:05"},
    {"ja_JP.UTF-8", 12, 30, HourCycle::Twelve, "午後0:30"},
    {"ru_RU.UTF-8", 23, 59, HourCycle::TwentyFour, "23:59"},
    {"ru_RU.UTF-8", 23, 59, HourCycle::Twelve, "11:59 PM"},
    {"zh_CN.UTF-8", 0, 5, HourCycle::TwentyFour, "00:05"},
    {"zh_CN.UTF-8", 17, 5, HourCycle::Twelve, "下午5:05"},
    {"zh_CN.UTF-8", 0, 5, HourCycle::Twelve, "上午12:05"},
    {"en_GB.UTF-8", 17, 5, HourCycle::TwentyFour, "17:05"},
    {"en_GB.UTF-8", 17, 5, HourCycle::Twelve, "5:05 pm"},
    // A locale whose own clock is the 12-hour one: a 24-hour form made from it.
    {"ko_KR.UTF-8", 17, 5, HourCycle::TwentyFour, "17:05"},
    {"ko_KR.UTF-8", 9, 7, HourCycle::TwentyFour, "09:07"},
};

TEST(LocaleForms, TimesAreWrittenInTheLocalesOwnClockForms)
{
    for (const TimeCase& row : TimeCases) {
        const QtLocaleForms forms(row.Locale);
        EXPECT_EQ(forms.TimeText(row.Hour, row.Minute, row.Cycle), row.Expected)
            << row.Locale << " " << row.Hour << ":" << row.Minute << (row.Cycle == HourCycle::Twelve ? " 12-hour" : " 24-hour");
    }
}

// The shorter day period of a box the locale's own does not fit: the toolkit's "AM" and "PM"
// for the languages that write a longer one after the time; the rest unchanged.
constexpr TimeCase ShortPeriodCases[] = {
    {"pt_PT.UTF-8", 0, 19, HourCycle::Twelve, "12:19 AM"},
    {"pt_PT.UTF-8", 13, 19, HourCycle::Twelve, "1:19 PM"},
    {"es_ES.UTF-8", 0, 19, HourCycle::Twelve, "12:19 AM"},
    {"es_ES.UTF-8", 23, 59, HourCycle::Twelve, "11:59 PM"},
    {"pt_PT.UTF-8", 0, 19, HourCycle::TwentyFour, "00:19"},
    {"de_DE.UTF-8", 17, 5, HourCycle::Twelve, "5:05 PM"},
    {"en_GB.UTF-8", 17, 5, HourCycle::Twelve, "5:05 pm"},
    {"ja_JP.UTF-8", 17, 5, HourCycle::Twelve, "午後5:05"},
    {"zh_CN.UTF-8", 0, 5, HourCycle::Twelve, "上午12:05"},
};

TEST(LocaleForms, TheShorterDayPeriodIsTheToolkitsOwnWhereTheLocalesIsLonger)
{
    for (const TimeCase& row : ShortPeriodCases) {
        const QtLocaleForms forms(row.Locale);
        EXPECT_EQ(forms.ShortPeriodTimeText(row.Hour, row.Minute, row.Cycle), row.Expected)
            << row.Locale << " " << row.Hour << ":" << row.Minute << (row.Cycle == HourCycle::Twelve ? " 12-hour" : " 24-hour");
    }
    EXPECT_NE(QtLocaleForms("pt_PT.UTF-8").TimeText(0, 19, HourCycle::Twelve), "12:19 AM") << "Portuguese has a longer one of its own";
}

struct DateCase {
    const char* Locale;
    CalendarDay Day;
    const char* Weekday;       // stand-alone, abbreviated
    const char* NarrowWeekday; // stand-alone, narrow
    const char* Date;          // abbreviated weekday and month
    const char* NumericDate;
};

constexpr CalendarDay January4 {2027, 1, 4, 1};   // a Monday
constexpr CalendarDay September12 {2027, 9, 12, 0}; // a Sunday

constexpr DateCase DateCases[] = {
    {"de_DE.UTF-8", January4, "Mo", "M", "Mo., 4. Jan. 2027", "04.01.27"},
    {"de_DE.UTF-8", September12, "So", "S", "So., 12. Sept. 2027", "12.09.27"},
    {"fr_FR.UTF-8", January4, "lun.", "L", "lun. 4 janv. 2027", "04/01/2027"},
    {"fr_FR.UTF-8", September12, "dim.", "D", "dim. 12 sept. 2027", "12/09/2027"},
    {"ja_JP.UTF-8", January4, "月", "月", "2027年1月4日(月)", "2027/01/04"},
    {"ja_JP.UTF-8", September12, "日", "日", "2027年9月12日(日)", "2027/09/12"},
    {"ru_RU.UTF-8", January4, "пн", "П", "пн, 4 янв. 2027 г.", "04.01.2027"},
    {"ru_RU.UTF-8", September12, "вс", "В", "вс, 12 сент. 2027 г.", "12.09.2027"},
    {"zh_CN.UTF-8", January4, "周一", "一", "2027年1月4日周一", "2027/1/4"},
    {"zh_CN.UTF-8", September12, "周日", "日", "2027年9月12日周日", "2027/9/12"},
    {"en_GB.UTF-8", January4, "Mon", "M", "Mon, 4 Jan 2027", "04/01/2027"},
    {"en_GB.UTF-8", September12, "Sun", "S", "Sun, 12 Sept 2027", "12/09/2027"},
};

TEST(LocaleForms, WeekdaysAndDatesTakeTheLocalesNamesAndOrder)
{
    for (const DateCase& row : DateCases) {
        SCOPED_TRACE(std::string(row.Locale) + " " + row.Date);
        const QtLocaleForms forms(row.Locale);
        EXPECT_EQ(forms.WeekdayText(row.Day.Weekday, WeekdayWidth::Abbreviated), row.Weekday);
        EXPECT_EQ(forms.WeekdayText(row.Day.Weekday, WeekdayWidth::Narrow), row.NarrowWeekday);
        EXPECT_EQ(forms.DateText(row.Day, DateWidth::Abbreviated), row.Date);
        EXPECT_EQ(forms.DateText(row.Day, DateWidth::Numeric), row.NumericDate);
    }
}

// The narrower date keeps the order and the month and narrows the weekday, which in Chinese
// and Japanese then stands in parentheses against the day's character.
TEST(LocaleForms, TheNarrowWeekdayDateNarrowsOnlyTheWeekday)
{
    const struct {
        const char* Locale;
        const char* Expected;
    } cases[] = {
        {"de_DE.UTF-8", "M, 4. Jan. 2027"},
        {"ru_RU.UTF-8", "П, 4 янв. 2027 г."},
        {"zh_CN.UTF-8", "2027年1月4日(一)"},
        {"ja_JP.UTF-8", "2027年1月4日(月)"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(QtLocaleForms(row.Locale).DateText(January4, DateWidth::NarrowWeekday), row.Expected) << row.Locale;
}

// The date without its year loses the year and only the words that join it to the rest,
// wherever the locale writes it: last ("4. Jan. 2027"), last with a word after it ("2027 г."),
// last after a preposition ("de 2027"), or first ("2027年").
TEST(LocaleForms, TheDateWithoutItsYearKeepsTheRestOfTheLocalesOrder)
{
    const struct {
        const char* Locale;
        const char* Expected;
    } cases[] = {
        {"de_DE.UTF-8", "Mo., 4. Jan."},
        {"ru_RU.UTF-8", "пн, 4 янв."},
        {"pt_BR.UTF-8", "seg., 4 de jan."},
        {"en_GB.UTF-8", "Mon, 4 Jan"},
        {"ja_JP.UTF-8", "1月4日(月)"},
        {"zh_CN.UTF-8", "1月4日周一"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(QtLocaleForms(row.Locale).DateText(January4, DateWidth::WithoutYear), row.Expected) << row.Locale;
}

TEST(LocaleForms, ValuesOutsideTheirRangesGiveNoText)
{
    const QtLocaleForms forms("de_DE.UTF-8");
    EXPECT_EQ(forms.TimeText(24, 0, HourCycle::TwentyFour), "");
    EXPECT_EQ(forms.TimeText(-1, 0, HourCycle::Twelve), "");
    EXPECT_EQ(forms.WeekdayText(7, WeekdayWidth::Abbreviated), "");
    EXPECT_EQ(forms.WeekdayText(-1, WeekdayWidth::Narrow), "");
    EXPECT_EQ(forms.DateText({2027, 2, 30, 2}, DateWidth::Abbreviated), "");
    EXPECT_EQ(forms.DateText({2027, 1, 4, 9}, DateWidth::Numeric), "");
}

// The first start's clock follows the locale: 24 hours in most of Europe and Asia.
TEST(LocaleForms, TheLocalesClockDecidesTheFirstStartsSetting)
{
    const struct {
        const char* Locale;
        int16_t TimeFormat;
    } cases[] = {
        {"de_DE.UTF-8", 24}, {"fr_FR.UTF-8", 24}, {"ja_JP.UTF-8", 24}, {"ru_RU.UTF-8", 24},
        {"zh_CN.UTF-8", 24}, {"en_GB.UTF-8", 24}, {"ko_KR.UTF-8", 12}, {"en_AU.UTF-8", 12},
    };
    for (const auto& row : cases) {
        const QtLocaleForms forms(row.Locale);
        EXPECT_EQ(FirstStartTimeFormat(&forms), row.TimeFormat) << row.Locale;
    }
    EXPECT_EQ(FirstStartTimeFormat(nullptr), 12) << "the program's own forms keep its 12-hour clock";
}

// C, POSIX and US English keep the program's own texts; so does a language the toolkit lacks.
TEST(LocaleForms, OnlyLocalesWithFormsOfTheirOwnGetThem)
{
    for (const char* name : {"", "C", "C.UTF-8", "POSIX", "en", "en_US", "en_US.UTF-8", "en_US.ISO-8859-1", "xx_YY.UTF-8"})
        EXPECT_EQ(MakeLocaleForms(name), nullptr) << '"' << name << '"';
    for (const char* name : {"en_GB.UTF-8", "de_DE.UTF-8", "de_AT@euro", "ja_JP", "zh_CN.GB18030"})
        EXPECT_NE(MakeLocaleForms(name), nullptr) << name;
}

}
