// A row on a place of the time-zone database through the main window: chosen by typing in the
// location dialog, stored, shown with its name, time and details, found again when the dialog
// reopens; a Place key the computer cannot show is told once at start and leaves its row empty.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <set>

#include "tests/doubles/time_zone_guard.h"
#include "engine/database_place.h"
#include "engine/text_characters.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/ui/window/messaging.h"
#include "resources/menu_resource.h"
#include "app/place_list_notice.h"
#include "engine/row_name_fit.h"
#include "app/settings_save.h"
#include "exact/table_file.h"

namespace {

// Each test lays down a settings file, starts the main window and compares the `Settings` global,
// the file on disk and the texts of the rows. The window runs a dialog inside its own call, so the
// fixture's helpers arm a handler first and then ask for the row's dialog; the handler works the
// controls and must press a button to end it. A database place is held as a pair, `Zone[row]`
// being 0 and `Place[row]` holding the key, and a built-in place as an index with an empty key.
// The last test needs no window and checks only the wording of the notice.
constexpr int16_t PlaceList = 1002;

class DatabasePlaceRowsTest : public ClockWindowTest {
protected:
    // The clock's reading is GMT: Friday, January 1, 1993, 00:05.
    TimeZoneGuard Zone {"UTC0"};

    // Opens row `row`'s dialog, types the letters into the place list and presses OK; the
    // text the list then shows.
    std::string ChooseByTyping(int row, const char* letters)
    {
        // The handler fills this while the dialog is open. The list's text has to be read before
        // OK is clicked, since the controls go with the dialog. An empty result means that no
        // dialog ran.
        std::string chosen;
        WithNextDialog([&](HWND dialog) {
            const HWND list = GetDlgItem(dialog, PlaceList);
            SetFocus(list);
            QTest::keyClicks(WidgetOf(list), letters);
            chosen = GetDlgItemText(dialog, PlaceList);
            Click(dialog, IDOK);
        });
        Window->SelectLocation(row);
        RunUntilIdle();
        return chosen;
    }

