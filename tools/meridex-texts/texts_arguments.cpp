/*
 * Turns the command line into a TextsArguments by way of one table, Options. ParseTextsArguments
 * looks each argument up there, asks the entry's Given whether it was taken before, and lets its
 * Take store the value or return an error text. The usage and the unknown-argument error are built
 * from the same table, so a new entry changes parsing and help together. Messages are put into the
 * user's language when they are made, so main sets the text lookup before it parses.
 */
#include "tools/meridex-texts/texts_arguments.h"

#include <algorithm>

#include "engine/calendar.h"
#include "engine/text_language.h"

namespace {

// Serves both as the value name in the usage and, by its length of 16, as the size ParseDateTime
// demands; the separator and digit positions there are fixed separately.
constexpr std::string_view DateTimePattern = "YYYY-MM-DDTHH:MM";

// The number written by digits text[first .. first + count), or -1 if any is not a digit.
int DigitsAt(std::string_view text, std::size_t first, std::size_t count)
{
    // The range is not checked against the text's length, so the caller must have checked the size
    // first. ParseDateTime asks for four digits at most, which keeps the value within 9999.
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        char c = text[i];
        // Signs and spaces count as non-digits too, so "+7" gives -1 while "07" gives 7.
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The clock's own calendar is Gregorian, so a date it could report counts century years.
int GregorianDaysInMonth(int month, int year)
{
    // Only century years not divisible by 400 are settled here: February 1900 gets 28 days, while
    // 2000 goes on to DaysInMonth.
    if (month == 2 && year % 100 == 0 && year % 400 != 0)
        return 28;
    return DaysInMonth(month, year);
}

std::string TakeSettings(TextsArguments& arguments, std::string_view value)
{
    // Stored, an empty name would still count as given, and main would try to read it instead of
    // the normal-mode file.
    if (value.empty())
        return std::string(TextInLanguage("--settings needs a file name, not an empty text"));
    arguments.SettingsFile = std::string(value);
    return {};
}

std::string TakeAt(TextsArguments& arguments, std::string_view value)
{
    // A failed parse leaves At empty, but the error text returned below makes the parser drop the
    // whole result.
    arguments.At = ParseDateTime(value);
    if (!arguments.At)
        return FormatInLanguage("--at '{0}' is not a date and time that exists, as {1}", {value, DateTimePattern});
    return {};
}

// Every option of the tool, in the order the usage lists them.
const TextsOption Options[] = {
    {"--settings", "", "FILE",
        MarkedText("the settings file (default: the normal-mode MERDX21.INI)"),
        [](const TextsArguments& a) { return a.SettingsFile.has_value(); }, TakeSettings},
    {"--at", "", DateTimePattern, MarkedText("the local date and time, 0001 to 9999 (default: the clock)"),
        [](const TextsArguments& a) { return a.At.has_value(); }, TakeAt},
    {"--exact", "", "",
        MarkedText("exact time zones, whatever the settings file says"),
        [](const TextsArguments& a) { return a.Exact; },
        [](TextsArguments& a, std::string_view) {
            // A flag has an empty Value in the table, so the parser passes no value; the empty
            // string returned means the option was taken.
            a.Exact = true;
            return std::string();
        }},
    {"--details", "", "",
        MarkedText("a line of details per row after the nine (Detail1 .. Detail6)"),
        [](const TextsArguments& a) { return a.Details; },
        [](TextsArguments& a, std::string_view) {
            a.Details = true;
            return std::string();
        }},
    {"--help", "-h", "", MarkedText("print this help and exit"), [](const TextsArguments& a) { return a.Help; },
        [](TextsArguments& a, std::string_view) {
            a.Help = true;
            return std::string();
        }},
    {"--version", "", "", MarkedText("print the version and exit"), [](const TextsArguments& a) { return a.Version; },
        [](TextsArguments& a, std::string_view) {
            a.Version = true;
            return std::string();
        }},
};

const TextsOption* FindOption(std::string_view argument)
{
    // Names must match whole, so "--settings=FILE" is unknown. The check for an empty ShortName
    // keeps an empty argument from matching an option that has no short form.
    for (const TextsOption& option : Options)
        if (argument == option.Name || (!option.ShortName.empty() && argument == option.ShortName))
            return &option;
    return nullptr;
}

// "--settings FILE", "-h, --help".
std::string Synopsis(const TextsOption& option)
{
    std::string text = option.ShortName.empty() ? std::string() : std::string(option.ShortName) + ", ";
    text += option.Name;
    if (!option.Value.empty()) {
        text += ' ';
        text += option.Value;
    }
    return text;
}

// "meridex-texts [--settings FILE] [--at YYYY-MM-DDTHH:MM] ..."
std::string CommandLine()
{
    std::string line = "meridex-texts";
    for (const TextsOption& option : Options) {
        line += " [";
        if (!option.ShortName.empty())
            line += std::string(option.ShortName) + " | ";
        line += option.Name;
        if (!option.Value.empty()) {
            line += ' ';
            line += option.Value;
        }
        line += "]";
    }
    return line;
}

// Leaves Arguments empty, which is how main recognises a bad command line.
ArgumentsResult Bad(std::string error) { return {std::nullopt, std::move(error)}; }

}

std::span<const TextsOption> TextsOptions() { return Options; }

std::string TextsUsage()
{
    constexpr std::size_t column = 28;
    std::string usage = FormatInLanguage("Usage: {0}", {CommandLine()});
    usage += "\n";
    usage += TextInLanguage(
        "Prints what the Meridex window would show, without a display: six rows, the local line,\n"
        "the local date and the caption text, one line each, fields separated by one TAB.\n"
        "Reads the settings file as the program does and never writes one.\n");
    usage += "\n";
    for (const TextsOption& option : Options) {
        std::string synopsis = "  " + Synopsis(option);
        // Pads to column 28, or to two spaces past a longer synopsis: "  --settings FILE" has 17
        // characters and grows to 28, while one of 30 would grow to 32.
        synopsis.resize(std::max(synopsis.size() + 2, column), ' ');
        usage += synopsis + std::string(TextInLanguage(option.Description)) + "\n";
    }
    usage += "\n";
    usage += TextInLanguage("Without --settings, a missing normal-mode file gives the first-start rows; a file named\n"
                            "with --settings must exist and be readable. Exact time zones come from the system's\n"
                            "time-zone database and serve every moment --at accepts, years 0001 to 9999; a local time\n"
                            "that the local zone skips is refused, and one that occurs twice (when its clocks go back)\n"
                            "is taken at its earlier moment.\n");
    return usage;
}

std::optional<ClockReading> ParseDateTime(std::string_view text)
{
    // The size is compared first, so the indexing here and in DigitsAt stays inside the text. A
    // reading with seconds added is refused by its length.
    if (text.size() != DateTimePattern.size() || text[4] != '-' || text[7] != '-' || text[10] != 'T'
        || text[13] != ':')
        return std::nullopt;
    int year = DigitsAt(text, 0, 4);
    int month = DigitsAt(text, 5, 2);
    int day = DigitsAt(text, 8, 2);
    int hour = DigitsAt(text, 11, 2);
    int minute = DigitsAt(text, 14, 2);
    // A -1 from DigitsAt fails these lower bounds, hence the tests for a negative hour and minute.
    // The month is checked before GregorianDaysInMonth is called with it; "1900-02-29T00:00" fails
    // because 29 exceeds 28.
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
        const std::string_view argument = arguments[index];
        const TextsOption* option = FindOption(argument);
        if (!option)
            return Bad(FormatInLanguage("unknown argument '{0}' (usage: {1})", {argument, CommandLine()}));
        // The message repeats the spelling just typed: "-h --help" complains about "--help".
        if (option->Given(parsed))
            return Bad(FormatInLanguage("{0} is given more than once", {argument}));
        std::string_view value;
        if (!option->Value.empty()) {
            // The next argument is the value whatever it looks like, so "--settings --exact" names
            // a file called "--exact".
            if (index + 1 >= argumentCount)
                return Bad(FormatInLanguage("{0} needs a value ({1})", {argument, option->Value}));
            value = arguments[++index];
        }
        // The first error ends the parse, even after --help: "--help --other" is an error, not a
        // usage request.
        if (std::string error = option->Take(parsed, value); !error.empty())
            return Bad(error);
    }
    return {parsed, {}};
}
