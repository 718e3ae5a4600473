#include "texts_arguments.h"

#include "engine/calendar.h"

namespace {

constexpr std::string_view SettingsOption = "--settings";
constexpr std::string_view AtOption = "--at";
constexpr std::string_view ExactOption = "--exact";
constexpr std::string_view DetailsOption = "--details";
constexpr std::string_view DateTimePattern = "YYYY-MM-DDTHH:MM";

// The number written by digits text[first .. first + count), or -1 if any is not a digit.
int DigitsAt(std::string_view text, std::size_t first, std::size_t count)
{
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The clock's own calendar is Gregorian, so a date it could report counts century years.
int GregorianDaysInMonth(int month, int year)
{
    if (month == 2 && year % 100 == 0 && year % 400 != 0)
        return 28;
    return DaysInMonth(month, year);
}

ArgumentsResult Bad(std::string error) { return {std::nullopt, std::move(error)}; }

}

std::optional<ClockReading> ParseDateTime(std::string_view text)
{
    if (text.size() != DateTimePattern.size() || text[4] != '-' || text[7] != '-' || text[10] != 'T'
        || text[13] != ':')
        return std::nullopt;
    int year = DigitsAt(text, 0, 4);
    int month = DigitsAt(text, 5, 2);
    int day = DigitsAt(text, 8, 2);
    int hour = DigitsAt(text, 11, 2);
    int minute = DigitsAt(text, 14, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > GregorianDaysInMonth(month, year) || hour < 0
        || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return ClockReading {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day),
        DayOfWeek(month, day, year), static_cast<int16_t>(hour), static_cast<int16_t>(minute)};
}

ArgumentsResult ParseTextsArguments(int argumentCount, const char* const* arguments)
{
    TextsArguments parsed;
    for (int index = 1; index < argumentCount; ++index) {
        std::string_view option = arguments[index];
        if (option == ExactOption) {
            if (parsed.Exact)
                return Bad("--exact is given more than once");
            parsed.Exact = true;
            continue;
        }
        if (option == DetailsOption) {
            if (parsed.Details)
                return Bad("--details is given more than once");
            parsed.Details = true;
            continue;
        }
        if (option != SettingsOption && option != AtOption)
            return Bad("unknown argument '" + std::string(option) + "' (usage: meridex-texts [--settings FILE] [--at "
                + std::string(DateTimePattern) + "] [--exact] [--details])");
        bool given = option == SettingsOption ? parsed.SettingsFile.has_value() : parsed.At.has_value();
        if (given)
            return Bad(std::string(option) + " is given more than once");
        if (index + 1 >= argumentCount)
            return Bad(std::string(option) + " needs a value"
                + (option == SettingsOption ? std::string(" (a settings file)") : " (" + std::string(DateTimePattern) + ")"));
        std::string_view value = arguments[++index];
        if (option == SettingsOption) {
            if (value.empty())
                return Bad("--settings needs a file name, not an empty text");
            parsed.SettingsFile = std::string(value);
        } else {
            parsed.At = ParseDateTime(value);
            if (!parsed.At)
                return Bad("--at '" + std::string(value) + "' is not a date and time that exists, as "
                    + std::string(DateTimePattern));
        }
    }
    return {parsed, {}};
}
