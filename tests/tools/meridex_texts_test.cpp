// Runs the built meridex-texts as a user would and reads what it prints.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "doubles/time_zone_guard.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

struct RunResult {
    int ExitStatus = -1;
    std::string Out;
    std::string Error;
};

class TextsTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* buildDirectory = std::getenv("MERIDEX_BUILD_DIR");
        ASSERT_NE(buildDirectory, nullptr) << "MERIDEX_BUILD_DIR is not set; run this test through ctest";
        Binary = fs::path(buildDirectory) / "meridex-texts";
        ASSERT_TRUE(fs::is_regular_file(Binary)) << Binary << " is missing: build the meridex-texts target first";
        std::string pattern = (fs::temp_directory_path() / "meridex-texts-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Directory = pattern;
        ConfigDirectory = Directory / "config";
        fs::create_directory(ConfigDirectory);
    }

    void TearDown() override
    {
        if (!Directory.empty())
            fs::remove_all(Directory);
    }

    // Runs the tool with the arguments; its configuration directory is the test's own, so
    // that nothing of the real user's settings is read.
    RunResult Run(const std::vector<std::string>& arguments)
    {
        fs::path outPath = Directory / "stdout";
        fs::path errorPath = Directory / "stderr";
        pid_t child = fork();
        if (child == 0) {
            int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(error, STDERR_FILENO);
            setenv("XDG_CONFIG_HOME", ConfigDirectory.c_str(), 1);
            std::vector<char*> argv;
            std::string program = Binary.string();
            argv.push_back(program.data());
            std::vector<std::string> copies = arguments;
            for (std::string& argument : copies)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        RunResult result;
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return result;
        result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.Out = ReadFile(outPath);
        result.Error = ReadFile(errorPath);
        return result;
    }

    fs::path Binary;
    fs::path Directory;
    fs::path ConfigDirectory;
};

// LocalZone 0, 12-hour; GMT, New York, Tokyo, an empty row, GMT+5 as a half-hour custom
// row, Auckland.
const std::string SampleSettings = "[Meridex 2.1x]\n"
                                   "LocalZone=0\nLocalHalf=0\nLocalDST=0\nTimeFormat=12\nIconTime=0\nTopMost=0\nButtonBar=1\n"
                                   "Zone1=1\nZone2=100\nZone3=139\nZone4=0\nZone5=161\nZone6=8\n"
                                   "Color1=1\nColor2=1\nColor3=1\nColor4=1\nColor5=1\nColor6=1\n"
                                   "EnableCustom1=0\nEnableCustom2=0\nEnableCustom3=0\nEnableCustom4=0\n"
                                   "EnableCustom5=1\nEnableCustom6=0\n"
                                   "EnableCustomHalf1=0\nEnableCustomHalf2=0\nEnableCustomHalf3=0\nEnableCustomHalf4=0\n"
                                   "EnableCustomHalf5=1\nEnableCustomHalf6=0\n"
                                   "Custom1=Custom Location Name\nCustom2=Custom Location Name\n"
                                   "Custom3=Custom Location Name\nCustom4=Custom Location Name\n"
                                   "Custom5=Mumbai, India\nCustom6=Custom Location Name\n";

const std::string SampleTexts = "Row1\tFri\t12:05 a.m.\tGreenwich Mean Time (GMT)\n"
                                "Row2\tThu\t 7:05 p.m.\tNew York, United States\n"
                                "Row3\tFri\t 9:05 a.m.\tTokyo, Japan\n"
                                "Row4\t\t\t\n"
                                "Row5\tFri\t 5:35 a.m.\tMumbai, India\n"
                                "Row6\tFri\t 1:05 p.m.\tAuckland, New Zealand\n"
                                "LocalLine\tLocal: 12:05 a.m.\n"
                                "LocalDate\tFri / Jan 1, 1993\n"
                                "CaptionText\t12:05 a.m.\n";

