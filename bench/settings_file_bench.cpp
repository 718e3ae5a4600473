// What a save and a read of MERDX21.INI cost: one atomic save of the 37 keys (temporary file,
// flush to disk, rename, directory flush) and one read of them, in a file of the program's own
// and in a file of the largest size read (MaxProfileFileBytes), short lines of another section
// before ours.
//
// The file lives in a fresh directory under MERIDEX_BENCH_DIRECTORY (default: the current
// directory), so the figures are those of a real file system: a RAM-backed /tmp would hide
// the flushes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "settings/settings_file.h"

namespace {

class ScratchDirectory {
public:
    ScratchDirectory()
    {
        const char* base = std::getenv("MERIDEX_BENCH_DIRECTORY");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : ".") + "/settings-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            Path = pattern;
        }
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        if (!Path.empty()) {
            std::filesystem::remove_all(Path, ignored);
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string Path; // empty when the directory could not be made
};

// Two records that differ in every kind of key, so that each save really changes the file.
SettingsRecord AlternateSettings()
{
    SettingsRecord settings = DefaultSettings();
    settings.LocalZone = 5;
    settings.LocalDST = 1;
    settings.TimeFormat = 24;
    for (int field = 1; field <= 6; ++field) {
        settings.Zone[field] = static_cast<int16_t>(100 + field);
        settings.Color[field] = static_cast<int16_t>(1 + field % 4);
        settings.EnableCustom[field] = 1;
        settings.Custom[field] = "A custom name of some length";
    }
    return settings;
}

// Saves two different records in turn, one a pass; what was saved last must read back whole.
void SaveInTurn(benchmark::State& state, const std::string& iniPath)
{
    const SettingsRecord records[2] = {DefaultSettings(), AlternateSettings()};
    int next = 0;
    for (auto _ : state) {
        if (!WriteSettings(records[next], iniPath)) {
            state.SkipWithError("WriteSettings failed");
            return;
        }
        next = 1 - next;
    }
    if (ReadSettings(iniPath) != records[1 - next])
        state.SkipWithError("the saved file does not read back as the record written");
}

// Reads the file once a pass; it must give back `written`.
void ReadInLoop(benchmark::State& state, const std::string& iniPath, const SettingsRecord& written)
{
    SettingsRecord read;
    for (auto _ : state) {
        read = ReadSettings(iniPath);
        benchmark::DoNotOptimize(read);
    }
    if (read != written)
        state.SkipWithError("ReadSettings did not give back the record written");
}

void WriteSettingsAtomicSave(benchmark::State& state)
{
    ScratchDirectory scratch;
    if (scratch.Path.empty()) {
        state.SkipWithError("no scratch directory could be made");
        return;
    }
    std::string iniPath = scratch.Path + "/MERDX21.INI";
    SaveInTurn(state, iniPath);
}
BENCHMARK(WriteSettingsAtomicSave)->Unit(benchmark::kMicrosecond);

void ReadSettingsWholeFile(benchmark::State& state)
{
    ScratchDirectory scratch;
    std::string iniPath = scratch.Path + "/MERDX21.INI";
    const SettingsRecord written = AlternateSettings();
    if (scratch.Path.empty() || !WriteSettings(written, iniPath)) {
        state.SkipWithError("the settings file to read could not be written");
        return;
    }
    ReadInLoop(state, iniPath, written);
}
BENCHMARK(ReadSettingsWholeFile)->Unit(benchmark::kMicrosecond);

// A settings file of exactly MaxProfileFileBytes once AlternateSettings() is saved in it:
// short lines of another section, then ours. Saving the other record makes it no larger.
bool WriteFileAtTheLimit(const std::string& directory, const std::string& path)
{
    const std::string ours = directory + "/ours.ini";
    if (!WriteSettings(AlternateSettings(), ours))
        return false;
    const std::uintmax_t section = std::filesystem::file_size(ours);
    std::filesystem::remove(ours);
    std::string text = "[Filler]\n";
    text.reserve(MaxProfileFileBytes);
    for (int line = 0; text.size() + section + 16 < MaxProfileFileBytes; ++line)
        text += "F" + std::to_string(line) + "=1\n";
    text.resize(MaxProfileFileBytes - section - 1, 'x');
    text += "\n";
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return static_cast<bool>(file) && WriteSettings(AlternateSettings(), path)
        && std::filesystem::file_size(path) == MaxProfileFileBytes;
}

void ReadSettingsFileAtTheLimit(benchmark::State& state)
{
    ScratchDirectory scratch;
    const std::string iniPath = scratch.Path + "/MERDX21.INI";
    if (scratch.Path.empty() || !WriteFileAtTheLimit(scratch.Path, iniPath)) {
        state.SkipWithError("the settings file at the limit could not be written");
        return;
    }
    ReadInLoop(state, iniPath, AlternateSettings());
}
BENCHMARK(ReadSettingsFileAtTheLimit)->Unit(benchmark::kMillisecond);

void WriteSettingsFileAtTheLimit(benchmark::State& state)
{
    ScratchDirectory scratch;
    const std::string iniPath = scratch.Path + "/MERDX21.INI";
    if (scratch.Path.empty() || !WriteFileAtTheLimit(scratch.Path, iniPath)) {
        state.SkipWithError("the settings file at the limit could not be written");
        return;
    }
    SaveInTurn(state, iniPath);
}
BENCHMARK(WriteSettingsFileAtTheLimit)->Unit(benchmark::kMillisecond);

} // namespace
