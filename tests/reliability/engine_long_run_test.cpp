// Every day from 1901-01-01 to 2099-12-31 at a handful of clock times, against a model of
// the clock in plain minutes:
//
//   GMT      = local - (ZoneOffset(LocalZone) + LocalDST) hours - 30 minutes with LocalHalf
//   row time = GMT + (LocationOffset + 1 while its rule is in force) hours
//              + 30 minutes on a half-hour row (EnableCustom and EnableCustomHalf both on)
//
// A row's time is therefore always a whole or half number of hours from the local time,
// and its weekday is the local weekday moved by as many days as the row time crossed
// midnight: floor(row minutes / 1440) with the local day's midnight as 0. The model keeps
// its own running weekday, starting from Tuesday, January 1, 1901.
//
// Covering every zone, flag, location and row option on every day would be 10^10 texts.
// Instead each computed screen takes the next of the 96 (zone, summer-time, half-hour)
// settings and the next six locations, so over the two centuries every pair of setting and
// location comes round about 30 times, each on many different days; every day gets all
// the clock times below, plus one that moves from day to day through all hours and minutes.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "engine/display_texts.h"
#include "engine/summer_rules.h"
#include "engine/zone_tables.h"

namespace {

constexpr int MinutesPerDay = 24 * 60;

struct ClockTime {
    int16_t Hour;
    int16_t Minute;
};

constexpr std::array<ClockTime, 7> FixedTimes {{{0, 0}, {0, 29}, {0, 30}, {11, 59}, {12, 0}, {23, 30}, {23, 59}}};

constexpr int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }
constexpr int FloorModulo(int value, int divisor) { return value - FloorDivide(value, divisor) * divisor; }

