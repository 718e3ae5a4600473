// A save that is cut off at any moment, or that races another copy of the program, leaves
// the settings file holding one whole save: the one before or the one being made.
//
// Each save writes a record stamped with a counter (all six custom names read "Save <n>"
// and the integers follow from n), so a file that mixes two saves, lost its end or was
// left empty cannot pass for a complete one.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/file_contents.h"
#include "settings/settings_file.h"

namespace {

const std::string OtherLines = "[Other]\nKeep=1\n";

SettingsRecord StampedRecord(long counter, char copy = 'A')
{
    SettingsRecord settings = DefaultSettings();
    settings.LocalZone = static_cast<int16_t>(counter % 24);
    settings.TimeFormat = counter % 2 == 0 ? 12 : 24;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = static_cast<int16_t>(1 + (counter + row) % 180);
        settings.Custom[row] = CustomName(std::string("Save ") + copy + " " + std::to_string(counter));
    }
    return settings;
}

// The copy and counter of the one complete save the file holds, or nothing when it holds
// anything else (torn, empty, mixed, or without the lines that were there before).
struct Stamp {
    char Copy = 0;
    long Counter = 0;
};

std::optional<Stamp> CompleteSave(const std::string& path)
{
    std::string text = FileText(path);
    if (!text.starts_with(OtherLines) || !text.ends_with("\n"))
        return std::nullopt;
    SettingsRecord read = ReadSettings(path);
    std::string_view name = read.Custom[1].View();
    if (!name.starts_with("Save ") || name.size() < 8)
        return std::nullopt;
    Stamp stamp {name[5], std::stol(std::string(name.substr(7)))};
    if (read != StampedRecord(stamp.Counter, stamp.Copy))
        return std::nullopt;
    return stamp;
}

// Saves stamped records from `first` on, without end, in a child process.
pid_t StartSaving(const std::string& path, long first, char copy)
{
    pid_t child = ::fork();
    if (child == 0) {
        for (long counter = first;; ++counter) {
            if (!WriteSettings(StampedRecord(counter, copy), path))
                ::_exit(3);
        }
    }
    return child;
}

int LeftoverTemporaries(const std::string& directory)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        count += entry.path().filename().string().ends_with(".tmp") ? 1 : 0;
    return count;
}

TEST(CrashSafeSave, AKillAtAnyMomentLeavesOneCompleteSave)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    std::ofstream(path) << OtherLines;
    ASSERT_TRUE(WriteSettings(StampedRecord(0), path));

    constexpr int Kills = 200;
    constexpr long CountersPerChild = 1'000'000;
    const unsigned seed = std::random_device {}();
    std::mt19937 random(seed);
    // Long enough that most kills land inside a save (a save syncs to disk), not between two.
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);

    long previous = 0;
    bool killedInsideASave = false;
    for (int kill = 1; kill <= Kills; ++kill) {
        pid_t child = StartSaving(path, kill * CountersPerChild, 'A');
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;

        std::optional<Stamp> stamp = CompleteSave(path);
        ASSERT_TRUE(stamp) << "after kill " << kill << " (seed " << seed << ") the file holds:\n" << FileText(path);
        EXPECT_GE(stamp->Counter, previous) << "an older save came back after kill " << kill;
        previous = stamp->Counter;
        // A kill between creating the temporary file and renaming it leaves the temporary file:
        // proof that kills did land inside saves, and that the target was never written in place.
        killedInsideASave = killedInsideASave || LeftoverTemporaries(directory.Path()) > 0;
    }
    EXPECT_GT(previous, 0) << "no child ever finished a save";
    EXPECT_TRUE(killedInsideASave) << "no kill landed inside a save";
    // Every saver is gone now, so the next save clears what they left.
    ASSERT_TRUE(WriteSettings(StampedRecord(previous + 1), path));
    EXPECT_EQ(LeftoverTemporaries(directory.Path()), 0);
}

// A process that lives until the guard goes.
class LiveProcess {
public:
    LiveProcess() : Pid(::fork())
    {
        if (Pid == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~LiveProcess()
    {
        ::kill(Pid, SIGKILL);
        ::waitpid(Pid, nullptr, 0);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    const pid_t Pid;
};

// The pid of a process that has ended and been reaped.
pid_t EndedProcess()
{
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(CrashSafeSave, ASaveClearsTemporariesOfSavesThatDiedButNotOfRunningOnes)
{
    LiveProcess running;
    ASSERT_GT(running.Pid, 0);
    const std::string gone = std::to_string(EndedProcess());
    const std::string live = std::to_string(running.Pid);

    struct Case {
        std::string Name;
        bool Removed;
        bool Old = false;      // last touched an hour ago
        bool Directory = false;
    };
    const Case cases[] = {
        {".MERDX21.INI." + gone + ".0.tmp", true},
        {".MERDX21.INI." + gone + ".17.tmp", true},
        {".MERDX21.INI." + live + ".0.tmp", false},          // another copy saving right now
        {".MERDX21.INI." + live + ".1.tmp", true, true},     // its pid came back to some other program
        {".OTHER.INI." + gone + ".0.tmp", false},            // another file's
        {".MERDX21.INI." + gone + ".tmp", false},            // not a name our saves make
        {".MERDX21.INI.x" + gone + ".0.tmp", false},
        {"MERDX21.INI." + gone + ".0.tmp", false},
        {".MERDX21.INI." + gone + ".0.tmp.keep", false},
        {".MERDX21.INI." + gone + ".2.tmp", false, false, true},
    };

    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    std::ofstream(path) << OtherLines;
    for (const Case& c : cases) {
        const std::string entry = directory / c.Name;
        if (c.Directory)
            std::filesystem::create_directory(entry);
        else
            std::ofstream(entry) << "[Meridex 2.1x]\nTimeForm";
        if (c.Old)
            std::filesystem::last_write_time(entry, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    ASSERT_TRUE(WriteSettings(StampedRecord(1), path));
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(directory / c.Name), !c.Removed) << c.Name;
    EXPECT_TRUE(CompleteSave(path));
}

TEST(CrashSafeSave, TwoCopiesSavingAtOnceNeverTearTheFile)
{
    TemporaryDirectory directory;
    const std::string path = directory / "MERDX21.INI";
    std::ofstream(path) << OtherLines;
    ASSERT_TRUE(WriteSettings(StampedRecord(0), path));

    pid_t first = StartSaving(path, 1, 'A');
    pid_t second = StartSaving(path, 1, 'B');
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);

    bool sawFirst = false;
    bool sawSecond = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    int reads = 0;
    while (std::chrono::steady_clock::now() < end) {
        std::optional<Stamp> stamp = CompleteSave(path);
        if (!stamp) {
            ADD_FAILURE() << "read " << reads << " found:\n" << FileText(path);
            break;
        }
        sawFirst = sawFirst || stamp->Copy == 'A';
        sawSecond = sawSecond || stamp->Copy == 'B';
        ++reads;
    }
    for (pid_t child : {first, second}) {
        ::kill(child, SIGKILL);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "a saving copy failed to save, status " << status;
    }
    EXPECT_TRUE(CompleteSave(path));
    EXPECT_TRUE(sawFirst && sawSecond) << "the two copies did not both get saves in";
}

}