    // Reopens the row's dialog and gives the place it starts on. It leaves through CANCEL, so
    // looking does not store a choice, and "(not opened)" comes back if the handler was never run.
    std::string SelectedWhenOpened(int row)
    {
        std::string selected = "(not opened)";
        WithNextDialog([&](HWND dialog) {
            selected = GetDlgItemText(dialog, PlaceList);
            Click(dialog, IDCANCEL);
        });
        Window->SelectLocation(row);
        RunUntilIdle();
        return selected;
    }
};

TEST_F(DatabasePlaceRowsTest, TypingMumbaiAndOkShowsMumbaisTimeAndStoresThePlace)
{
    LayDownFiles();
    Start();
    EXPECT_EQ(ChooseByTyping(2, "mumbai"), "Mumbai, India");

    EXPECT_EQ(Settings.Zone[2], 0);
    EXPECT_EQ(Settings.Place[2], PlaceOf("Asia/Kolkata", "Mumbai, India"));
    EXPECT_EQ(ReadSettings(IniPath()), Settings);
    EXPECT_NE(FileText(IniPath()).find("Place2=Asia/Kolkata Mumbai, India"), std::string::npos);

    EXPECT_EQ(Probe(*Window).RowName(2), "Mumbai, India");
    EXPECT_EQ(Probe(*Window).Texts().RowClock[2], " 5:35 a.m.");
    EXPECT_EQ(Probe(*Window).Texts().RowWeekday[2], "Fri");
    const RowDetails details = Window->DetailsOf(2);
    EXPECT_EQ(details.Difference, "5\xBD hours ahead of local time");
    EXPECT_EQ(details.Summer, "no summer time, by the time-zone database (Asia/Kolkata)");
    // The other rows keep their built-in places.
    EXPECT_EQ(Probe(*Window).RowName(1), "Greenwich Mean Time (GMT)");
    EXPECT_EQ(Probe(*Window).Texts().RowClock[1], "12:05 a.m.");

    EXPECT_EQ(SelectedWhenOpened(2), "Mumbai, India");
    // A built-in place again: its index, and no database place.
    EXPECT_EQ(ChooseByTyping(2, "new york"), "New York, United States");
    EXPECT_EQ(Settings.Zone[2], 100);
    EXPECT_TRUE(Settings.Place[2].Empty());
    EXPECT_EQ(ReadSettings(IniPath()), Settings);
}

// A place's name longer than its box ends in an ellipsis at a word's end instead of being cut
// through a letter at the box's edge; the row's accessible text keeps it whole.
TEST_F(DatabasePlaceRowsTest, ANameLongerThanItsBoxEndsInAnEllipsisBeforeTheEdge)
{
    SettingsRecord settings = DefaultSettings();
    settings.Zone[3] = 0;
    settings.Place[3] = PlaceOf("America/Chicago", "Springfield, Missouri, United States");
    LayDownFiles(settings);
    Start();
    EXPECT_EQ(Probe(*Window).RowName(3), "Springfield, Missouri, United States");
    const RECT& box = Probe(*Window).Geometry().NameRect[3];
    const QColor face = WindowPixel(Handle(), box.right - 2, (box.top + box.bottom) / 2 + 8);
    // The columns next to the frame hold no ink: the text ended before it.
    int inkNearEdge = 0;
    int inkInBox = 0;
    for (int y = box.top + 2; y < box.bottom - 2; ++y)
        for (int x = box.left + 2; x < box.right - 2; ++x) {
            const bool ink = WindowPixel(Handle(), x, y) != face;
            inkInBox += ink ? 1 : 0;
            inkNearEdge += ink && x >= box.right - 6 ? 1 : 0;
        }
    EXPECT_GT(inkInBox, 50) << "the name is drawn";
    EXPECT_EQ(inkNearEdge, 0) << "the name runs into the box's edge";
}

TEST_F(DatabasePlaceRowsTest, ACustomNameColourAndHalfHourWorkOnADatabasePlace)
{
    SettingsRecord settings = DefaultSettings();
    settings.Zone[4] = 0;
    settings.Place[4] = PlaceOf("Asia/Dubai", "Dubai, United Arab Emirates");
    settings.EnableCustom[4] = 1;
    settings.EnableCustomHalf[4] = 1;
    settings.Custom[4] = "Office";
    settings.Color[4] = 3;
    LayDownFiles(settings);
    Start();
    EXPECT_EQ(Probe(*Window).RowName(4), "Office");
    EXPECT_EQ(Probe(*Window).Texts().RowClock[4], " 4:35 a.m."); // GMT+4 and the half hour
    EXPECT_EQ(SelectedWhenOpened(4), "Dubai, United Arab Emirates");
    // Exact Time Zones change nothing for it.
    SendMessage(Window->HWindow, WM_COMMAND, CM_EXACT_ZONES, 0);
    RunUntilIdle();
    EXPECT_EQ(Probe(*Window).Texts().RowClock[4], " 4:35 a.m.");
}

// A settings file from another computer: a place whose zone this computer lacks shows its name
// without a time, and its details say why; a value that is no place leaves its row empty. Both
// are told once, and both stay in the file byte for byte through saves of other changes, until
// the user chooses another place for the row.
TEST_F(DatabasePlaceRowsTest, APlaceKeyThatCannotBeShownIsToldOnceAndKeptUntilTheRowIsChanged)
{
    const std::string missingZone = "\r\nPlace2=Mars/Olympus_Mons Olympus Mons, Mars\r\n";
    const std::string noPlace = "\r\nPlace5=../../etc/passwd Home\r\n";
    PutFile(IniPath(), "[Meridex 2.1x]\r\nZone1=139\r\nZone2=0" + missingZone + "Zone5=0" + noPlace
                           + "Zone6=0\r\nPlace6=Asia/Kolkata Mumbai, India\r\nCustom2=Kept\r\n");
    PutFile(HelpPath(), "help");
    std::vector<ShownNotice> notices;
    {
        NoticeReader reader;
        Start();
        notices = reader.Notices;
    }
    ASSERT_EQ(notices.size(), std::size_t {1});
    EXPECT_EQ(notices[0].Lines, (std::vector<std::string> {"Meridex Settings", "Rows 2 and 5: places not shown.",
        "The first names a zone missing here:", "Mars/Olympus_Mons Olympus Mons, Mars", "Kept in the file; no time is shown."}));
    EXPECT_EQ(Probe(*Window).RowName(2), "Olympus Mons, Mars");
    EXPECT_EQ(Probe(*Window).Texts().RowClock[2], "");
    EXPECT_EQ(Probe(*Window).Texts().RowWeekday[2], "");
    const RowDetails details = Window->DetailsOf(2);
    EXPECT_EQ(details.Name, "Olympus Mons, Mars");
    EXPECT_EQ(details.Summer, "this computer's time-zone database lacks Mars/Olympus_Mons");
    EXPECT_NE(DetailsTooltip(details).find("lacks Mars/Olympus_Mons"), std::string::npos) << DetailsTooltip(details);
    EXPECT_EQ(Probe(*Window).RowName(5), "");
    EXPECT_EQ(Probe(*Window).RowName(1), "Tokyo, Japan");
    EXPECT_EQ(Probe(*Window).RowName(6), "Mumbai, India");
    EXPECT_EQ(Settings.Custom[2], "Kept");

    // OK in Configuration and in row 2's location dialog, nothing changed: both values stay.
    WithNextDialog([](HWND dialog) { Click(dialog, IDOK); });
    SendMessage(Window->HWindow, WM_COMMAND, CM_CONFIGURATION, 0);
    RunUntilIdle();
    EXPECT_EQ(SelectedWhenOpened(2), "") << "the list has no entry for a zone this computer lacks";
    WithNextDialog([](HWND dialog) { Click(dialog, IDOK); });
    Window->SelectLocation(2);
    RunUntilIdle();
    EXPECT_NE(FileText(IniPath()).find(missingZone), std::string::npos) << FileText(IniPath());
    EXPECT_NE(FileText(IniPath()).find(noPlace), std::string::npos) << FileText(IniPath());
    EXPECT_EQ(Probe(*Window).RowName(2), "Olympus Mons, Mars");

    // The user's own choice for the row replaces the value.
    EXPECT_EQ(ChooseByTyping(2, "mumbai"), "Mumbai, India");
    EXPECT_NE(FileText(IniPath()).find("\r\nPlace2=Asia/Kolkata Mumbai, India\r\n"), std::string::npos) << FileText(IniPath());
    EXPECT_NE(FileText(IniPath()).find(noPlace), std::string::npos) << FileText(IniPath());
}

// Custom names edited by hand to more than the 39 bytes a read takes: the rows show their
// starts, and OK in a row's location dialog or in Configuration with nothing changed leaves
// every such line as it was. A name the user edits is saved as the field holds it.
TEST_F(DatabasePlaceRowsTest, HandEditedLongCustomNamesStayWholeInTheFileUntilEdited)
{
    const std::string moscow = "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xE2\x80\x94 "
                               "\xD0\x9A\xD1\x80\xD0\xB0\xD1\x81\xD0\xBD\xD0\xB0\xD1\x8F "
                               "\xD0\xBF\xD0\xBB\xD0\xBE\xD1\x89\xD0\xB0\xD0\xB4\xD1\x8C, "
                               "\xD0\x9A\xD1\x80\xD0\xB5\xD0\xBC\xD0\xBB\xD1\x8C"; // "Москва — Красная площадь, Кремль"
    ASSERT_EQ(moscow.size(), 60u);
    const std::string plain = "A custom name of forty-five characters, or so";
    const std::string moscowLine = "\r\nCustom1=" + moscow + "\r\n";
    const std::string plainLine = "\r\nCustom3=" + plain + "\r\n";
    PutFile(IniPath(), "[Meridex 2.1x]\r\nZone1=139\r\nZone3=100\r\nEnableCustom1=1\r\nEnableCustom3=1" + moscowLine
                             + "Custom2=Custom Location Name" + plainLine);
    PutFile(HelpPath(), "help");
    Start();
    EXPECT_EQ(Probe(*Window).RowName(1), moscow.substr(0, 38));
    EXPECT_EQ(Probe(*Window).RowName(3), plain.substr(0, 39));

    WithNextDialog([](HWND dialog) { Click(dialog, IDOK); });
    Window->SelectLocation(1);
    RunUntilIdle();
    WithNextDialog([](HWND dialog) { Click(dialog, IDOK); });
    SendMessage(Window->HWindow, WM_COMMAND, CM_CONFIGURATION, 0);
    RunUntilIdle();
    EXPECT_NE(FileText(IniPath()).find(moscowLine), std::string::npos) << FileText(IniPath());
    EXPECT_NE(FileText(IniPath()).find(plainLine), std::string::npos) << FileText(IniPath());

    // Row 3's name edited: one character less than the 39 the row holds.
    WithNextDialog([](HWND dialog) {
        KeyPress(GetDlgItem(dialog, 1003), Qt::Key_End);
        KeyPress(GetDlgItem(dialog, 1003), Qt::Key_Backspace);
        Click(dialog, IDOK);
    });
    Window->SelectLocation(3);
    RunUntilIdle();
    EXPECT_NE(FileText(IniPath()).find("\r\nCustom3=" + plain.substr(0, 38) + "\r\n"), std::string::npos) << FileText(IniPath());
    EXPECT_NE(FileText(IniPath()).find(moscowLine), std::string::npos) << FileText(IniPath());
}

}

