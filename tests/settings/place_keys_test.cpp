// A row's database place lives beside the 37 keys as Place1..Place6: read back exactly, never
// in a file that has no such row, cleared when the row leaves it, and the 37 keys stay what an
// earlier version reads (that row empty). A bad value leaves that row empty, and nothing else;
// it stays in the file until the user changes the row.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/doubles/fake_paths.h"
#include "engine/database_place.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"

namespace {


// Tests how a row's database place travels between a SettingsRecord and its text in the file. The
// fixture gives each test an empty temporary folder, with Write and Text to set and see the raw
// bytes, so that a test can go around the settings code on either side. Row numbers match key
// numbers: Place[2] is stored as Place2. A place counts only while the same row's Zone is 0, so
// the tests set both together. The last test needs no file and checks the parser of the value
// directly.
class PlaceKeys : public ::testing::Test {
protected:
    std::string Text() const
    {
        std::ifstream in(IniPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& text) const { std::ofstream(IniPath, std::ios::binary) << text; }

    // Must stay ahead of IniPath: members are initialised in the order of declaration, and IniPath
    // is built from Folder.
    const TemporaryDirectory Folder;
    const std::string IniPath = Folder / "MERDX21.INI";
};

// Whether the text has the line, whatever its line ending.
bool HasLine(const std::string& text, const std::string& line)
{
    // A hit counts only from the start of a line to its end, so "Place3=" does not match
    // "Place3=Asia/Dubai Dubai". After a partial hit the search goes on one character later.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        if ((at == 0 || text[at - 1] == '\n') && (at + line.size() == text.size() || text[at + line.size()] == '\r'
                || text[at + line.size()] == '\n'))
            return true;
    return false;
}

TEST_F(PlaceKeys, ARowOnADatabasePlaceReadsBackExactlyAndTheThirtySevenKeysShowItEmpty)
{
    // The two rows cover different risks: a plain name, and a zone of three parts with a name
    // outside ASCII and the custom fields set as well. Comparing whole records shows that a place
    // disturbs none of its row's other fields.
    SettingsRecord settings = DefaultSettings();
    settings.Zone[2] = 0;
    settings.Place[2] = PlaceOf("Asia/Kolkata", "Mumbai, India");
    settings.Zone[5] = 0;
    settings.Place[5] = PlaceOf("America/Argentina/Buenos_Aires", "S\xE3o Jos\xE9, Argentina"); // Latin-1
    settings.EnableCustom[5] = 1;
    settings.EnableCustomHalf[5] = 1;
    settings.Custom[5] = "Office";
    ASSERT_TRUE(WriteSettings(settings, IniPath));

    EXPECT_EQ(ReadSettings(IniPath), settings);
    const std::string text = Text();
    EXPECT_TRUE(HasLine(text, "Zone2=0")) << text;
    EXPECT_TRUE(HasLine(text, "Place2=Asia/Kolkata Mumbai, India")) << text;
    EXPECT_EQ(text.find("Place1="), std::string::npos) << "a row without a database place adds no key";

    // An earlier version reads the 37 keys alone: the row's Zone is the empty entry.
    ProfileLoadResult loaded = ProfileDocument::Load(IniPath);
    ASSERT_EQ(loaded.Status, ProfileLoadStatus::Loaded);
    // The fallback 99 tells a stored 0 from a missing key. Zone1 was never changed here, so it
    // must still hold its default of 1.
    EXPECT_EQ(loaded.Document.ReadInt(SettingsSection, "Zone2", 99), 0);
    EXPECT_EQ(loaded.Document.ReadInt(SettingsSection, "Zone1", 99), 1);
}

TEST_F(PlaceKeys, AFileWithoutDatabasePlacesKeepsItsThirtySevenKeysAndALeftPlaceIsEmptied)
{
    ASSERT_TRUE(WriteDefaultSettings(IniPath));
    EXPECT_EQ(Text().find("Place"), std::string::npos);

    SettingsRecord settings = ReadSettings(IniPath);
    settings.Zone[3] = 0;
    settings.Place[3] = PlaceOf("Asia/Dubai", "Dubai, United Arab Emirates");
    ASSERT_TRUE(WriteSettings(settings, IniPath));
    // The row is set to a built-in place again, then to the empty entry: the old place must not come back.
    settings.Place[3] = {};
    settings.Zone[3] = 0;
    ASSERT_TRUE(WriteSettings(settings, IniPath));
    // The key stays in the file with an empty value. Were the old text left, Zone3=0 would make
    // the row show Dubai again at the next reading.
    EXPECT_TRUE(HasLine(Text(), "Place3=")) << Text();
    EXPECT_TRUE(ReadSettings(IniPath).Place[3].Empty());
    EXPECT_EQ(ReadSettings(IniPath), settings);
}

