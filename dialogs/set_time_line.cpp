#include "dialogs/set_time_line.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/text_language.h"
#include "platform/core/windows_text.h"

namespace {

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
    // The line is cut between characters: a translated line is UTF-8.
    const auto fitted = [](const std::string& text) { return SetTimeLine(CutWindowsText(text, SetTimeLine::MaxLength)); };
    if (timeFormat == 24)
        // TRANSLATORS: the set-time dialog's line, at most 26 bytes: {0} the hour, {1} the minute.
        return fitted(FormatInLanguage("Set Time: {0}:{1} Hours", {View(TwoCharacters(hour, '0')), View(minuteText)}));
    const bool evening = hour * 100 + minute >= 1200;
    int16_t twelveHour = hour;
    if (twelveHour < 1)
        twelveHour = static_cast<int16_t>(twelveHour + 12);
    if (twelveHour > 12)
        twelveHour = static_cast<int16_t>(twelveHour - 12);
    const std::string_view format = evening ? MarkedText("Set Time: {0}:{1} p.m.") : MarkedText("Set Time: {0}:{1} a.m.");
    return fitted(FormatInLanguage(format, {View(TwoCharacters(twelveHour, ' ')), View(minuteText)}));
}
