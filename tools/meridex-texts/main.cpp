// meridex-texts: prints what the main window would show, without a display. It reads the
// settings file as the program does but never writes one. With ExactZones on in the file,
// or with --exact, it shows the exact time zones as the window then does.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/display_texts.h"
#include "engine/hour_arithmetic.h"
#include "exact/exact_display_texts.h"
#include "exact/local_clock.h"
#include "platform/core/path_source.h"
#include "settings/settings_file.h"
#include "texts_arguments.h"
#include "texts_report.h"

namespace {

constexpr int BadArguments = 2;
constexpr int OutputFailed = 1;

ClockReading ReadLocalClock()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return {static_cast<int16_t>(local.tm_year + 1900), static_cast<int16_t>(local.tm_mon + 1),
        static_cast<int16_t>(local.tm_mday), static_cast<int16_t>(local.tm_wday), static_cast<int16_t>(local.tm_hour),
        static_cast<int16_t>(local.tm_min)};
}

// A missing file gives what the program would write on its first start.
SettingsRecord LoadSettings(const std::string& iniPath)
{
    return FileExists(iniPath) ? ReadSettings(iniPath) : DefaultSettings();
}

std::string NormalModeSettingsFile()
{
    constexpr int16_t normalMode = 0;
    SystemPathSource paths;
    return BuildFilePaths(normalMode, paths).IniPath;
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

    SettingsRecord settings = LoadSettings(options.SettingsFile.value_or(NormalModeSettingsFile()));

    DisplayTexts texts;
    if (options.Exact || FlagOn(settings.ExactZones)) {
        // The exact rows need a moment, not a clock reading: --at names the moment at which
        // the local clock shows that reading.
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
        if (options.At) {
            auto moment = LocalInstant(*options.At);
            if (!moment) {
                const ClockReading& at = *options.At;
                std::fprintf(stderr, "meridex-texts: --at '%04d-%02d-%02dT%02d:%02d' is skipped by the local time zone\n",
                    at.Year, at.Month, at.Day, at.Hour, at.Minute);
                return BadArguments;
            }
            now = *moment;
        }
        ComputeExactDisplayTexts(now, settings, texts);
    } else {
        ComputeDisplayTexts(options.At.value_or(ReadLocalClock()), settings, texts);
    }
    std::string report = TextsReport(texts, settings);
    if (options.Details) {
        SettingsRecord shownMode = settings;
        shownMode.ExactZones = options.Exact || FlagOn(settings.ExactZones) ? 1 : 0;
        report += DetailsReport(options.At, shownMode, texts);
    }
    if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() || std::fflush(stdout) != 0)
        return OutputFailed;
    return 0;
}