// What a first start shows: locations 1 to 6, 12-hour clock.
const std::string FirstStartTexts = "Row1\tFri\t12:05 a.m.\tGreenwich Mean Time (GMT)\n"
                                    "Row2\tFri\t 1:05 a.m.\tAlgiers, Algeria\n"
                                    "Row3\tFri\t 1:05 a.m.\tAmsterdam, Netherlands\n"
                                    "Row4\tThu\t 3:05 p.m.\tAnchorage, United States\n"
                                    "Row5\tFri\t 2:05 a.m.\tAnkara, Turkey\n"
                                    "Row6\tFri\t 2:05 a.m.\tAthens, Greece\n"
                                    "LocalLine\tLocal: 12:05 a.m.\n"
                                    "LocalDate\tFri / Jan 1, 1993\n"
                                    "CaptionText\t12:05 a.m.\n";

TEST_F(TextsTool, PrintsTheWindowTextsOfASettingsFile)
{
    fs::path settingsFile = Directory / "rows.ini";
    WriteFile(settingsFile, SampleSettings);
    RunResult result = Run({"--settings", settingsFile.string(), "--at", "1993-01-01T00:05"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Error;
    EXPECT_EQ(result.Out, SampleTexts);
    EXPECT_EQ(result.Error, "");
    EXPECT_EQ(ReadFile(settingsFile), SampleSettings) << "the settings file was changed";
}

TEST_F(TextsTool, WithoutSettingsItReadsTheNormalModeFile)
{
    WriteFile(ConfigDirectory / "MERDX21.INI", SampleSettings);
    RunResult result = Run({"--at", "1993-01-01T00:05"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Error;
    EXPECT_EQ(result.Out, SampleTexts);
}

TEST_F(TextsTool, AMissingFileGivesTheFirstStartDefaultsAndIsNotCreated)
{
    fs::path missing = Directory / "missing.ini";
    RunResult named = Run({"--settings", missing.string(), "--at", "1993-01-01T00:05"});
    EXPECT_EQ(named.ExitStatus, 0) << named.Error;
    EXPECT_EQ(named.Out, FirstStartTexts);
    EXPECT_FALSE(fs::exists(missing));

    RunResult normal = Run({"--at", "1993-01-01T00:05"});
    EXPECT_EQ(normal.Out, FirstStartTexts);
    EXPECT_TRUE(fs::is_empty(ConfigDirectory)) << "a settings file was written";
}

TEST_F(TextsTool, AcceptsEveryDateThatExists)
{
    struct Case {
        std::string At;
        std::string LocalDate;
    };
    const Case cases[] = {
        {"2000-02-29T12:00", "LocalDate\tTue / Feb 29, 2000\n"},
        {"1996-02-29T23:59", "LocalDate\tThu / Feb 29, 1996\n"},
        {"2024-12-31T00:00", "LocalDate\tTue / Dec 31, 2024\n"},
    };
    for (const Case& c : cases) {
        RunResult result = Run({"--settings", (Directory / "missing.ini").string(), "--at", c.At});
        EXPECT_EQ(result.ExitStatus, 0) << c.At << ": " << result.Error;
        EXPECT_NE(result.Out.find(c.LocalDate), std::string::npos) << c.At << "\n" << result.Out;
    }
}

// Without --at the local clock is read: the local line is the minute before or after the run.
TEST_F(TextsTool, WithoutAtItReadsTheLocalClock)
{
    fs::path settingsFile = Directory / "24.ini";
    WriteFile(settingsFile, "[Meridex 2.1x]\nTimeFormat=24\n");
    auto localLine = [] {
        std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "LocalLine\tLocal: %H:%M hrs\n", &local);
        return std::string(text);
    };
    std::string before = localLine();
    RunResult result = Run({"--settings", settingsFile.string()});
    std::string after = localLine();
    EXPECT_EQ(result.ExitStatus, 0) << result.Error;
    bool found = result.Out.find(before) != std::string::npos || result.Out.find(after) != std::string::npos;
    EXPECT_TRUE(found) << result.Out << "expected " << before;
}

TEST_F(TextsTool, BadArgumentsAreNamedOnOneLineWithStatus2)
{
    struct Case {
        std::vector<std::string> Arguments;
        std::string Named; // what the error line must name
    };
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"rows.ini"}, "rows.ini"},
        {{"--settings=rows.ini"}, "--settings=rows.ini"},
        {{"--settings"}, "--settings"},
        {{"--settings", ""}, "--settings"},
        {{"--at"}, "--at"},
        {{"--at", "1993-01-01T00:05", "--at", "1993-01-01T00:06"}, "--at"},
        {{"--at", "1993-02-30T00:00"}, "1993-02-30T00:00"},
        {{"--at", "1900-02-29T00:00"}, "1900-02-29T00:00"},
        {{"--at", "1993-13-01T00:05"}, "1993-13-01T00:05"},
        {{"--at", "1993-00-10T00:05"}, "1993-00-10T00:05"},
        {{"--at", "1993-01-01T25:00"}, "1993-01-01T25:00"},
        {{"--at", "1993-01-01T24:00"}, "1993-01-01T24:00"},
        {{"--at", "1993-01-01T00:60"}, "1993-01-01T00:60"},
        {{"--at", "1993-01-01 00:05"}, "1993-01-01 00:05"},
        {{"--at", "1993-1-1T0:05"}, "1993-1-1T0:05"},
        {{"--at", "0000-01-01T00:00"}, "0000-01-01T00:00"},
        {{"--at", "+993-01-01T00:05"}, "+993-01-01T00:05"},
        {{"--at", "1993-01-01T00:05Z"}, "1993-01-01T00:05Z"},
    };
    for (const Case& c : cases) {
        RunResult result = Run(c.Arguments);
        SCOPED_TRACE(c.Named);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        ASSERT_FALSE(result.Error.empty());
        EXPECT_EQ(result.Error.find('\n'), result.Error.size() - 1) << "not one line: " << result.Error;
        EXPECT_NE(result.Error.find(c.Named), std::string::npos) << result.Error;
    }
}

