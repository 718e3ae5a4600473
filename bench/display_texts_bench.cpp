// What one refresh's texts cost, beside what the same six places' local times cost when a
// clock asks the system time-zone database for each of them (TZ set per place, tzset,
// localtime_r), as clocks built on the tz database do.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>

#include "engine/display_texts.h"
#include "engine/zone_tables.h"
#include "platform/core/clock_reader.h"
#include "settings/settings_file.h"

namespace {

// The places of the first-start settings (rows 1..6 on locations 1..6) and the tz database
// zone that keeps each one's civil time.
struct PlaceZone {
    int Location;
    const char* ZoneName;
};

constexpr std::array<PlaceZone, 6> DefaultPlaceZones {{
    {1, "Etc/GMT"},           // Greenwich Mean Time (GMT)
    {2, "Africa/Algiers"},    // Algiers, Algeria
    {3, "Europe/Amsterdam"},  // Amsterdam, Netherlands
    {4, "America/Anchorage"}, // Anchorage, United States
    {5, "Europe/Istanbul"},   // Ankara, Turkey
    {6, "Europe/Athens"},     // Athens, Greece
}};

constexpr const char* ZoneInfoDirectory = "/usr/share/zoneinfo/";

// glibc falls back to UTC without a word when a zone file is missing, which would time a
// much cheaper path: refuse to measure then.
bool ZoneFilesPresent()
{
    for (const PlaceZone& place : DefaultPlaceZones) {
        struct stat status {};
        std::string path = std::string(ZoneInfoDirectory) + place.ZoneName;
        if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return false;
        }
    }
    return true;
}

// A summer Tuesday afternoon, so that the summer rules of the European rows are in force.
constexpr ClockReading SummerAfternoon {1993, 7, 13, 2, 18, 0};

void ComputeDisplayTextsDefaultPlaces(benchmark::State& state)
{
    SettingsRecord settings = DefaultSettings();
    DisplayTexts texts;
    ClockReading clock = SummerAfternoon;
    for (auto _ : state) {
        // Each refresh sees a new minute, as the window does once a minute.
        clock.Minute = static_cast<int16_t>((clock.Minute + 1) % 60);
        benchmark::DoNotOptimize(clock);
        ComputeDisplayTexts(clock, settings, texts);
        benchmark::DoNotOptimize(texts);
        benchmark::ClobberMemory();
    }
    if (texts.RowClock[1].View().empty() || texts.LocalLine.View().empty()) {
        state.SkipWithError("ComputeDisplayTexts left the texts empty");
    }
}
BENCHMARK(ComputeDisplayTextsDefaultPlaces);

// The refresh that meets a new year, once a year in the window: the texts keep nothing of
// the summer rules that they can use, so every call builds and flags them again.
void ComputeDisplayTextsNewYearEachCall(benchmark::State& state)
{
    SettingsRecord settings = DefaultSettings();
    DisplayTexts texts;
    ClockReading clock = SummerAfternoon;
    for (auto _ : state) {
        clock.Year = clock.Year == 1993 ? int16_t {1994} : int16_t {1993};
        benchmark::DoNotOptimize(clock);
        ComputeDisplayTexts(clock, settings, texts);
        benchmark::DoNotOptimize(texts);
        benchmark::ClobberMemory();
    }
    if (texts.RowClock[1].View().empty() || texts.LocalLine.View().empty()) {
        state.SkipWithError("ComputeDisplayTexts left the texts empty");
    }
}
BENCHMARK(ComputeDisplayTextsNewYearEachCall);

// The window's whole refresh of texts: one reading of the real clock, then the texts.
void ClockReadingAndDisplayTexts(benchmark::State& state)
{
    SettingsRecord settings = DefaultSettings();
    DisplayTexts texts;
    SystemClockReader reader;
    for (auto _ : state) {
        const LocalDateTime now = reader.Read().Local;
        ClockReading clock {now.Year, now.Month, now.Day, now.Weekday, now.Hour, now.Minute};
        ComputeDisplayTexts(clock, settings, texts);
        benchmark::DoNotOptimize(texts);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClockReadingAndDisplayTexts);

// The same six places through the time-zone database: each place sets TZ and calls tzset,
// which loads that zone's rules, then localtime_r. Only the calendar fields are made, no text.
void TimeZoneDatabaseDefaultPlaces(benchmark::State& state)
{
    if (!ZoneFilesPresent()) {
        state.SkipWithError("a zone file of the default places is missing under /usr/share/zoneinfo");
        return;
    }
    const char* savedZone = std::getenv("TZ");
    std::string restoreZone = savedZone != nullptr ? savedZone : "";
    std::time_t moment = 742586400; // 1993-07-13 18:00 GMT
    std::array<std::tm, 6> localTimes {};
    for (auto _ : state) {
        moment += 60;
        for (std::size_t i = 0; i < DefaultPlaceZones.size(); ++i) {
            ::setenv("TZ", DefaultPlaceZones[i].ZoneName, 1);
            ::tzset();
            ::localtime_r(&moment, &localTimes[i]);
        }
        benchmark::DoNotOptimize(localTimes);
        benchmark::ClobberMemory();
    }
    // The database must have given each place its own offset (Amsterdam is GMT+2 in July),
    // or the loop timed the UTC fallback.
    if (localTimes[2].tm_gmtoff != 2 * 3600 || localTimes[3].tm_gmtoff != -8 * 3600) {
        state.SkipWithError("the time-zone database gave unexpected offsets");
    }
    if (savedZone != nullptr) {
        ::setenv("TZ", restoreZone.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}
BENCHMARK(TimeZoneDatabaseDefaultPlaces);

} // namespace
