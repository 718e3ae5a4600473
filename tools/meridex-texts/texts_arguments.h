#pragma once
// The command line of meridex-texts:
//
//   meridex-texts [--settings FILE] [--at YYYY-MM-DDTHH:MM] [--exact] [--details] [-h | --help] [--version]
//
// Each option at most once, the value of --settings and --at as the next argument. --exact
// shows the exact time zones whatever the settings file says; --details adds each row's
// details after the nine lines. --at takes a local date and
// time that exists: year 0001..9999, month 01..12, a day the month has (Gregorian leap
// years), hour 00..23, minute 00..59; "1993-01-01T00:05". The options are one table
// (TextsOptions): an option is one entry there, and the usage text is made from it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/display_texts.h"

struct TextsArguments {
    std::optional<std::string> SettingsFile; // without it, the normal-mode settings file
    std::optional<ClockReading> At;          // without it, the local clock
    bool Exact = false;                      // exact time zones, whatever ExactZones says
    bool Details = false;                    // Detail1 .. Detail6 after the nine lines
    bool Help = false;                       // print the usage and stop
    bool Version = false;                    // print the version and stop
};

// One option: its names, the value it takes (empty for none) and what it does.
struct TextsOption {
    std::string_view Name;        // "--settings"
    std::string_view ShortName;   // "-h", or empty
    std::string_view Value;       // "FILE", or empty when the option takes no value
    std::string_view Description; // for the usage
    // Whether the option is already given, and taking it (with its value): an error text,
    // empty when the option is taken.
    bool (*Given)(const TextsArguments& arguments);
    std::string (*Take)(TextsArguments& arguments, std::string_view value);
};

std::span<const TextsOption> TextsOptions();

// "Usage: meridex-texts [--settings FILE] ..." and a line per option, for --help.
std::string TextsUsage();

struct ArgumentsResult {
    std::optional<TextsArguments> Arguments; // empty when the command line is bad
    std::string Error;                       // one line naming the bad argument
};

ArgumentsResult ParseTextsArguments(int argumentCount, const char* const* arguments);

// The clock reading of "YYYY-MM-DDTHH:MM", weekday included; empty when the text is not
// of that form or names a date or time that does not exist ("1993-02-30T00:00", "...T25:00").
std::optional<ClockReading> ParseDateTime(std::string_view text);