// Rows on New York, London, Sydney, an empty row, GMT+5:30 as a half-hour custom row, and
// Auckland; 24-hour clock.
const std::string ExactRows = "[Meridex 2.1x]\nTimeFormat=24\nZone1=100\nZone2=74\nZone3=134\nZone4=0\nZone5=161\n"
                              "Zone6=8\nEnableCustom5=1\nEnableCustomHalf5=1\nCustom5=Mumbai, India\n";

// 02:00 in London on March 29, 2026, the first minute of summer time there.
const std::string ExactTexts = "Row1\tSat\t21:00 hrs\tNew York, United States\n"
                               "Row2\tSun\t02:00 hrs\tLondon, United Kingdom\n"
                               "Row3\tSun\t12:00 hrs\tSydney, Australia\n"
                               "Row4\t\t\t\n"
                               "Row5\tSun\t06:30 hrs\tMumbai, India\n"
                               "Row6\tSun\t14:00 hrs\tAuckland, New Zealand\n"
                               "LocalLine\tLocal: 02:00 hrs\n"
                               "LocalDate\tSun / Mar 29, 2026\n"
                               "CaptionText\t02:00 hrs\n";

TEST_F(TextsTool, ExactModeFollowsTheSettingOrTheOption)
{
    TimeZoneGuard london("Europe/London");
    fs::path off = Directory / "off.ini";
    fs::path on = Directory / "on.ini";
    WriteFile(off, ExactRows);
    WriteFile(on, ExactRows + "ExactZones=1\n");

    RunResult forced = Run({"--settings", off.string(), "--at", "2026-03-29T02:00", "--exact"});
    EXPECT_EQ(forced.ExitStatus, 0) << forced.Error;
    EXPECT_EQ(forced.Out, ExactTexts);

    RunResult following = Run({"--exact", "--settings", on.string(), "--at", "2026-03-29T02:00"});
    EXPECT_EQ(following.Out, ExactTexts);
    RunResult setting = Run({"--settings", on.string(), "--at", "2026-03-29T02:00"});
    EXPECT_EQ(setting.Out, ExactTexts);
    EXPECT_EQ(ReadFile(on), ExactRows + "ExactZones=1\n") << "the settings file was changed";

    // Without the mode the built-in rules hold: London is on summer time the whole day,
    // the others keep their whole-hour arithmetic.
    RunResult builtIn = Run({"--settings", off.string(), "--at", "2026-03-29T02:00"});
    EXPECT_EQ(builtIn.ExitStatus, 0) << builtIn.Error;
    EXPECT_NE(builtIn.Out.find("Row2\tSun\t03:00 hrs\tLondon, United Kingdom\n"), std::string::npos) << builtIn.Out;
    EXPECT_NE(builtIn.Out.find("LocalLine\tLocal: 02:00 hrs\n"), std::string::npos) << builtIn.Out;
}