namespace {

TEST(PlaceNotice, EveryReasonFitsItsLineAndTellsOneRowOrSeveral)
{
    EXPECT_EQ(PlaceProblemLines({3}, PlaceProblem::UnknownZone, "Mars/Olympus Base, Mars"),
        (std::array<std::string, 5> {"Meridex Settings", "Row 3's place in the settings file",
            "names a time zone this computer lacks:", "Mars/Olympus Base, Mars", "Kept; the row shows it without a time."}));
    EXPECT_EQ(PlaceProblemLines({1, 4, 6}, PlaceProblem::NoPlaceName, "Asia/Kolkata")[1], "Rows 1, 4 and 6: places not shown.");
    EXPECT_EQ(PlaceProblemLines({1, 2, 3, 4, 5, 6}, PlaceProblem::NoPlaceName, "x")[1], "Rows 1,2,3,4,5,6: places not shown.");
    std::set<std::string> reasons;
    for (const std::vector<int>& rows : {std::vector<int> {2}, std::vector<int> {1, 2, 3, 4, 5, 6}})
        for (PlaceProblem problem : {PlaceProblem::BadZoneName, PlaceProblem::NoPlaceName, PlaceProblem::UnknownZone}) {
            const std::array<std::string, 5> lines = PlaceProblemLines(rows, problem, std::string(60, 'x') + "\x01");
            reasons.insert(lines[2]);
            for (const std::string& line : lines) {
                EXPECT_LE(CharacterCount(line), NoticeLineWidth) << line;
                EXPECT_EQ(line.find('\x01'), std::string::npos);
            }
        }
    EXPECT_EQ(reasons.size(), 6u) << "two problems are told alike";
}

// A value too long for its centred line keeps its start and says it was cut; a UTF-8 value is
// never cut inside a character.
TEST(PlaceNotice, AValueTooLongForItsLineKeepsItsStartAndEndsInAnEllipsis)
{
    const std::string zone(10'000, 'Z');
    EXPECT_EQ(PlaceProblemLines({1}, PlaceProblem::BadZoneName, zone + " Far away")[3], std::string(35, 'Z') + "...");
    EXPECT_EQ(NoticeLineOf(std::string(NoticeLineWidth, 'x')), std::string(NoticeLineWidth, 'x'));
    EXPECT_EQ(NoticeLineOf("Europe/Z\xC3\xBCrich " + std::string(30, '\xC3')), "Europe/Z\xC3\xBCrich " + std::string(20, '\xC3') + "...")
        << "code page 1252 text is cut at the width";
    const std::string tokyo = "Asia/Tokyo " + std::string(16, '-');
    // A UTF-8 line counts columns, two a kanji: 27 and four kanji fit whole (35); 27 and twelve
    // keep four and the ellipsis.
    const std::string fourKanji = "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE6\x9D\xB1";
    EXPECT_EQ(NoticeLineOf(tokyo + fourKanji), tokyo + fourKanji);
    EXPECT_EQ(NoticeLineOf(tokyo + fourKanji + fourKanji + fourKanji), tokyo + fourKanji + "...");
    EXPECT_EQ(NoticeLineOf("a\tb\x01"), "a b ");
}

// A refused table of the place list is told by its path and why, every line within the notice.
TEST(PlaceListNotice, ARefusedTableIsToldByItsPathAndWhy)
{
    EXPECT_EQ(PlaceListNoticeLines(ReadTableFile("/dev/null")),
        (std::array<std::string, 5> {"Meridex Places", "The time-zone table", "/dev/null",
            "is a device or a pipe, not a file.", "The list of places goes on without it."}));
    const std::string longPath = "/home/ann/" + std::string(60, 'z') + "/zoneinfo/zone1970.tab";
    for (const TableFile& refused : {ReadTableFile("/usr/share/zoneinfo"), ReadTableFile("/dev/zero"),
             TableFile {longPath, {}, TableFileProblem::TooLarge, "is larger than 1 MiB"},
             TableFile {"/z", {}, TableFileProblem::Unreadable, "cannot be read: " + std::string(80, 'e')}}) {
        const std::array<std::string, 5> lines = PlaceListNoticeLines(refused);
        EXPECT_NE(lines[3], ".") << refused.Path;
        for (const std::string& line : lines)
            EXPECT_LE(CharacterCount(line), NoticeLineWidth) << line;
    }
}

// Whole words up to the ellipsis, in a box that fits a given number of characters.
TEST(RowNameFit, ANameTooLongKeepsWholeWordsAndEndsInAnEllipsis)
{
    struct Case {
        const char* Name;
        std::size_t Room; // characters the box holds
        const char* Shown;
    };
    const Case cases[] = {
        {"Mumbai, India", 20, "Mumbai, India"},
        {"Springfield, Illinois, United States", 36, "Springfield, Illinois, United States"},
        {"Springfield, Illinois, United States", 35, "Springfield, Illinois, United..."},
        {"Springfield, Illinois, United States", 25, "Springfield, Illinois..."},
        {"Springfield, Illinois, United States", 14, "Springfield..."},
        {"Springfield, Illinois, United States", 10, "Springf..."},
        {"Aaaaaaaaaaaaaaaaaaaa", 8, "Aaaaa..."},
        {"Aaaa", 2, "..."},
        // A UTF-8 name loses whole characters, never half of one: "Москва" in 5 is "Мо...".
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", 5, "\xD0\x9C\xD0\xBE..."},
        {"\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE5\xBA\x81\xE8\x88\x8E", 4, "\xE6\x9D\xB1..."},
        // A code page 1252 name loses a byte a letter.
        {"Z\xFCrich", 5, "Z\xFC..."},
    };
    // The box holds `Room` characters. No text asked about may hold half a character: the box
    // would measure, and might show, a wrong sign.
    for (const Case& c : cases) {
        const bool utf8 = CharacterCount(c.Name) != std::string_view(c.Name).size();
        std::vector<std::string> broken;
        const std::string shown = FittedRowName(c.Name, [&](std::string_view text) {
            // A piece of a UTF-8 name with a byte past ASCII that no longer reads as UTF-8.
            const bool highByte = std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
            if (utf8 && highByte && CharacterCount(text) == text.size())
                broken.emplace_back(text);
            return CharacterCount(text) <= c.Room;
        });
        EXPECT_EQ(shown, c.Shown) << c.Name << " in " << c.Room;
        EXPECT_EQ(broken, std::vector<std::string>{}) << c.Name;
    }
}

}