constexpr std::array<std::string_view, 7> WeekdayNames {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// "hh:mm hrs" or "hh:mm" (24-hour) or " h:mm a.m." (12-hour) back to minutes of the day.
std::optional<int> MinutesOf(std::string_view text, int timeFormat)
{
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -100; };
    if (text.size() < 5 || text[2] != ':')
        return std::nullopt;
    int hour = (text[0] == ' ' ? 0 : digit(0)) * 10 + digit(1);
    int minute = digit(3) * 10 + digit(4);
    std::string_view suffix = text.substr(5);
    if (timeFormat == 12) {
        if (hour < 1 || hour > 12 || (suffix != " a.m." && suffix != " p.m.") || (text[0] == ' ' && hour >= 10))
            return std::nullopt;
        hour = hour % 12 + (suffix == " p.m." ? 12 : 0);
    } else if (suffix != (timeFormat == 24 ? " hrs" : "") || text[0] == ' ') {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

enum class RowOption { Plain, CustomHalf, HalfWithoutCustom };

struct Screen {
    SettingsRecord Settings;
    std::array<RowOption, DisplayFieldCount> Options {};
};

// The n-th screen of the rotation described at the top.
Screen NthScreen(long n, int16_t timeFormat)
{
    Screen screen;
    SettingsRecord& settings = screen.Settings;
    int combination = static_cast<int>(n % (ZoneCount * 4));
    settings.LocalZone = static_cast<int16_t>(combination / 4);
    settings.LocalDST = static_cast<int16_t>(combination % 2);
    settings.LocalHalf = static_cast<int16_t>(combination / 2 % 2);
    settings.TimeFormat = timeFormat;
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        settings.Zone[field] = static_cast<int16_t>((n * DisplayFieldCount + field - 1) % LocationCount);
        RowOption option = static_cast<RowOption>((n + field) % 3);
        screen.Options[static_cast<std::size_t>(field - 1)] = option;
        settings.EnableCustom[field] = option == RowOption::CustomHalf ? 1 : 0;
        settings.EnableCustomHalf[field] = option == RowOption::Plain ? 0 : 1;
    }
    return screen;
}

TEST(EngineLongRun, EveryDayOfTwoCenturiesAgreesWithTheMinuteModel)
{
    int16_t weekday = 2; // Tuesday, January 1, 1901
    long screenNumber = 0;
    long rowsChecked = 0;
    int failures = 0;
    constexpr int MaxReported = 20;

    for (int16_t year = 1901; year <= 2099; ++year) {
        for (int16_t month = 1; month <= 12; ++month) {
            for (int16_t day = 1; day <= DaysInMonth(month, year); ++day, weekday = static_cast<int16_t>((weekday + 1) % 7)) {
                ASSERT_EQ(DayOfWeek(month, day, year), weekday) << year << "-" << month << "-" << day;
                SummerState summer = BuildSummerPeriods(year);
                UpdateSummerFlags(summer, month, day, year);

                std::array<ClockTime, FixedTimes.size() + 1> times {};
                std::copy(FixedTimes.begin(), FixedTimes.end(), times.begin());
                long dayNumber = screenNumber / static_cast<long>(times.size());
                times.back() = {static_cast<int16_t>(dayNumber % 24), static_cast<int16_t>(dayNumber * 7 % 60)};

                for (ClockTime time : times) {
                    // Every third day in 12-hour form, one screen in 50 with no suffix at all.
                    int16_t timeFormat = screenNumber % 50 == 0 ? 0 : (dayNumber % 3 == 0 ? 12 : 24);
                    Screen screen = NthScreen(screenNumber++, timeFormat);
                    const SettingsRecord& settings = screen.Settings;
                    ClockReading clock {year, month, day, weekday, time.Hour, time.Minute};
                    DisplayTexts texts;
                    ComputeDisplayTexts(clock, settings, texts);

                    const int localMinutes = time.Hour * 60 + time.Minute;
                    const int gmtMinutes = localMinutes - (ZoneOffset(settings.LocalZone) + settings.LocalDST) * 60
                        - (settings.LocalHalf ? 30 : 0);
                    for (int field = 1; field <= DisplayFieldCount; ++field) {
                        int location = settings.Zone[field];
                        std::string_view clockText = texts.RowClock[field].View();
                        std::string_view weekdayText = texts.RowWeekday[field].View();
                        std::optional<int> expectedMinutes;
                        std::string_view expectedWeekday;
                        if (location != 0) {
                            bool summerTime = RuleActive(summer, LocationRule(location));
                            bool halfRow = screen.Options[static_cast<std::size_t>(field - 1)] == RowOption::CustomHalf;
                            int rowMinutes = gmtMinutes + (LocationOffset(location) + (summerTime ? 1 : 0)) * 60 + (halfRow ? 30 : 0);
                            expectedMinutes = FloorModulo(rowMinutes, MinutesPerDay);
                            expectedWeekday = WeekdayNames[static_cast<std::size_t>(
                                FloorModulo(weekday + FloorDivide(rowMinutes, MinutesPerDay), 7))];
                        }
                        bool agrees = location == 0 ? clockText.empty() && weekdayText.empty()
                                                    : MinutesOf(clockText, timeFormat) == expectedMinutes && weekdayText == expectedWeekday;
                        ++rowsChecked;
                        if (!agrees && ++failures <= MaxReported) {
                            ADD_FAILURE() << year << "-" << month << "-" << day << " " << time.Hour << ":" << time.Minute
                                          << " LocalZone " << settings.LocalZone << " LocalDST " << settings.LocalDST
                                          << " LocalHalf " << settings.LocalHalf << " row " << field << " location "
                                          << location << " option " << static_cast<int>(screen.Options[static_cast<std::size_t>(field - 1)])
                                          << ": shows '" << clockText << "' " << weekdayText << ", expected minute "
                                          << expectedMinutes.value_or(-1) << " " << expectedWeekday;
                        }
                    }
                    std::optional<int> localShown = MinutesOf(texts.CaptionText.View(), timeFormat);
                    if (localShown != localMinutes && ++failures <= MaxReported)
                        ADD_FAILURE() << "caption '" << texts.CaptionText.View() << "' for " << time.Hour << ":" << time.Minute;
                }
            }
        }
    }
    EXPECT_EQ(weekday, 5) << "January 1, 2100 is a Friday";
    EXPECT_EQ(failures, 0) << "of " << rowsChecked << " rows";
    EXPECT_GT(rowsChecked, 3'000'000);
}

}
