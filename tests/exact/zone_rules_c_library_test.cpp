// Every zone file of the system's zoneinfo folder as this program reads it, against the C
// library's local time for the same file (TZ names the file, in this process only): the
// offset, summer time and abbreviation at every change the file lists and a second either
// side, at every change the program finds from 1900 to 2100 (the closing rule's years too) and
// a second either side, between each two of them, on the 1st and 15th of every month past the
// listed changes, and at instants from year 1 to 9999.

#include <gtest/gtest.h>

#include <ctime>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exact/zone_file_contents.h"
#include "exact/zone_rules.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"

namespace {

namespace fs = std::filesystem;

const fs::path SystemZones = "/usr/share/zoneinfo";

struct Clock {
    long Offset = 0;
    bool Summer = false;
    std::string Abbreviation;
    bool operator==(const Clock&) const = default;
};

Clock CLibraryAt(int64_t moment)
{
    const std::time_t at = moment;
    std::tm fields {};
    localtime_r(&at, &fields);
    return {fields.tm_gmtoff, fields.tm_isdst > 0, fields.tm_zone ? fields.tm_zone : ""};
}

Clock ProgramAt(const ZoneRules& zone, int64_t moment)
{
    const ExactMoment at {std::chrono::sys_seconds(std::chrono::seconds(moment))};
    return {static_cast<long>(zone.UtcOffset(at).count()), zone.SummerTime(at), zone.Abbreviation(at)};
}

std::string Describe(const Clock& clock)
{
    return std::to_string(clock.Offset) + (clock.Summer ? " summer " : " standard ") + clock.Abbreviation;
}

std::string BytesOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The instants a zone is compared at.
std::vector<int64_t> InstantsOf(const ZoneRules& zone, const ZoneFileContents& contents)
{
    std::vector<int64_t> instants = {
        -62135596800,   // 0001-01-01
        -2208988800,    // 1900-01-01
        -2147483649,    // the second before 32-bit time begins
        -1,             // 1969-12-31 23:59:59
        0,
        951782400,      // 2000-02-29
        2147483647,     // the last second of 32-bit time
        2147483648,
        UtcMoment(2037, 12, 31, 23, 59, 59),
        UtcMoment(2099, 12, 31, 23, 59, 59),
        UtcMoment(2100, 1, 1, 0, 0),
        UtcMoment(2100, 12, 31, 23, 59, 59),
        253402300799,   // 9999-12-31 23:59:59
    };
    for (const int64_t change : contents.ChangeMoments)
        for (const int64_t around : {change - 1, change, change + 1})
            instants.push_back(around);
    const int64_t last = UtcMoment(2100, 12, 31, 23, 59, 59);
    int64_t previous = UtcMoment(1900, 1, 1, 0, 0);
    ExactMoment from {std::chrono::sys_seconds(std::chrono::seconds(previous))};
    while (const std::optional<ZoneChange> change = zone.NextChange(from)) {
        const int64_t at = change->Moment.time_since_epoch().count();
        if (at > last)
            break;
        for (const int64_t around : {previous + (at - previous) / 2, at - 1, at, at + 1})
            instants.push_back(around);
        previous = at;
        from = ExactMoment(change->Moment);
    }
    const int firstYear = contents.ChangeMoments.empty() ? 1970 : 1970 + static_cast<int>(contents.ChangeMoments.back() / 31556952);
    for (int year = std::max(firstYear, 1970); year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day : {1, 15})
                instants.push_back(UtcMoment(year, month, day, 12, 0));
    return instants;
}

TEST(ZoneRulesAgainstTheCLibrary, EveryZoneFileGivesTheCLibrarysLocalTime)
{
    ASSERT_TRUE(fs::is_directory(SystemZones));
    std::set<std::string> seenContents;
    std::set<std::string> compared; // the bytes of the files compared
    int mismatches = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SystemZones)) {
        if (!fs::is_regular_file(entry.path()))
            continue;
        const std::string bytes = BytesOf(entry.path());
        const std::string name = fs::relative(entry.path(), SystemZones).string();
        if (!bytes.starts_with("TZif") || !seenContents.insert(bytes).second)
            continue;
        const std::optional<ZoneFileContents> contents = ParseZoneFile(bytes);
        const ZoneRulesReading reading = ZoneRules::FromBytes(bytes);
        if (name.starts_with("right/")) {
            // The zones that count leap seconds in their moments are refused whole.
            EXPECT_EQ(reading.Problem, ZoneFileProblem::NotZoneRules) << name;
            continue;
        }
        if (!contents || !reading.Rules) {
            ADD_FAILURE() << name << " is not read";
            continue;
        }
        compared.insert(bytes);
        const TimeZoneGuard guard((":" + entry.path().string()).c_str());
        for (const int64_t instant : InstantsOf(*reading.Rules, *contents)) {
            const Clock expected = CLibraryAt(instant);
            const Clock got = ProgramAt(*reading.Rules, instant);
            if (got == expected)
                continue;
            if (++mismatches <= 20)
                ADD_FAILURE() << name << " at " << instant << ": " << Describe(got) << ", the C library "
                              << Describe(expected);
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Zones with hard cases: negative summer time, a half-hour summer time, two hours of it,
    // a closing rule without summer time after foreseen changes, rules of negative times, and
    // the ordinary northern and southern kinds.
    for (const char* name : {"Europe/Dublin", "Australia/Lord_Howe", "Antarctica/Troll", "Africa/Casablanca",
             "America/Nuuk", "America/New_York", "Australia/Sydney"})
        EXPECT_TRUE(compared.contains(BytesOf(SystemZones / name))) << name << " was not compared";
}

}
