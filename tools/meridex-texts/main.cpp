// meridex-texts: prints what the main window would show, without a display. It reads the
// settings file as the program does but never writes one. With ExactZones on in the file,
// or with --exact, it shows the exact time zones as the window then does.

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "engine/display_texts.h"
#include "engine/hour_arithmetic.h"
#include "exact/exact_display_texts.h"
#include "exact/local_clock.h"
#include "exact/system_zone.h"
#include "platform/core/path_source.h"
#include "settings/settings_file.h"
#include "texts_arguments.h"
#include "texts_report.h"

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

// Why a named settings file cannot be read, or empty when it can.
std::string UnreadableBecause(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::strerror(errno);
    if (S_ISDIR(status.st_mode))
        return "it is a directory";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::strerror(errno);
    std::fclose(file);
    return {};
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
    std::fprintf(stderr, "meridex-texts: cannot write to standard output: %s\n",
        error != 0 ? std::strerror(error) : "write failed");
    return OutputFailed;
}

}

int main(int argumentCount, char** arguments)
{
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

    std::string iniPath;
    if (options.SettingsFile) {
        iniPath = *options.SettingsFile;
        if (std::string why = UnreadableBecause(iniPath); !why.empty()) {
            std::fprintf(stderr, "meridex-texts: --settings '%s' cannot be read: %s\n", iniPath.c_str(), why.c_str());
            return BadArguments;
        }
    } else {
        iniPath = NormalModeSettingsFile();
    }
    // No normal-mode file yet: what the program would write on its first start at that moment.
    const SettingsRecord settings = FileExists(iniPath) ? ReadSettings(iniPath)
                                                        : DefaultSettings(LocalZoneAt(moment.value_or(clockMoment)));

    DisplayTexts texts;
    if (options.Exact || FlagOn(settings.ExactZones)) {
        if (!moment) {
            const ClockReading& at = *options.At;
            std::fprintf(stderr, "meridex-texts: --at '%04d-%02d-%02dT%02d:%02d' is skipped by the local time zone\n",
                at.Year, at.Month, at.Day, at.Hour, at.Minute);
            return BadArguments;
        }
        ComputeExactDisplayTexts(*moment, settings, texts);
    } else {
        ComputeDisplayTexts(options.At.value_or(ReadingAt(clockMoment)), settings, texts);
    }
    std::string report = TextsReport(texts, settings);
    if (options.Details) {
        SettingsRecord shownMode = settings;
        shownMode.ExactZones = options.Exact || FlagOn(settings.ExactZones) ? 1 : 0;
        report += DetailsReport(options.At.value_or(ReadingAt(clockMoment)), moment, shownMode, texts);
    }
    return Finish(report);
}
