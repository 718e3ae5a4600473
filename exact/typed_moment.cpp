/*
 * Reads the text from the front through string views that shrink as parts are taken off.
 * ReadTypedMoment trims the blanks, takes a date when a dash stands early enough, and reads
 * whatever is left as a time. A text that breaks the form, a part out of range or anything left
 * over ends the reading with one line for the user.
 */
#include "exact/typed_moment.h"

#include <chrono>

#include "engine/text_language.h"

namespace {

// Kept untranslated; each refusal passes it through TextInLanguage when it happens.
constexpr std::string_view HowToType = MarkedText("Type a date as 2027-03-28, a time as 9:45 a.m. or 21:45, or both.");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view& text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
}

// Up to `most` digits from the start of the text, taken off it; none when it starts with none.
std::optional<int> Digits(std::string_view& text, std::size_t most)
{
    // The bound on the digits, at most 5 for the callers here, keeps the value far from overflow.
    // Digits beyond it stay in the text, where the caller's check of the next character refuses
    // them.
    int value = 0;
    std::size_t count = 0;
    while (count < most && count < text.size() && IsDigit(text[count]))
        value = value * 10 + (text[count++] - '0');
    if (count == 0)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

// "a.m.", "am", "a" and the like, in any case: 0 for a.m., 12 for p.m., none for another text.
std::optional<int> AmPmShift(std::string_view text)
{
    std::string letters;
    for (char c : text)
        if (c != '.')
            letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (letters == "am" || letters == "a")
        return 0;
    if (letters == "pm" || letters == "p")
        return 12;
    return std::nullopt;
}

// Builds a new result, so a date already read is dropped when the time after it is refused.
TypedMoment Refused(std::string error) { return {std::nullopt, std::nullopt, std::move(error)}; }

}

TypedMoment ReadTypedMoment(std::string_view text)
{
    SkipBlanks(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return Refused(std::string(TextInLanguage(HowToType)));
    const std::string_view whole = text;
    TypedMoment typed;

    // A date starts with digits and a '-'.
    const std::size_t dash = text.find('-');
    // A dash at index 5 lets a five-digit year in, so that 12345-01-01 is answered with the range
    // of years rather than with the general hint.
    if (dash != std::string_view::npos && dash > 0 && dash <= 5) {
        std::string_view rest = text;
        const std::optional<int> year = Digits(rest, 5);
        if (!year || rest.empty() || rest.front() != '-')
            return Refused(std::string(TextInLanguage(HowToType)));
        rest.remove_prefix(1);
        const std::optional<int> month = Digits(rest, 2);
        if (!month || rest.empty() || rest.front() != '-')
            return Refused(std::string(TextInLanguage(HowToType)));
        rest.remove_prefix(1);
        const std::optional<int> day = Digits(rest, 2);
        if (!day || (!rest.empty() && rest.front() != ' ' && rest.front() != '\t'))
            return Refused(std::string(TextInLanguage(HowToType)));
        // The rest is still a tail of the whole text, so the difference in length is the date as
        // typed: of "2027-02-30 9:45", 15 characters less 5 leave "2027-02-30".
        const std::string dateText(whole.substr(0, whole.size() - rest.size()));
        if (*year < 1 || *year > 9999)
            return Refused(std::string(TextInLanguage("Dates from 0001-01-01 to 9999-12-31 can be planned.")));
        const std::chrono::year_month_day date {std::chrono::year {*year}, std::chrono::month(static_cast<unsigned>(*month)),
            std::chrono::day(static_cast<unsigned>(*day))};
        // Catches a month of 0 or 13 as well as a day the month lacks, leap years considered.
        if (!date.ok())
            return Refused(FormatInLanguage("{0} is not a date.", {dateText}));
        typed.Date = TypedDate {static_cast<int16_t>(*year), static_cast<int16_t>(*month), static_cast<int16_t>(*day)};
        text = rest;
        SkipBlanks(text);
        if (text.empty())
            return typed;
    }

    std::string_view rest = text;
    const std::optional<int> hour = Digits(rest, 2);
    if (!hour)
        return Refused(std::string(TextInLanguage(HowToType)));
    int minute = 0;
    if (!rest.empty() && rest.front() == ':') {
        rest.remove_prefix(1);
        // Minutes need exactly two digits: "9:5" is refused, not read as 9:05.
        const std::size_t before = rest.size();
        const std::optional<int> minutes = Digits(rest, 2);
        if (!minutes || before - rest.size() != 2)
            return Refused(std::string(TextInLanguage(HowToType)));
        minute = *minutes;
    }
    SkipBlanks(rest);
    int shown = *hour;
    if (!rest.empty()) {
        const std::optional<int> shift = AmPmShift(rest);
        if (!shift)
            return Refused(std::string(TextInLanguage(HowToType)));
        if (*hour < 1 || *hour > 12)
            return Refused(FormatInLanguage("{0} is not a time: with a.m. and p.m. the hours go from 1 to 12.", {text}));
        // The remainder turns 12 into 0 before the shift: 12 a.m. is 0, 12 p.m. is 12, 9 p.m. is
        // 21.
        shown = *hour % 12 + *shift;
    }
    if (shown > 23 || minute > 59)
        return Refused(FormatInLanguage("{0} is not a time of day.", {text}));
    typed.Time = TypedTime {static_cast<int16_t>(shown), static_cast<int16_t>(minute)};
    return typed;
}
