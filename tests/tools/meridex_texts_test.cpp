// Runs the built meridex-texts as a user would and reads what it prints.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/unprivileged_process.h"
#include "tests/doubles/zone_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary, so line ends and bytes above 0x7F reach the comparisons as they are. A file
// that cannot be opened gives the same empty string as an empty one; a test that must tell the two
// apart has to ask the file system, as the test for a missing settings file does.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream is closed, and so flushed, when the function returns, so
// a tool started afterwards reads the complete text.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Unprivileged changes the user only when the tests run as root, whom file modes do not stop. Any
// other caller is bound by them already, and the tool then runs as that caller.
enum class RunAs { Caller, Unprivileged };
// Kept apart from 0, 1 and 2, which the tests expect of the tool, and from 127, which Run's child
// returns when the exec fails.
constexpr int NotRun = 126; // the child could not become the ordinary user

// ExitStatus stays -1 when the fork or the wait fails, and is also -1 when a signal ended the
// tool. A real exit status lies in 0 to 255, so neither case can pass for one.
struct RunResult {
    int ExitStatus = -1;
    std::string Out;
    std::string Error;
};

class TextsTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The assertions in SetUp end it at the first failure, and GoogleTest then skips the test
        // body but still calls TearDown.
        const char* buildDirectory = std::getenv("MERIDEX_BUILD_DIR");
        ASSERT_NE(buildDirectory, nullptr) << "MERIDEX_BUILD_DIR is not set; run this test through ctest";
        Binary = fs::path(buildDirectory) / "meridex-texts";
        ASSERT_TRUE(fs::is_regular_file(Binary)) << Binary << " is missing: build the meridex-texts target first";
        // mkdtemp writes the chosen name over the X characters, so it needs a writable string and
        // the result is read back from the same one. The directory gets mode 0700, which the test
        // of an unreadable file has to widen.
        std::string pattern = (fs::temp_directory_path() / "meridex-texts-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Directory = pattern;
        ConfigDirectory = Directory / "config";
        fs::create_directory(ConfigDirectory);
    }

    void TearDown() override
    {
        // Directory is still empty when SetUp stopped before the directory was made. remove_all
        // deletes symbolic links themselves and does not follow them, so the link tests lose
        // nothing outside the directory.
        if (!Directory.empty())
            fs::remove_all(Directory);
    }

    // Runs the tool with the arguments; its configuration directory is the test's own, so
    // that nothing of the real user's settings is read. Its standard output goes to a file,
    // or to the device named. As root, RunAs::Unprivileged runs it as the unprivileged user
    // (UnprivilegedProcess::User()), whom file modes bind; ExitStatus is NotRun when that
    // cannot be done.
    RunResult Run(const std::vector<std::string>& arguments, RunAs as = RunAs::Caller,
        const std::string& outputDevice = {}, const char* locale = "C")
    {
        fs::path outPath = outputDevice.empty() ? Directory / "stdout" : fs::path(outputDevice);
        fs::path errorPath = Directory / "stderr";
        const uid_t unprivileged = UnprivilegedProcess::User();
        pid_t child = fork();
        if (child == 0) {
            int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(error, STDERR_FILENO);
            if (as == RunAs::Unprivileged && geteuid() == 0
                && (setgid(unprivileged) != 0 || setuid(unprivileged) != 0 || access(Binary.c_str(), X_OK) != 0))
                _exit(NotRun);
            // A tool that would wait for ever is ended by the alarm, which outlives exec.
            alarm(20);
            setenv("XDG_CONFIG_HOME", ConfigDirectory.c_str(), 1);
            setenv("LC_ALL", locale, 1); // the characters printed follow the locale's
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
        result.Out = outputDevice.empty() ? ReadFile(outPath) : std::string();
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

// The lines expected for SampleSettings at 00:05 on 1 January 1993. New York, five hours behind,
// is at 7:05 p.m. on Thursday; Mumbai is at 00:05 plus 5 hours plus the custom half hour, 5:35
// a.m.; Auckland is on summer time, 13 hours ahead, at 1:05 p.m. In the rows a one-digit hour has
// a blank in front, and the empty row keeps its three TABs.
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

// No zone guard is needed here because the settings file itself gives the local zone. The last
// check holds the tool to reading: the file must have the same bytes after the run.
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

// The same settings and the same expected texts as with --settings, so the two ways of finding the
// file must lead to the same output.
TEST_F(TextsTool, WithoutSettingsItReadsTheNormalModeFile)
{
    WriteFile(ConfigDirectory / "MERDX21.INI", SampleSettings);
    RunResult result = Run({"--at", "1993-01-01T00:05"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Error;
    EXPECT_EQ(result.Out, SampleTexts);
}

TEST_F(TextsTool, AMissingNormalModeFileGivesTheFirstStartDefaultsAndIsNotCreated)
{
    // Without a settings file the local zone comes from the environment, so the test has to fix
    // it. The Berlin guard below is made while this one is still alive, and the two are undone in
    // reverse order at the end of the test.
    TimeZoneGuard greenwich("UTC");
    RunResult normal = Run({"--at", "1993-01-01T00:05"});
    EXPECT_EQ(normal.ExitStatus, 0) << normal.Error;
    EXPECT_EQ(normal.Out, FirstStartTexts);
    EXPECT_TRUE(fs::is_empty(ConfigDirectory)) << "a settings file was written";

    // A first start in Berlin's summer starts on GMT+1 with summer time: GMT is two hours behind.
    TimeZoneGuard berlin("Europe/Berlin");
    RunResult summer = Run({"--at", "2026-07-01T12:00"});
    EXPECT_EQ(summer.ExitStatus, 0) << summer.Error;
    EXPECT_NE(summer.Out.find("Row1\tWed\t10:00 a.m.\tGreenwich Mean Time (GMT)\n"), std::string::npos) << summer.Out;
    EXPECT_TRUE(fs::is_empty(ConfigDirectory)) << "a settings file was written";
}

// A file named with --settings must be there and readable: a typing mistake is told, not
// shown as the first-start rows.
TEST_F(TextsTool, ANamedSettingsFileThatCannotBeReadIsAnError)
{
    fs::path missing = Directory / "missing.ini";
    fs::path folder = Directory / "folder.ini";
    fs::create_directory(folder);
    // Why is the end of the message, after the quoted path. The whole of standard error is
    // compared, so a second line or a different path would fail as well.
    struct Case {
        fs::path File;
        std::string Why;
    };
    const Case cases[] = {
        {missing, "does not exist."},
        {folder, "is a directory, not a file."},
        {"/dev/null", "is a device or pipe, not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        RunResult result = Run({"--settings", c.File.string(), "--at", "1993-01-01T00:05"});
        // Status 2 stands for arguments or a settings file the tool refuses; a failed write to
        // standard output gives 1. Standard output must stay empty, so that a script reading it
        // does not take rows from a refused run.
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Error, "meridex-texts: the settings file '" + c.File.string() + "' " + c.Why + "\n");
    }
    // Naming a file that does not exist must not create it.
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(TextsTool, ASettingsFileItsUserCannotReadIsAnError)
{
    fs::path unreadable = Directory / "unreadable.ini";
    WriteFile(unreadable, SampleSettings);
    // With no permission bits at all even the owner is refused, so the test also works when it is
    // not run as root and the tool runs as the file's owner.
    fs::permissions(unreadable, fs::perms::none);
    // Others may now pass through the 0700 directory but not list it. Without this the ordinary
    // user would be stopped at the directory, and the test would not reach the file's own mode.
    fs::permissions(Directory, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    RunResult result = Run({"--settings", unreadable.string(), "--at", "1993-01-01T00:05"}, RunAs::Unprivileged);
    // Has to come before the checks: NotRun means the tool was never started, so its status and
    // texts say nothing about it.
    if (result.ExitStatus == NotRun)
        GTEST_SKIP() << "cannot run the tool as an ordinary user here";
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Error, "meridex-texts: the settings file '" + unreadable.string() + "' cannot be read: no permission.\n");
}

// The tool loads a file as the program does: what the program refuses, it refuses with the
// program's reason, named or as the normal-mode file, and never prints rows for it.
TEST_F(TextsTool, RefusesWhatTheProgramRefusesWithTheProgramsReason)
{
    const fs::path real = Directory / "real.ini";
    WriteFile(real, SampleSettings);
    const bool asRoot = ::geteuid() == 0;
    auto link = [](const fs::path& target, const fs::path& name, bool foreign) {
        fs::create_symlink(target, name);
        if (foreign) {
            EXPECT_EQ(::lchown(name.c_str(), AnotherUser(), static_cast<gid_t>(-1)), 0);
        }
    };
    // Nine links in a row, the user's own.
    fs::path chain = real;
    for (int step = 1; step <= 9; ++step) {
        const fs::path next = Directory / ("chain" + std::to_string(step) + ".ini");
        link(chain, next, false);
        chain = next;
    }
    const fs::path large = Directory / "large.ini";
    WriteFile(large, "");
    fs::resize_file(large, std::uintmax_t {1} << 30);
    struct Case {
        const char* What;
        fs::path File;
        std::string Why;
    };
    std::vector<Case> cases = {
        {"nine links in a row", chain, "is behind too many links."},
        {"a sparse 1 GB file", large, "is too large to read (over 256 KiB)."},
    };
    if (asRoot) {
        link(real, Directory / "foreign.ini", true);
        link(real, Directory / "middle-foreign.ini", true);
        link(Directory / "middle-foreign.ini", Directory / "own-to-foreign.ini", false);
        cases.push_back({"another user's link", Directory / "foreign.ini", "is behind a link of another user."});
        cases.push_back({"another user's link in the middle of a chain", Directory / "own-to-foreign.ini",
                         "is behind a link of another user."});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto start = std::chrono::steady_clock::now();
        RunResult named = Run({"--settings", c.File.string(), "--at", "1993-01-01T00:05"});
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
        EXPECT_EQ(named.ExitStatus, 2);
        EXPECT_EQ(named.Out, "");
        EXPECT_EQ(named.Error, "meridex-texts: the settings file '" + c.File.string() + "' " + c.Why + "\n");

        // The same file as the normal-mode file.
        fs::remove(ConfigDirectory / "MERDX21.INI");
        fs::create_symlink(c.File, ConfigDirectory / "MERDX21.INI");
        RunResult normal = Run({"--at", "1993-01-01T00:05"});
        fs::remove(ConfigDirectory / "MERDX21.INI");
        EXPECT_EQ(normal.ExitStatus, 2);
        EXPECT_EQ(normal.Out, "");
        EXPECT_EQ(normal.Error, "meridex-texts: the settings file '" + (ConfigDirectory / "MERDX21.INI").string() + "' " + c.Why + "\n");
    }
    if (!asRoot)
        GTEST_SKIP() << "links of another user can only be made as root";
}

// 2000 is a leap year because 400 divides it, 1996 because 4 does and 100 does not; 1900 is the
// opposite case, among the bad arguments below. Only the local date is compared, which repeats the
// reading given with --at, so the zone of the machine does not matter.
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
        RunResult result = Run({"--at", c.At});
        EXPECT_EQ(result.ExitStatus, 0) << c.At << ": " << result.Error;
        EXPECT_NE(result.Out.find(c.LocalDate), std::string::npos) << c.At << "\n" << result.Out;
    }
}

// Without --at the local clock is read: the local line is the minute before or after the run.
TEST_F(TextsTool, WithoutAtItReadsTheLocalClock)
{
    fs::path settingsFile = Directory / "24.ini";
    // The 24-hour clock lets strftime build the expected line directly, with no need to imitate
    // the a.m. and p.m. form.
    WriteFile(settingsFile, "[Meridex 2.1x]\nTimeFormat=24\n");
    auto localLine = [] {
        std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "LocalLine\tLocal: %H:%M hrs\n", &local);
        return std::string(text);
    };
    // Taken on both sides of the run because the minute may turn meanwhile: a run begun at
    // 14:07:59 may print 14:07 or 14:08, and either is right.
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
    // The dates show how strict --at is: two digits for month, day, hour and minute, a T between
    // date and time, nothing after the minutes, hours to 23 and years from 0001. 1900-02-29 fails
    // because 100 divides 1900 and 400 does not. "+993" has the width of a year but is not four
    // digits. Options take their value as a separate argument, so "--settings=rows.ini" is refused
    // as a whole, and a repeated --at is an error even though each value is valid.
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
        // Must be fatal and come first: for an empty string size() - 1 wraps round to npos, which
        // is also what find returns, and the check for one line would pass.
        ASSERT_FALSE(result.Error.empty());
        // The first line break has to be the last character, which means exactly one line,
        // properly ended.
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
    // ExactRows names no local zone, so it comes from the environment here. The expected texts
    // follow from 02:00 summer time in London being 01:00 GMT: New York, already on summer time,
    // is four hours behind GMT at 21:00 on Saturday, and Sydney, 11 hours ahead, is at 12:00.
    TimeZoneGuard london("Europe/London");
    fs::path off = Directory / "off.ini";
    fs::path on = Directory / "on.ini";
    WriteFile(off, ExactRows);
    // The two files differ in this one line, so a difference in the output comes from the setting.
    WriteFile(on, ExactRows + "ExactZones=1\n");

    RunResult forced = Run({"--settings", off.string(), "--at", "2026-03-29T02:00", "--exact"});
    EXPECT_EQ(forced.ExitStatus, 0) << forced.Error;
    EXPECT_EQ(forced.Out, ExactTexts);

    // Here the option stands before --settings and the setting is on as well: the order of the
    // options makes no difference, and asking for the mode twice by different means is no error.
    RunResult following = Run({"--exact", "--settings", on.string(), "--at", "2026-03-29T02:00"});
    EXPECT_EQ(following.Out, ExactTexts);
    RunResult setting = Run({"--settings", on.string(), "--at", "2026-03-29T02:00"});
    EXPECT_EQ(setting.Out, ExactTexts);
    EXPECT_EQ(ReadFile(on), ExactRows + "ExactZones=1\n") << "the settings file was changed";

    // Without the mode the built-in rules hold: London is on summer time the whole day,
    // the others keep their whole-hour arithmetic.
    RunResult builtIn = Run({"--settings", off.string(), "--at", "2026-03-29T02:00"});
    EXPECT_EQ(builtIn.ExitStatus, 0) << builtIn.Error;
    // Row 2 shows London at 03:00 while the local line keeps the 02:00 that was given. In exact
    // mode both read 02:00, so this output tells the modes apart.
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
    // On that day London's clocks go from 01:00 straight to 02:00, so 01:30 does not occur. The
    // second case repeats a harmless switch, which is still refused and not ignored.
    const Case cases[] = {
        {{"--settings", settingsFile.string(), "--exact", "--at", "2026-03-29T01:30"}, "2026-03-29T01:30"},
        {{"--exact", "--exact"}, "--exact"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Named);
        RunResult result = Run(c.Arguments);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        // An empty error would pass this line, as npos equals size() - 1 for an empty string, but
        // it fails the next one.
        EXPECT_EQ(result.Error.find('\n'), result.Error.size() - 1) << result.Error;
        EXPECT_NE(result.Error.find(c.Named), std::string::npos) << result.Error;
    }
    // The same reading exists without the mode: the built-in mode takes the reading as it is.
    RunResult builtIn = Run({"--settings", settingsFile.string(), "--at", "2026-03-29T01:30"});
    EXPECT_EQ(builtIn.ExitStatus, 0) << builtIn.Error;
}

// A local time that occurs twice, in the hour London puts its clocks back, is its earlier
// moment, still on summer time, as the help says: 01:30 BST is 00:30 GMT, not 01:30.
TEST_F(TextsTool, ExactModeTakesALocalTimeThatOccursTwiceAtItsEarlierMoment)
{
    TimeZoneGuard london("Europe/London");
    fs::path settingsFile = Directory / "rows.ini";
    WriteFile(settingsFile, ExactRows);
    RunResult result = Run({"--settings", settingsFile.string(), "--exact", "--at", "2026-10-25T01:30"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Error;
    // 00:30 GMT is 20:30 on Saturday in New York, still on summer time until 1 November, and 06:00
    // in Mumbai. Taking the later 01:30 would give 21:30 and 07:00, so the two rows show which
    // moment was chosen.
    EXPECT_NE(result.Out.find("Row1\tSat\t20:30 hrs\tNew York, United States\n"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("Row5\tSun\t06:00 hrs\tMumbai, India\n"), std::string::npos) << result.Out;
    // Ties the help to the behaviour tested above. The line break in the expected text is part of
    // the match, so rewrapping the help means changing it here too.
    const RunResult help = Run({"--help"});
    EXPECT_NE(help.Out.find("one that occurs twice (when its clocks go back)\nis taken at its earlier moment"),
        std::string::npos) << help.Out;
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
    // The cities' sunrise and sunset on the date each row shows, on its clock: New York's
    // Thursday, December 31, 1992, Tokyo's and Auckland's January 1, 1993 (within a minute of the
    // npm package suncalc's 7:19 and 4:38, 6:51 and 4:38, 6:05 and 8:43). A plain zone under a city's
    // custom name ("Mumbai, India" on GMT+5 with its half hour) has no position.
    const std::string rule = ", by the built-in rule";
    EXPECT_EQ(result.Out,
        SampleTexts + "Detail1\tGreenwich Mean Time (GMT): same time as local time; no summer time" + rule + "\n"
            + "Detail2\tNew York, United States: 5 hours behind local time, Thursday there; summer time begins "
              "Saturday, April 3, 1993, 7:00 p.m. (local time there)" + rule + ". Sunrise 7:20 a.m., sunset 4:38 p.m.\n"
            + "Detail3\tTokyo, Japan: 9 hours ahead of local time; no summer time" + rule
            + ". Sunrise 6:51 a.m., sunset 4:38 p.m.\n"
            + "Detail4\t\n"
            + "Detail5\tMumbai, India: 5\xBD hours ahead of local time; no summer time" + rule + "\n"
            + "Detail6\tAuckland, New Zealand: 13 hours ahead of local time; on summer time until Monday, March 15, "
              "1993, 1:00 p.m. (local time there)" + rule + ". Sunrise 6:05 a.m., sunset 8:44 p.m.\n");
}

// A row on a place of the time-zone database: its name, its zone's time in both modes, and the
// details with the zone's name; the other rows as before.
TEST_F(TextsTool, ADatabasePlaceIsShownByItsZoneInBothModes)
{
    TimeZoneGuard utc("UTC");
    fs::path settingsFile = Directory / "places.ini";
    std::string settings = SampleSettings;
    settings.replace(settings.find("Zone4=0\n"), 8, "Zone4=0\nPlace4=Asia/Kathmandu Kathmandu, Nepal\n");
    WriteFile(settingsFile, settings);
    for (const char* mode : {"", "--exact"}) {
        SCOPED_TRACE(*mode ? mode : "built-in mode");
        std::vector<std::string> arguments {"--settings", settingsFile.string(), "--at", "2026-07-01T00:05", "--details"};
        if (*mode)
            arguments.push_back(mode);
        RunResult result = Run(arguments);
        EXPECT_EQ(result.ExitStatus, 0) << result.Error;
        EXPECT_NE(result.Out.find("Row4\tWed\t 5:50 a.m.\tKathmandu, Nepal\n"), std::string::npos) << result.Out;
        EXPECT_NE(result.Out.find("Detail4\tKathmandu, Nepal: 5 hours 45 minutes ahead of local time; no summer "
                                  "time, by the time-zone database (Asia/Kathmandu). Sunrise 5:11 a.m., sunset "
                                  "7:04 p.m.\n"),
            std::string::npos)
            << result.Out;
        EXPECT_NE(result.Out.find("Row3\tWed\t 9:05 a.m.\tTokyo, Japan\n"), std::string::npos) << result.Out;
    }
}

// A settings file from another computer: a place whose zone this computer lacks is printed as
// the window shows it, its name without a time, and its details say why; a value that is no
// place leaves its row empty. The file is left as it was.
TEST_F(TextsTool, APlaceWhoseZoneIsMissingHereShowsItsNameWithoutATime)
{
    fs::path settingsFile = Directory / "moved.ini";
    const std::string settings = "[Meridex 2.1x]\nZone1=139\nZone4=0\nPlace4=Nowhere/Nothing name\nZone5=0\n"
                                 "Place5=../../etc/passwd Home\n";
    WriteFile(settingsFile, settings);
    for (const char* mode : {"", "--exact"}) {
        SCOPED_TRACE(*mode ? mode : "built-in mode");
        std::vector<std::string> arguments {"--settings", settingsFile.string(), "--at", "1993-01-01T00:05", "--details"};
        if (*mode)
            arguments.push_back(mode);
        RunResult result = Run(arguments);
        EXPECT_EQ(result.ExitStatus, 0) << result.Error;
        EXPECT_NE(result.Out.find("Row4\t\t\tname\nRow5\t\t\t\n"), std::string::npos) << result.Out;
        EXPECT_NE(result.Out.find("Detail4\tname: this computer's time-zone database lacks Nowhere/Nothing\nDetail5\t\n"),
            std::string::npos)
            << result.Out;
    }
    EXPECT_EQ(ReadFile(settingsFile), settings);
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
                               "March 28, 2027, 2:00 a.m. (local time there), by the built-in rule. Sunrise 7:05 "
                               "a.m., sunset 4:25 p.m. By today's "
                               "time-zone database it is 8:25 p.m. there (Europe/Istanbul); Options > Exact Time "
                               "Zones follows it.\nDetail2\t\n"),
        std::string::npos)
        << builtIn.Out;

    RunResult exact = Run({"--details", "--exact", "--settings", settingsFile.string(), "--at", "2026-12-18T17:25"});
    EXPECT_EQ(exact.ExitStatus, 0) << exact.Error;
    // The same sunrise on the clock each mode shows: an hour later on today's GMT+3.
    EXPECT_NE(exact.Out.find("Detail1\tAnkara, Turkey: 3 hours ahead of local time; no summer time, by the "
                             "time-zone database (Europe/Istanbul). Sunrise 8:05 a.m., sunset 5:25 p.m.\n"),
        std::string::npos)
        << exact.Out;

    RunResult twice = Run({"--details", "--details"});
    EXPECT_EQ(twice.ExitStatus, 2);
    EXPECT_NE(twice.Error.find("--details"), std::string::npos) << twice.Error;
}

// A hand-edited name can hold a TAB or another control character; printed as a blank, the
// line keeps its four fields.
TEST_F(TextsTool, ControlCharactersInNamesArePrintedAsBlanks)
{
    fs::path settingsFile = Directory / "names.ini";
    // The name holds four control characters: a TAB, \x01, the escape that begins a terminal
    // colour sequence, and \x7f.
    WriteFile(settingsFile, "[Meridex 2.1x]\nZone1=100\nEnableCustom1=1\nCustom1=New\tYork\x01\x1b[31m\x7f\n");
    RunResult result = Run({"--settings", settingsFile.string(), "--at", "1993-01-01T00:05"});
    EXPECT_EQ(result.ExitStatus, 0) << result.Error;
    // Each control character becomes one blank, so two stand before "[31m" and one after it. The
    // printable rest of the escape sequence stays, but without its first byte a terminal no longer
    // acts on it.
    EXPECT_NE(result.Out.find("Row1\tThu\t 7:05 p.m.\tNew York  [31m \n"), std::string::npos) << result.Out;
    std::istringstream lines(result.Out);
    for (std::string line; std::getline(lines, line);) {
        const auto tabs = std::count(line.begin(), line.end(), '\t');
        // A row line has four fields and so three TABs; the local and caption lines have a label
        // and a text, so one. rfind with position 0 tests only the start of the line.
        EXPECT_EQ(tabs, line.rfind("Row", 0) == 0 ? 3 : 1) << line;
    }
}

TEST_F(TextsTool, HelpAndVersionGoToStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        RunResult help = Run({option});
        EXPECT_EQ(help.ExitStatus, 0);
        EXPECT_EQ(help.Error, "");
        // Finding the text at position 0 means the help starts with it. Only the beginning is
        // fixed, so more may follow on the usage line.
        EXPECT_EQ(help.Out.rfind("Usage: meridex-texts [--settings FILE] [--at YYYY-MM-DDTHH:MM] [--exact]", 0), 0u)
            << help.Out;
        // Looks for each option at the start of a line, after two blanks, and followed by another
        // blank, so being mentioned in the usage line or in running text is not enough.
        for (const char* named : {"--settings FILE", "--at YYYY-MM-DDTHH:MM", "--exact", "-h, --help", "--version"})
            EXPECT_NE(help.Out.find("\n  " + std::string(named) + " "), std::string::npos) << named;
    }
    RunResult version = Run({"--version"});
    EXPECT_EQ(version.ExitStatus, 0);
    EXPECT_EQ(version.Out, "meridex-texts 2.1\n");
    EXPECT_EQ(version.Error, "");
}

TEST_F(TextsTool, AFailedWriteToStandardOutputIsToldWithStatus1)
{
    WriteFile(Directory / "rows.ini", SampleSettings);
    // Covers the rows and the help, so that neither kind of output can lose its text and still
    // report success. /dev/full refuses each write with ENOSPC, and the C locale set by Run keeps
    // the system's message in English.
    for (const std::vector<std::string>& arguments :
        {std::vector<std::string> {"--settings", (Directory / "rows.ini").string(), "--at", "1993-01-01T00:05"},
            std::vector<std::string> {"--help"}}) {
        SCOPED_TRACE(arguments[0]);
        RunResult result = Run(arguments, RunAs::Caller, "/dev/full");
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Error, "meridex-texts: cannot write to standard output: No space left on device\n");
    }
}

// Exact mode serves every moment --at accepts, years 0001 to 9999, in 64-bit seconds; the
// built-in mode takes the same readings. The values here follow the fixed zones and the US
// rule (second Sunday of March to first Sunday of November), under a local zone of GMT.
TEST_F(TextsTool, ExactModeServesEveryYearTheToolAccepts)
{
    TimeZoneGuard greenwich("UTC");
    fs::path settingsFile = Directory / "rows.ini";
    // No local zone is given in the file, so it is the UTC of the guard, and each expected row is
    // the --at reading plus the offset of that row.
    WriteFile(settingsFile,
        "[Meridex 2.1x]\nTimeFormat=24\nZone1=161\nZone2=180\nZone3=100\nZone4=0\nZone5=0\nZone6=0\n");
    struct Case {
        std::string At;
        std::string Rows; // rows 1 to 3: GMT+5, GMT-12, New York
        std::string LocalDate;
    };
    // 1677-09-21T00:11 and 2262-04-12T00:00 lie just outside what 64-bit nanoseconds counted from
    // 1970 can hold, so a conversion through them would give wrong rows. On 2 November 2262 New
    // York goes from 01:59 at 05:59 GMT back to 01:00 at 06:00. The last reading plus five hours
    // falls on the Saturday after the year 9999 ends, and year 1 is printed without leading zeros.
    const Case cases[] = {
        {"0001-01-01T00:00", "Row1\tMon\t05:00 hrs\t", "Mon / Jan 1, 1"},
        {"1677-09-21T00:11", "Row1\tTue\t05:11 hrs\t", "Tue / Sep 21, 1677"},
        {"2262-04-12T00:00", "Row1\tSat\t05:00 hrs\t", "Sat / Apr 12, 2262"},
        {"2262-04-12T00:00", "Row3\tFri\t20:00 hrs\tNew York", "Sat / Apr 12, 2262"},
        {"2262-11-02T05:59", "Row3\tSun\t01:59 hrs\tNew York", "Sun / Nov 2, 2262"},
        {"2262-11-02T06:00", "Row3\tSun\t01:00 hrs\tNew York", "Sun / Nov 2, 2262"},
        {"9999-12-31T23:59", "Row1\tSat\t04:59 hrs\t", "Fri / Dec 31, 9999"},
        {"9999-12-31T23:59", "Row2\tFri\t11:59 hrs\t", "Fri / Dec 31, 9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.At);
        RunResult exact = Run({"--settings", settingsFile.string(), "--exact", "--at", c.At});
        EXPECT_EQ(exact.ExitStatus, 0) << exact.Error;
        EXPECT_NE(exact.Out.find(c.Rows), std::string::npos) << exact.Out;
        EXPECT_NE(exact.Out.find("LocalDate\t" + c.LocalDate + "\n"), std::string::npos) << exact.Out;
        RunResult builtIn = Run({"--settings", settingsFile.string(), "--at", c.At});
        EXPECT_EQ(builtIn.ExitStatus, 0) << builtIn.Error;
        // In built-in mode only the date is compared: it must accept the same readings, but its
        // rows follow other rules.
        EXPECT_NE(builtIn.Out.find("LocalDate\t" + c.LocalDate + "\n"), std::string::npos) << builtIn.Out;
    }
}

}

// Under a UTF-8 locale every text prints in UTF-8, whatever the window holds: a code page 1252
// name ("Z\xFCrich"), the ½ of a half-hour zone's details, and a name written in UTF-8 alike.
// Under any other locale the window's own bytes print.
TEST_F(TextsTool, AUtf8LocalePrintsUtf8)
{
    const fs::path settingsFile = Directory / "names.ini";
    // Row 1 has a name whose \xFC is not valid UTF-8, row 2 one that is UTF-8 already, and row 3 a
    // half-hour zone, which brings the ½ into the details. Any text converted twice or not at all
    // shows up in one of them.
    WriteFile(settingsFile, "[Meridex 2.1x]\nZone1=100\nEnableCustom1=1\nCustom1=Z\xFCrich\n"
                            "Zone2=100\nEnableCustom2=1\nCustom2=\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\n"
                            "Zone3=161\nEnableCustom3=1\nEnableCustomHalf3=1\nCustom3=Mumbai\n");
    struct Case {
        const char* Locale;
        const char* Zurich;
        const char* Moscow;
        const char* Half;
    };
    // In UTF-8 \xFC becomes \xC3\xBC and \xBD becomes \xC2\xBD, while the bytes of the second name
    // are the same in both cases. The 5 in front of the ½ matters: without it the single byte
    // would also be found inside the two-byte form.
    const Case cases[] = {
        {"C.UTF-8", "Z\xC3\xBCrich", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "5\xC2\xBD hours"},
        {"C", "Z\xFCrich", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "5\xBD hours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale);
        RunResult result = Run({"--settings", settingsFile.string(), "--at", "1993-01-01T00:05", "--details"},
                               RunAs::Caller, {}, c.Locale);
        ASSERT_EQ(result.ExitStatus, 0) << result.Error;
        // The TAB before and the line break after make the name the complete last field, so extra
        // or converted bytes at either end would fail.
        EXPECT_NE(result.Out.find(std::string("\t") + c.Zurich + "\n"), std::string::npos) << result.Out;
        EXPECT_NE(result.Out.find(std::string("\t") + c.Moscow + "\n"), std::string::npos) << result.Out;
        EXPECT_NE(result.Out.find(c.Half), std::string::npos) << result.Out;
    }
}

// A zone file that is a pipe (or a device) is refused at once, in both modes: the tool ends,
// prints the row's stored name without a time, and its details say why.
namespace {

TEST_F(TextsTool, AZoneFileThatIsAPipeIsRefusedWithoutWaiting)
{
    TimeZoneGuard utc("UTC");
    ZoneFolder zones;
    ASSERT_TRUE(zones.MakePipe("Europe/Paris"));
    ASSERT_TRUE(zones.MakePipe("America/New_York"));
    fs::create_directories(zones.Path("Asia"));
    fs::create_symlink("/dev/zero", zones.Path("Asia/Tokyo"));
    fs::path settingsFile = Directory / "pipe.ini";
    std::string settings = SampleSettings;
    settings.replace(settings.find("Zone4=0\n"), 8, "Zone4=0\nPlace4=Europe/Paris Paris, France\n");
    WriteFile(settingsFile, settings);
    for (const char* mode : {"", "--exact"}) {
        SCOPED_TRACE(*mode ? mode : "built-in mode");
        std::vector<std::string> arguments {"--settings", settingsFile.string(), "--at", "2026-01-15T12:00", "--details"};
        if (*mode)
            arguments.push_back(mode);
        const auto started = std::chrono::steady_clock::now();
        RunResult result = Run(arguments);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(result.ExitStatus, 0) << result.Error;
        EXPECT_NE(result.Out.find("Row4\t\t\tParis, France\n"), std::string::npos) << result.Out;
        const std::size_t details = result.Out.find("Detail4\tParis, France: ");
        ASSERT_NE(details, std::string::npos) << result.Out;
        const std::string line = result.Out.substr(details, result.Out.find('\n', details) - details);
        EXPECT_TRUE(line.ends_with("the zone file of Europe/Paris is not a regular file, so it is not read")) << line;
    }
    RunResult exact = Run({"--settings", settingsFile.string(), "--at", "2026-01-15T12:00", "--details", "--exact"});
    EXPECT_NE(exact.Out.find("Detail2\tNew York, United States: 5 hours behind local time; no summer time: the zone file of "
                             "America/New_York is not a regular file, so it is not read. Sunrise 7:17 a.m., "
                             "sunset 4:53 p.m.\n"),
        std::string::npos)
        << exact.Out;
    EXPECT_NE(exact.Out.find("Detail3\tTokyo, Japan: 9 hours ahead of local time; no summer time: the zone file of "
                             "Asia/Tokyo is not a regular file, so it is not read. Sunrise 6:50 a.m., sunset "
                             "4:51 p.m.\n"),
        std::string::npos)
        << exact.Out;
}

}
