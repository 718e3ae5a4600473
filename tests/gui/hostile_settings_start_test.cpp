// The program started over settings files and folders no save of ours leaves behind, as a user
// meets them: it starts, shows what it can read, keeps everything else of a file it rewrites,
// and tells a save that fails once per run.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <random>

#include "tests/doubles/file_size_limit.h"
#include "tests/doubles/unprivileged_process.h"
#include "engine/zone_tables.h"
#include "platform/ui/window/messaging.h"
#include "resources/menu_resource.h"

namespace {

constexpr const char* FirstStartNotice = "Meridex .INI File Notice (Normal Mode)";
constexpr const char* NotSavedNotice = "Meridex Settings Not Saved";
constexpr const char* NotReadNotice = "Meridex Settings Not Read";
constexpr const char* NoFolderNotice = "Meridex Settings Folder Not Found";

// What is in the settings file's place when the program starts.
enum class Place {
    File,                // Text as the settings file
    NoConfigDirectory,   // the configuration directory does not exist (nor its parent)
    DirectoryInItsPlace, // a directory named MERDX21.INI
    ReadOnlyFile,        // Text, marked read-only, in a writable directory
    ReadOnlyDirectory,   // Text, writable, in a directory that may not be written
    FullDisk,            // Text, and no room for anything the program writes
    PipeInItsPlace,      // a named pipe as MERDX21.INI
    DeviceInItsPlace,    // the user's own link to /dev/zero as MERDX21.INI
    NoReadPermission,    // Text, which the user may not read, in a writable directory
    ForeignLink,         // another user's link to a file of Text
    ForeignFolderLink,   // the configuration directory reached through another user's link
    DanglingLink,        // the user's own link to a file that does not exist
    NoFolderKnown,       // neither a configuration directory nor a home is known
};

struct HostileCase {
    const char* Name;
    Place Where;
    std::string Text;
    std::vector<std::string> StartNotices; // headings of the notices the start shows
    std::string RowOne;                    // the name row 1 shows
    bool SaveRefused;
    std::vector<std::string> Kept;         // still in the file after a save
    bool (*AfterSave)(const std::string& text) = nullptr;
    std::string Why = {};                  // the fourth line of a start notice that says why
};

std::string Garbage()
{
    std::mt19937 random(1993);
    std::string bytes(64 * 1024, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Another section of short lines, `size` bytes long.
std::string Filler(std::size_t size)
{
    std::string filler = "[Filler]\r\n";
    for (int line = 0; filler.size() < size; ++line)
        filler += "Filler" + std::to_string(line) + "=some text that nobody reads\r\n";
    filler.resize(size - 2);
    return filler + "\r\n";
}

const std::string LongName(100'000, 'x');
const std::string LongKey(100'000, 'y');
const std::string DefaultsText = "[Meridex 2.1x]\nZone1=12\n[Other]\nKeep=1\n";

bool EveryLineEndsInCrLf(const std::string& text)
{
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r')
            return false;
    }
    return text.ends_with("\r\n");
}

// The keys written in their stored case, and none added beside them in ours.
bool KeysKeepTheirCase(const std::string& text)
{
    return text.find("BUTTONBAR=") != std::string::npos && text.find("ButtonBar=") == std::string::npos
        && text.find("Zone1=") == std::string::npos;
}

std::vector<HostileCase> Cases()
{
    const std::string ours = "[Meridex 2.1x]\r\nZone1=139\r\n";
    // Room left for the keys a save adds, and none.
    const std::string nearTheLimit = Filler(MaxProfileFileBytes - 4096 - ours.size());
    const std::string atTheLimit = Filler(MaxProfileFileBytes - ours.size());
    const std::string overTheLimit = Filler(MaxProfileFileBytes + 1 - ours.size());
    return {
        {"NoConfigurationDirectory", Place::NoConfigDirectory, "", {FirstStartNotice}, std::string(LocationName(1)),
         false, {"[Meridex 2.1x]\n", "Zone6=6\n"}},
        {"ReadOnlyFile", Place::ReadOnlyFile, DefaultsText, {}, std::string(LocationName(12)), true, {}},
        {"ReadOnlyDirectory", Place::ReadOnlyDirectory, DefaultsText, {}, std::string(LocationName(12)), true, {}},
        {"DirectoryInTheFilesPlace", Place::DirectoryInItsPlace, "", {NotReadNotice}, std::string(LocationName(1)), true,
         {}, nullptr, "is a directory, not a file."},
        {"PipeInTheFilesPlace", Place::PipeInItsPlace, "", {NotReadNotice}, std::string(LocationName(1)), true, {}, nullptr,
         "is a device or pipe, not a file."},
        {"LinkToADevice", Place::DeviceInItsPlace, "", {NotReadNotice}, std::string(LocationName(1)), true, {}, nullptr,
         "is a device or pipe, not a file."},
        {"NoReadPermission", Place::NoReadPermission, DefaultsText, {NotReadNotice}, std::string(LocationName(1)), true,
         {}, nullptr, "cannot be read: no permission."},
        {"AnotherUsersLink", Place::ForeignLink, DefaultsText, {NotReadNotice}, std::string(LocationName(1)), true, {},
         nullptr, "is behind a link of another user."},
        {"AnotherUsersLinkOnTheWay", Place::ForeignFolderLink, DefaultsText, {NotReadNotice}, std::string(LocationName(1)),
         true, {}, nullptr, "is behind a link of another user."},
        {"LinkToNothing", Place::DanglingLink, "", {NotReadNotice}, std::string(LocationName(1)), true, {}, nullptr,
         "is a link to a missing file."},
        {"NoConfigurationFolderKnown", Place::NoFolderKnown, "", {NoFolderNotice}, std::string(LocationName(1)), true, {},
         nullptr, "Meridex runs on at-start values;"},
        {"FullDisk", Place::FullDisk, DefaultsText, {}, std::string(LocationName(12)), true, {}},
        {"BinaryGarbage", Place::File, Garbage(), {}, "", false, {Garbage()}},
        {"CrLfLineEnds", Place::File, "[Meridex 2.1x]\r\nZone1=12\r\nButtonBar=1\r\n[Other]\r\nKeep=1\r\n", {},
         std::string(LocationName(12)), false, {"[Other]\r\nKeep=1\r\n"}, EveryLineEndsInCrLf},
        {"FileNearTheSizeLimit", Place::File, nearTheLimit + ours, {}, std::string(LocationName(139)), false, {nearTheLimit}},
        // A save that would take the file past the limit is refused: the next start would not read it.
        {"FileAtTheSizeLimit", Place::File, atTheLimit + ours, {}, std::string(LocationName(139)), true, {}},
        {"FileOverTheSizeLimit", Place::File, overTheLimit + ours, {NotReadNotice}, std::string(LocationName(1)), true, {},
         nullptr, "is too large to read (over 256 KiB)."},
        {"HundredKilobyteLines", Place::File,
         "[Meridex 2.1x]\nCustom1=" + LongName + "\nEnableCustom1=1\n[Other]\n" + LongKey + "=1\n", {},
         LongName.substr(0, 39), false, {"[Other]\n" + LongKey + "=1\n"}},
        {"DuplicateSectionsAndKeys", Place::File, "[Meridex 2.1x]\nZone1=5\nZone1=7\n[Meridex 2.1x]\nZone1=9\nButtonBar=0\n",
         {}, std::string(LocationName(5)), false, {"\nZone1=7\n", "[Meridex 2.1x]\nZone1=9\nButtonBar=0\n"}},
        {"KeysInOtherCase", Place::File, "[MERIDEX 2.1X]\nzone1=12\nBUTTONBAR=1\ncustom1 = Kept Name \nenablecustom1=1\n",
         {}, "Kept Name", false, {"[MERIDEX 2.1X]\nzone1=12\n", "custom1 =Kept Name\n"}, KeysKeepTheirCase},
    };
}

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.Name; }

// Runs the test in another working directory and goes back at the end.
class WorkingDirectoryGuard {
public:
    explicit WorkingDirectoryGuard(const std::string& directory)
        : Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(directory);
    }
    ~WorkingDirectoryGuard()
    {
        std::error_code ignored;
        std::filesystem::current_path(Previous, ignored);
    }
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

private:
    std::filesystem::path Previous;
};

// The bytes of the regular file at `path`; empty for anything else (a directory, nothing).
std::string ContentOf(const std::string& path)
{
    return std::filesystem::is_regular_file(path) ? FileText(path) : std::string();
}

std::vector<std::string> Headings(const std::vector<ShownNotice>& notices)
{
    std::vector<std::string> headings;
    for (const ShownNotice& notice : notices)
        headings.push_back(notice.Lines.empty() ? "" : notice.Lines[0]);
    return headings;
}

class HostileSettingsStart : public ClockWindowTest, public testing::WithParamInterface<HostileCase> {
protected:
    // Lays down what the case puts in the file's place.
    void LayDown(const HostileCase& c)
    {
        PutFile(HelpPath(), "help");
        // An ordinary user must reach the files below the temporary directory.
        ::chmod(Paths.Root.Path().c_str(), 0755);
        switch (c.Where) {
        case Place::NoConfigDirectory:
            Paths.SetConfigDirectory(Paths.Root / "home/.config");
            return;
        case Place::DirectoryInItsPlace:
            std::filesystem::create_directory(IniPath());
            return;
        case Place::File:
        case Place::FullDisk:
            PutFile(IniPath(), c.Text);
            return;
        case Place::ReadOnlyFile:
            PutFile(IniPath(), c.Text);
            ::chmod(Paths.ConfigDirectory().c_str(), 0777);
            ::chmod(IniPath().c_str(), 0444);
            return;
        case Place::ReadOnlyDirectory:
            PutFile(IniPath(), c.Text);
            ::chmod(IniPath().c_str(), 0666);
            ::chmod(Paths.ConfigDirectory().c_str(), 0555);
            return;
        case Place::PipeInItsPlace:
            ASSERT_EQ(::mkfifo(IniPath().c_str(), 0666), 0);
            return;
        case Place::DeviceInItsPlace:
            std::filesystem::create_symlink("/dev/zero", IniPath());
            return;
        case Place::NoReadPermission:
            PutFile(IniPath(), c.Text);
            ::chmod(Paths.ConfigDirectory().c_str(), 0777);
            ::chmod(IniPath().c_str(), 0222);
            return;
        case Place::ForeignLink:
            PutFile(Paths.Root / "victim", c.Text);
            std::filesystem::create_symlink(Paths.Root / "victim", IniPath());
            ASSERT_EQ(::lchown(IniPath().c_str(), AnotherUser(), static_cast<gid_t>(-1)), 0);
            return;
        case Place::ForeignFolderLink:
            std::filesystem::create_directories(Paths.Root / "elsewhere");
            PutFile(Paths.Root / "elsewhere/MERDX21.INI", c.Text);
            std::filesystem::create_directories(Paths.Root / "shared");
            std::filesystem::create_directory_symlink(Paths.Root / "elsewhere", Paths.Root / "shared/config");
            ASSERT_EQ(::lchown((Paths.Root / "shared/config").c_str(), AnotherUser(), static_cast<gid_t>(-1)), 0);
            Paths.SetConfigDirectory(Paths.Root / "shared/config");
            return;
        case Place::DanglingLink:
            std::filesystem::create_symlink(Paths.Root / "gone", IniPath());
            return;
        case Place::NoFolderKnown:
            Paths.SetConfigDirectory("");
            return;
        }
    }
};

TEST_P(HostileSettingsStart, StartsShowsWhatItReadsKeepsTheRestAndTellsAFailedSaveOnce)
{
    const HostileCase& c = GetParam();
    if ((c.Where == Place::ForeignLink || c.Where == Place::ForeignFolderLink) && ::geteuid() != 0)
        GTEST_SKIP() << "a link of another user can only be made as root";
    LayDown(c);
    const std::string before = ContentOf(IniPath());

    // Whatever happens, nothing lands in the working directory.
    const TemporaryDirectory workingDirectory;
    WorkingDirectoryGuard inWorkingDirectory(workingDirectory.Path());

    std::optional<UnprivilegedProcess> ordinaryUser;
    if (c.Where == Place::ReadOnlyFile || c.Where == Place::ReadOnlyDirectory || c.Where == Place::NoReadPermission) {
        ordinaryUser.emplace();
        if (!ordinaryUser->Acting())
            GTEST_SKIP() << "this process cannot give up its write permission";
    }
    std::optional<FileSizeLimit> fullDisk;
    if (c.Where == Place::FullDisk) {
        fullDisk.emplace(200);
        ASSERT_TRUE(fullDisk->Acting());
    }

    NoticeReader reader;
    TClockWindow& window = Start();
    ASSERT_TRUE(IsWindowVisible(window.HWindow));
    EXPECT_EQ(Headings(reader.Notices), c.StartNotices);
    if (!c.Why.empty() && !reader.Notices.empty()) {
        const std::vector<std::string>& lines = reader.Notices.front().Lines;
        EXPECT_EQ(lines[3], c.Why);
        if (c.Where != Place::NoFolderKnown) {
            // Whole, or (a long temporary folder's) cut at the front of its second line.
            const std::string path = IniPath();
            const bool whole = (lines[1] + lines[2]).find(path) != std::string::npos;
            const bool cut = lines[2].starts_with("...") && path.starts_with(lines[1]) && path.ends_with(lines[2].substr(3));
            EXPECT_TRUE(whole || cut) << "the notice does not name the file: " << lines[1] << " | " << lines[2];
        }
    }
    EXPECT_EQ(Probe(window).RowName(1).View(), c.RowOne);
    EXPECT_FALSE(Probe(window).Texts().CaptionText.Empty());

    // Toggling the button bar saves the settings; twice, to see a failure told only once.
    const int16_t shown = Settings.ButtonBar;
    SendMessage(window.HWindow, WM_COMMAND, CM_TOGGLE_BUTTON_BAR, 0);
    RunUntilIdle();
    EXPECT_NE(Settings.ButtonBar, shown);
    const std::string afterOne = ContentOf(IniPath());
    SendMessage(window.HWindow, WM_COMMAND, CM_TOGGLE_BUTTON_BAR, 0);
    RunUntilIdle();
    fullDisk.reset();
    ordinaryUser.reset();

    std::vector<std::string> expected = c.StartNotices;
    // A start notice that says why nothing can be saved is the one word about it.
    const bool toldAtStart = std::ranges::count_if(expected, [](const std::string& heading) {
        return heading == NotSavedNotice || heading == NotReadNotice || heading == NoFolderNotice;
    }) > 0;
    if (c.SaveRefused && !toldAtStart)
        expected.push_back(NotSavedNotice);
    EXPECT_EQ(Headings(reader.Notices), expected);
    EXPECT_EQ(Probe(window).Saver().FailureTold(), c.SaveRefused);

    EXPECT_TRUE(std::filesystem::is_empty(workingDirectory.Path())) << "a file was written in the working directory";
    if (c.SaveRefused) {
        EXPECT_EQ(ContentOf(IniPath()), before) << "a refused save changed the file";
        if (c.Where == Place::ForeignLink || c.Where == Place::DanglingLink || c.Where == Place::DeviceInItsPlace) {
            EXPECT_TRUE(std::filesystem::is_symlink(IniPath())) << "the link was replaced";
        }
        if (c.Where == Place::ForeignLink) {
            EXPECT_EQ(FileText(Paths.Root / "victim"), c.Text);
        }
        if (c.Where == Place::ForeignFolderLink) {
            EXPECT_EQ(FileText(Paths.Root / "elsewhere/MERDX21.INI"), c.Text);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Paths.Root / "elsewhere"), {}), 1);
        }
        return;
    }
    EXPECT_EQ(ReadSettings(IniPath()).ButtonBar, shown) << "the second save did not reach the file";
    EXPECT_NE(afterOne, ContentOf(IniPath()));
    const std::string saved = ContentOf(IniPath());
    for (const std::string& piece : c.Kept)
        EXPECT_NE(saved.find(piece), std::string::npos) << "lost from the file: " << piece.substr(0, 60);
    if (c.AfterSave) {
        EXPECT_TRUE(c.AfterSave(saved));
    }
    EXPECT_EQ(ReadSettings(IniPath()), Settings) << "the file does not read back as the settings shown";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSettingsStart, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HostileCase>& info) { return info.param.Name; });

}