TEST_F(TextsTool, ExactModeRefusesALocalTimeThatIsSkippedAndARepeatedOption)
{
    TimeZoneGuard london("Europe/London");
    fs::path settingsFile = Directory / "rows.ini";
    WriteFile(settingsFile, ExactRows);
    struct Case {
        std::vector<std::string> Arguments;
        std::string Named;
    };
    const Case cases[] = {
        {{"--settings", settingsFile.string(), "--exact", "--at", "2026-03-29T01:30"}, "2026-03-29T01:30"},
        {{"--exact", "--exact"}, "--exact"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Named);
        RunResult result = Run(c.Arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Error.find('\n'), result.Error.size() - 1) << result.Error;
        EXPECT_NE(result.Error.find(c.Named), std::string::npos) << result.Error;
    }
    // The same reading exists without the mode: the built-in mode takes the reading as it is.
    RunResult builtIn = Run({"--settings", settingsFile.string(), "--at", "2026-03-29T01:30"});
    EXPECT_EQ(builtIn.ExitStatus, 0) << builtIn.Error;
}


// --details adds a line per row after the nine: the row's details on one line, empty for an
// empty row. Whatever the tool prints before them stays as it was.
TEST_F(TextsTool, DetailsFollowTheNineLines)
{
    TimeZoneGuard utc("UTC");
    fs::path settingsFile = Directory / "rows.ini";
    WriteFile(settingsFile, SampleSettings);
    RunResult result = Run({"--settings", settingsFile.string(), "--at", "1993-01-01T00:05", "--details"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Error;
    const std::string rule = ", by the built-in rule\n";
    EXPECT_EQ(result.Out,
        SampleTexts + "Detail1\tGreenwich Mean Time (GMT): same time as local time; no summer time" + rule
            + "Detail2\tNew York, United States: 5 hours behind local time, Thursday there; summer time begins "
              "Saturday, April 3, 1993, 7:00 p.m. (local time there)" + rule
            + "Detail3\tTokyo, Japan: 9 hours ahead of local time; no summer time" + rule
            + "Detail4\t\n"
            + "Detail5\tMumbai, India: 5\xBD hours ahead of local time; no summer time" + rule
            + "Detail6\tAuckland, New Zealand: 13 hours ahead of local time; on summer time until Monday, March 15, "
              "1993, 1:00 p.m. (local time there)" + rule);
}

TEST_F(TextsTool, DetailsOfABuiltInRowThatIsWrongTodayGiveTodaysTime)
{
    TimeZoneGuard utc("UTC");
    fs::path settingsFile = Directory / "ankara.ini";
    WriteFile(settingsFile, "[Meridex 2.1x]\nZone1=5\nZone2=0\nZone3=0\nZone4=0\nZone5=0\nZone6=0\n");
    RunResult builtIn = Run({"--details", "--settings", settingsFile.string(), "--at", "2026-12-18T17:25"});
    EXPECT_EQ(builtIn.ExitStatus, 0) << builtIn.Error;
    EXPECT_NE(builtIn.Out.find("Row1\tFri\t 7:25 p.m.\tAnkara, Turkey\n"), std::string::npos) << builtIn.Out;
    EXPECT_NE(builtIn.Out.find("Detail1\tAnkara, Turkey: 2 hours ahead of local time; summer time begins Sunday, "
                               "March 28, 2027, 2:00 a.m. (local time there), by the built-in rule. By today's "
                               "time-zone database it is 8:25 p.m. there (Europe/Istanbul); Options > Exact Time "
                               "Zones follows it.\nDetail2\t\n"),
        std::string::npos)
        << builtIn.Out;

    RunResult exact = Run({"--details", "--exact", "--settings", settingsFile.string(), "--at", "2026-12-18T17:25"});
    EXPECT_EQ(exact.ExitStatus, 0) << exact.Error;
    EXPECT_NE(exact.Out.find("Detail1\tAnkara, Turkey: 3 hours ahead of local time; no summer time, by the "
                             "time-zone database (Europe/Istanbul)\n"),
        std::string::npos)
        << exact.Out;

    RunResult twice = Run({"--details", "--details"});
    EXPECT_EQ(twice.ExitStatus, 2);
    EXPECT_NE(twice.Error.find("--details"), std::string::npos) << twice.Error;
}

}
