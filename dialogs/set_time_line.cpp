/*
 * Puts the set-time dialog's line together piece by piece in fixed text. Time format 24 returns
 * early with a zero-padded hour; otherwise the hour is brought into 12-hour form and padded with a
 * blank.
 */
#include "dialogs/set_time_line.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view LinePrefix = "Set Time: ";

// Two characters of a number [0:99]: `pad` before a single digit.
std::array<char, 2> TwoCharacters(int16_t number, char pad)
{
    const char tens = number < 10 ? pad : static_cast<char>('0' + number / 10);
    return {tens, static_cast<char>('0' + number % 10)};
}

std::string_view View(const std::array<char, 2>& characters) { return {characters.data(), characters.size()}; }

}

SetTimeLine FormatSetTimeLine(int16_t timeFormat, int16_t hour, int16_t minute)
{
    const auto minuteText = TwoCharacters(minute, '0');
    SetTimeLine line(LinePrefix);
    if (timeFormat == 24) {
        line.Append(View(TwoCharacters(hour, '0')));
        line.Append(":");
        line.Append(View(minuteText));
        line.Append(" Hours");
        return line;
    }
    // Taken from the 24-hour value before it is reduced: 11:59 gives 1159, a.m., and 12:00 gives
    // 1200, p.m.
    const bool evening = hour * 100 + minute >= 1200;
    int16_t twelveHour = hour;
    // Hour 0 becomes 12 and 13 to 23 become 1 to 11.
    if (twelveHour < 1)
        twelveHour = static_cast<int16_t>(twelveHour + 12);
    if (twelveHour > 12)
        twelveHour = static_cast<int16_t>(twelveHour - 12);
    line.Append(View(TwoCharacters(twelveHour, ' ')));
    line.Append(":");
    line.Append(View(minuteText));
    line.Append(evening ? " p.m." : " a.m.");
    return line;
}
