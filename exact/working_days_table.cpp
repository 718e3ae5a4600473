// Made by tools/week/make_working_days.py from CLDR's supplementalData.xml (weekData):
// run it again when CLDR changes, rather than edit this file.
#include "exact/working_days.h"

#include <array>
#include <string_view>

namespace {

struct CountryWeek {
    std::string_view Country; // ISO 3166 code
    uint8_t Days;             // bit 0 Sunday ... bit 6 Saturday
};

// The countries whose working days are not Monday to Friday, by code.
constexpr std::array<CountryWeek, 18> Weeks {{
    {"AF", 0b1001111}, // Sun Mon Tue Wed Sat
    {"BH", 0b0011111}, // Sun Mon Tue Wed Thu
    {"DZ", 0b0011111}, // Sun Mon Tue Wed Thu
    {"EG", 0b0011111}, // Sun Mon Tue Wed Thu
    {"IL", 0b0011111}, // Sun Mon Tue Wed Thu
    {"IN", 0b1111110}, // Mon Tue Wed Thu Fri Sat
    {"IQ", 0b0011111}, // Sun Mon Tue Wed Thu
    {"IR", 0b1011111}, // Sun Mon Tue Wed Thu Sat
    {"JO", 0b0011111}, // Sun Mon Tue Wed Thu
    {"KW", 0b0011111}, // Sun Mon Tue Wed Thu
    {"LY", 0b0011111}, // Sun Mon Tue Wed Thu
    {"OM", 0b0011111}, // Sun Mon Tue Wed Thu
    {"QA", 0b0011111}, // Sun Mon Tue Wed Thu
    {"SA", 0b0011111}, // Sun Mon Tue Wed Thu
    {"SD", 0b0011111}, // Sun Mon Tue Wed Thu
    {"SY", 0b0011111}, // Sun Mon Tue Wed Thu
    {"UG", 0b1111110}, // Mon Tue Wed Thu Fri Sat
    {"YE", 0b0011111}, // Sun Mon Tue Wed Thu
}};

}

WorkingWeek WorkingWeekOf(std::string_view country)
{
    for (const CountryWeek& week : Weeks)
        if (week.Country == country)
            return WorkingWeek {week.Days};
    return MondayToFriday;
}