TEST_F(PlaceKeys, ANameReadsAsASaveWouldKeepIt)
{
    // Cut at 40 characters where a blank follows, and at a control character.
    Write("[Meridex 2.1x]\r\nZone1=0\r\nPlace1=Asia/Kolkata 0123456789012345678901234567890123456789 x\r\n"
          "Zone2=0\r\nPlace2=Asia/Dubai Dubai\x02 more\r\n");
    const SettingsRecord settings = ReadSettings(IniPath);
    // The name in the file is forty digits, a blank and an x, 42 characters in all, of which the
    // first 40 remain.
    EXPECT_EQ(settings.Place[1].Name, "0123456789012345678901234567890123456789");
    EXPECT_EQ(settings.Place[2].Name, "Dubai");
    ASSERT_TRUE(WriteSettings(settings, IniPath));
    // Shortened names must be stable: saving and reading them once more may not cut anything
    // further.
    EXPECT_EQ(ReadSettings(IniPath), settings);
}

TEST_F(PlaceKeys, ABuiltInPlaceSetByAnEarlierVersionWinsOverTheKeyItLeftBehind)
{
    // Row 1 has a built-in Zone, 100, beside a leftover place, and row 2 has Zone 0 beside a
    // place. Only row 2 takes its place from the key, and the ignored one in row 1 is not reported
    // as a problem.
    Write("[Meridex 2.1x]\r\nZone1=100\r\nPlace1=Asia/Kolkata Mumbai, India\r\nZone2=0\r\nPlace2=Asia/Dubai Dubai\r\n");
    const SettingsReading reading = ReadSettingsFile(IniPath);
    EXPECT_EQ(reading.Settings.Zone[1], 100);
    EXPECT_TRUE(reading.Settings.Place[1].Empty());
    EXPECT_EQ(reading.Settings.Place[2], PlaceOf("Asia/Dubai", "Dubai"));
    EXPECT_EQ(reading.PlaceProblems[1].Problem, PlaceProblem::None);
}

TEST_F(PlaceKeys, ABadValueLeavesItsRowEmptyAndSaysWhatWasWrongAndNothingElseIsLost)
{
    struct Case {
        const char* Value;
        PlaceProblem Problem;
    };
    const Case cases[] = {
        {"../../etc/passwd Home", PlaceProblem::BadZoneName},      // leaves the zone folder
        {"/etc/localtime Here", PlaceProblem::BadZoneName},        // an absolute path
        {"Asia//Kolkata Mumbai", PlaceProblem::BadZoneName},
        {"Asia/Kolkata/ Mumbai", PlaceProblem::BadZoneName},
        {"\x01\x02garbage", PlaceProblem::BadZoneName},
        {"Asia/Kolkata", PlaceProblem::NoPlaceName},
        {"Asia/Kolkata    ", PlaceProblem::NoPlaceName},
        {"Europe/Zurich:x Z", PlaceProblem::BadZoneName},
        {"Asia/Kolkata \x01Mumbai", PlaceProblem::NoPlaceName},  // nothing before a control character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        // Keys stand before and after the bad value, in the same row and in another, so a reader
        // that stopped at the bad line would lose Color4 and Custom4.
        Write(std::string("[Meridex 2.1x]\r\nTimeFormat=24\r\nZone1=139\r\nZone4=0\r\nPlace4=") + c.Value
            + "\r\nColor4=3\r\nCustom4=Mine\r\n");
        const SettingsReading reading = ReadSettingsFile(IniPath);
        EXPECT_TRUE(reading.Settings.Place[4].Empty());
        EXPECT_EQ(reading.PlaceProblems[4].Problem, c.Problem);
        // The reported value is the file's text without its trailing blanks: "Asia/Kolkata" with
        // four blanks comes back as its 12 characters. Control characters are kept in it.
        EXPECT_EQ(reading.PlaceProblems[4].Value, std::string(c.Value).substr(0, std::string(c.Value).find_last_not_of(' ') + 1));
        EXPECT_EQ(reading.Settings.TimeFormat, 24);
        EXPECT_EQ(reading.Settings.Zone[1], 139);
        EXPECT_EQ(reading.Settings.Color[4], 3);
        EXPECT_EQ(reading.Settings.Custom[4], "Mine");
        for (int row : {1, 2, 3, 5, 6})
            EXPECT_EQ(reading.PlaceProblems[row].Problem, PlaceProblem::None) << row;
    }
}

