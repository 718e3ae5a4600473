/*
 * Builds time, weekday and date strings into fixed-capacity buffers owned by the caller. Each
 * formatter replaces the old contents and then appends pieces from left to right, taking fixed
 * words from constant tables and numbers from DecimalText. Table lookups go through Entry, which
 * turns a bad index into empty text, so a bad weekday or month shortens the result instead of
 * failing.
 */
#include "engine/time_texts.h"

#include <array>
#include <charconv>

namespace {

constexpr std::string_view LocalLinePrefix = "Local: ";
constexpr std::string_view MorningSuffix = " a.m.";
constexpr std::string_view AfternoonSuffix = " p.m.";
constexpr std::string_view HoursSuffix = " hrs";
constexpr std::size_t MaxDateNumberLength = 5;

constexpr std::array<std::string_view, 7> WeekdayNames {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// The slash belongs to the entry, so an out-of-range weekday drops it together with the name.
constexpr std::array<std::string_view, 7> DateWeekdays {"Sun /", "Mon /", "Tue /", "Wed /", "Thu /", "Fri /", "Sat /"};
constexpr std::array<std::string_view, 12> MonthNames {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 10> TwoDigitTexts {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"};

template <std::size_t Count>
constexpr std::string_view Entry(const std::array<std::string_view, Count>& table, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < Count ? table[static_cast<std::size_t>(index)] : std::string_view {};
}

// Decimal text of any int, without padding, cut to at most maxLength characters.
class DecimalText {
public:
    DecimalText(int value, std::size_t maxLength)
    {
        auto result = std::to_chars(Digits.data(), Digits.data() + Digits.size(), value);
        std::size_t length = static_cast<std::size_t>(result.ptr - Digits.data());
        Length = length < maxLength ? length : maxLength;
    }
    std::string_view View() const { return {Digits.data(), Length}; }

private:
    // The longest int text, "-2147483648", has 11 characters, so to_chars always has room and its
    // error code needs no check.
    std::array<char, 12> Digits {};
    std::size_t Length = 0;
};

// Equals the size of DecimalText's buffer, so this limit never cuts a number.
constexpr std::size_t Unlimited = 12;

void AppendPadded(TimeText& text, int value)
{
    if (value >= 0 && value < 10)
        text.Append(TwoDigitText(value));
    else
        text.Append(DecimalText(value, Unlimited).View());
}

}

void FormatTimeText(TimeTextKind kind, int timeFormat, int hour, int minute, TimeText& destination)
{
    // 11:59 gives 1159 and stays a.m.; 12:00 gives 1200 and turns p.m.
    bool afternoon = hour * 100 + minute >= 1200;

    destination.Clear();
    if (kind == TimeTextKind::LocalLine)
        destination.Append(LocalLinePrefix);
    if (timeFormat == TwelveHourFormat) {
        // Midnight (0) and noon both show 12, while 13 becomes 1 and 23 becomes 11.
        int twelveHour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
        if (twelveHour < 10)
            destination.Append(" ");
        destination.Append(DecimalText(twelveHour, Unlimited).View());
    } else {
        AppendPadded(destination, hour);
    }
    destination.Append(":");
    AppendPadded(destination, minute);
    if (timeFormat == TwelveHourFormat)
        destination.Append(afternoon ? AfternoonSuffix : MorningSuffix);
    else if (timeFormat == TwentyFourHourFormat)
        destination.Append(HoursSuffix);
}

void FormatDateText(int weekday, int month, int day, int year, DateText& destination)
{
    destination.Assign(Entry(DateWeekdays, weekday));
    // Separators are written even when a piece is missing: weekday 7 with January 1, 1993 gives "
    // Jan 1, 1993".
    destination.Append(" ");
    destination.Append(Entry(MonthNames, month - 1));
    destination.Append(" ");
    destination.Append(DecimalText(day, MaxDateNumberLength).View());
    destination.Append(", ");
    destination.Append(DecimalText(year, MaxDateNumberLength).View());
}

void WeekdayName(int weekday, WeekdayText& destination) { destination.Assign(Entry(WeekdayNames, weekday)); }

std::string_view TwoDigitText(int n) { return Entry(TwoDigitTexts, n); }
