// meridex-texts: prints what the main window would show, without a display. It reads the
// settings file as the program does but never writes one. With ExactZones on in the file,
// or with --exact, it shows the exact time zones as the window then does.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "engine/display_texts.h"
#include "engine/hour_arithmetic.h"
#include "engine/text_language.h"
#include "exact/exact_display_texts.h"
#include "exact/local_clock.h"
#include "exact/system_zone.h"
#include "platform/core/path_source.h"
#include "platform/core/program_texts.h"
#include "settings/settings_file.h"
#include "tools/meridex-texts/texts_arguments.h"
#include "tools/meridex-texts/texts_report.h"

#ifndef MERIDEX_VERSION
#error "MERIDEX_VERSION names the program's version"
#endif

namespace {

constexpr int BadArguments = 2;
constexpr int OutputFailed = 1;

ClockReading ReadingAt(std::chrono::sys_seconds moment) { return LocalClockAt(moment).Reading; }

std::string NormalModeSettingsFile()
{
    constexpr int16_t normalMode = 0;
    SystemPathSource paths;
    return BuildFilePaths(normalMode, paths).IniPath;
}

// Writes all of the text to standard output; false, with errno set, when it could not.
bool WriteOut(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

int Finish(const std::string& text)
{
    errno = 0;
    if (WriteOut(text))
        return 0;
    const int error = errno;
    std::fprintf(stderr, "meridex-texts: %s\n",
        FormatInLanguage("cannot write to standard output: {0}", {error != 0 ? std::strerror(error) : "write failed"}).c_str());
    return OutputFailed;
}

}

int main(int argumentCount, char** arguments)
{
    // The texts in the user's language, chosen once from the locale (English under C and en_US).
    ChooseProgramTexts(ProcessEnvironment);
    SetTextLookup(&Translated);
    ArgumentsResult parsed = ParseTextsArguments(argumentCount, arguments);
    if (!parsed.Arguments) {
        std::fprintf(stderr, "meridex-texts: %s\n", parsed.Error.c_str());
        return BadArguments;
    }
    const TextsArguments& options = *parsed.Arguments;
    if (options.Help)
        return Finish(TextsUsage());
    if (options.Version)
        return Finish("meridex-texts " MERIDEX_VERSION "\n");

    // The moment shown: --at names the moment at which the local clock shows that reading.
    // A reading the local zone skips has none; the built-in mode shows the reading as it is.
    const std::chrono::sys_seconds clockMoment = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::optional<std::chrono::sys_seconds> moment = clockMoment;
    if (options.At)
        moment = LocalInstant(*options.At);

    // The file is read as the program reads it, and refused where the program refuses it, for
    // the same reason. A named file must be there; without --settings, no normal-mode file yet
    // gives what the program would write on its first start at that moment.
    const std::string iniPath = options.SettingsFile ? *options.SettingsFile : NormalModeSettingsFile();
    const SettingsReading reading = ReadSettingsFile(iniPath);
    if (reading.Status == ProfileLoadStatus::Unreadable || (options.SettingsFile && reading.Status == ProfileLoadStatus::Missing)) {
        const std::string why = reading.Status == ProfileLoadStatus::Missing ? std::string(TextInLanguage("does not exist."))
                                                                             : UnreadableSettingsReason(reading.Problem);
        std::fprintf(stderr, "meridex-texts: %s\n", FormatInLanguage("the settings file '{0}' {1}", {iniPath, why}).c_str());
        return BadArguments;
    }
    const SettingsRecord settings = reading.Status == ProfileLoadStatus::Loaded ? reading.Settings
                                                                               : FirstStartSettings(LocalZoneAt(moment.value_or(clockMoment)));

    SettingsRecord shownMode = settings;
    shownMode.ExactZones = options.Exact || FlagOn(settings.ExactZones) ? 1 : 0;
    if (FlagOn(shownMode.ExactZones) && !moment) {
        const ClockReading& at = *options.At;
        char typed[64];
        std::snprintf(typed, sizeof typed, "%04d-%02d-%02dT%02d:%02d", at.Year, at.Month, at.Day, at.Hour, at.Minute);
        std::fprintf(stderr, "meridex-texts: %s\n",
            FormatInLanguage("--at '{0}' is skipped by the local time zone", {typed}).c_str());
        return BadArguments;
    }
    const PrintedCharacters characters = LocaleIsUtf8() ? PrintedCharacters::Utf8 : PrintedCharacters::AsHeld;
    // The window's own computation: the built-in rows by the reading, the database by the moment.
    DisplayTexts texts;
    ComputeShownTexts({options.At.value_or(ReadingAt(clockMoment)), moment}, shownMode, texts);
    std::string report = TextsReport(texts, settings, characters);
    if (options.Details) {
        report += DetailsReport(options.At.value_or(ReadingAt(clockMoment)), moment, shownMode, texts, characters);
    }
    return Finish(report);
}