// A stored value the record holds only in part stays until the user changes its row; then the
// row's own choice is written, and nothing of the old value comes back on the next read.
TEST_F(PlaceKeys, AKeptValueGivesWayToTheUsersChangeOfItsRow)
{
    const std::string stored = "[Meridex 2.1x]\nZone1=0\nPlace1=Nowhere/Nothing name\nZone2=0\nPlace2=../../etc/passwd Home\n"
                               "Zone4=100\nPlace4=Asia/Kolkata Mumbai, India\n"
                               "Custom1=\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 123456789012345678901234567890\n";
    struct Case {
        const char* Change;
        void (*Apply)(SettingsRecord&);
        const char* Line; // the line the save leaves
    };
    const Case cases[] = {
        {"row 1 on a built-in place", [](SettingsRecord& s) { s.Zone[1] = 100; s.Place[1] = {}; }, "Place1="},
        {"row 1 on another database place", [](SettingsRecord& s) { s.Place[1] = PlaceOf("Asia/Tokyo", "Tokyo"); },
            "Place1=Asia/Tokyo Tokyo"},
        {"row 2 on a built-in place", [](SettingsRecord& s) { s.Zone[2] = 5; }, "Place2="},
        {"row 2 left empty, as it shows", [](SettingsRecord&) {}, "Place2=../../etc/passwd Home"},
        // Zone4 becomes 0: the place the earlier version left behind would take the row.
        {"row 4 set to the empty entry", [](SettingsRecord& s) { s.Zone[4] = 0; }, "Place4="},
        {"row 4 kept on its built-in place", [](SettingsRecord&) {}, "Place4=Asia/Kolkata Mumbai, India"},
        {"custom name 1 edited", [](SettingsRecord& s) { s.Custom[1] = "Moscow"; }, "Custom1=Moscow"},
        // The location dialog's field holds 26 characters: an edit there ends the longer name.
        {"custom name 1 cut to the dialog's field",
            [](SettingsRecord& s) { s.Custom[1] = s.Custom[1].View().substr(0, 26); },
            "Custom1=\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 1234567890123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        Write(stored);
        SettingsRecord settings = ReadSettings(IniPath);
        c.Apply(settings);
        ASSERT_TRUE(WriteSettings(settings, IniPath));
        EXPECT_TRUE(HasLine(Text(), c.Line)) << Text();
        EXPECT_EQ(ReadSettings(IniPath), settings);
    }
}

TEST(PlaceValue, TheValueGrammar)
{
    struct Case {
        const char* Value;
        const char* Zone; // "" when no place comes of it
        const char* Name;
    };
    // The first blank or tab ends the zone, and blanks around the name are dropped while those
    // inside it stay. A zone may not start with a digit, nor one of its parts with an underscore.
    // In the last row "x " and 38 digits make up the 40 characters that are kept.
    const Case cases[] = {
        {"Asia/Kolkata Mumbai, India", "Asia/Kolkata", "Mumbai, India"},
        {"  Etc/GMT-5   Five hours east  ", "Etc/GMT-5", "Five hours east"},
        {"America/Port-au-Prince\tPort-au-Prince, Haiti", "America/Port-au-Prince", "Port-au-Prince, Haiti"},
        {"UTC Coordinated", "UTC", "Coordinated"},
        {"", "", ""},
        {"9Zone/x y", "", ""},
        {"Asia/_Kolkata x", "", ""},
        {"Asia/Kolkata x 0123456789012345678901234567890123456789", "Asia/Kolkata", "x 01234567890123456789012345678901234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        const PlaceReading reading = ParsePlaceValue(c.Value);
        if (*c.Zone == '\0') {
            EXPECT_FALSE(reading.Place.has_value());
            continue;
        }
        ASSERT_TRUE(reading.Place.has_value());
        EXPECT_EQ(reading.Place->Zone, c.Zone);
        EXPECT_EQ(reading.Place->Name, c.Name);
        // Writing a parsed place and parsing it again must give the same place, even where the
        // first text had extra blanks or was cut.
        EXPECT_EQ(ParsePlaceValue(PlaceValueText(*reading.Place)).Place, reading.Place);
    }
    // The longest zone name allowed is 64 characters; the pair of checks pins both sides of that
    // limit.
    EXPECT_FALSE(IsZoneName(std::string(65, 'A')));
    EXPECT_TRUE(IsZoneName(std::string(64, 'A')));
}

}
