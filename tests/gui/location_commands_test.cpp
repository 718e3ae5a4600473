// The location selection dialog through the main window: opening it for a row (button, double
// click), what it shows, what OK stores and repaints, and its refusals.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include "exact/place_catalogue.h"

#include <QApplication>
#include <QKeyEvent>

#include <string>

#include "tests/doubles/recording_beeper.h"
#include "engine/zone_tables.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/ui/window/internal/instrumentation.h"

namespace {

// Each test lays down a settings file, starts the clock window on it and hands over an action that
// will run inside the next dialog to open, then selects a row. The action reads or drives the
// dialog and ends it with OK or Cancel. What it saw is kept in local variables and checked after
// the event loop has gone idle. The checks compare those values, the global Settings and the file
// read back, so what the dialog showed, what memory holds and what was saved are tested apart.
// Tests that loop over cases destroy the window after each one.
constexpr int16_t Tokyo = 139;

// Rows count from 1 to DisplayFieldCount inclusive, and index 0 keeps its default. Each row gets a
// place number of its own, 103 for row 3, so a dialog or a store that took the wrong row would
// show a wrong number. Custom names start off and empty; a test then changes just the row it is
// about.
SettingsRecord RowSettings()
{
    SettingsRecord settings = DefaultSettings();
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = static_cast<int16_t>(100 + row);
        settings.Color[row] = 1;
        settings.EnableCustom[row] = 0;
        settings.EnableCustomHalf[row] = 0;
        settings.Custom[row] = "";
    }
    return settings;
}

class LocationCommandsTest : public ClockWindowTest {
protected:
    // Starts the window on `settings` and runs row `row`'s dialog with `act`.
    void OpenRow(int row, std::function<void(HWND)> act)
    {
        // The window must have been started already. The action is handed over before the row is
        // selected, so that it is waiting when the dialog opens, and it has to close the dialog
        // itself.
        WithNextDialog(std::move(act));
        Window->SelectLocation(row);
        RunUntilIdle();
    }
};

TEST_F(LocationCommandsTest, OpeningARowShowsItsTitlePlaceNameBoxesAndColour)
{
    struct Case {
        const char* Sentence;
        int16_t Zone, EnableCustom, Half, Color;
        const char* Custom;
        LocationView Expected;
    };
    // The stored colour counts from 1 across the four colour boxes: 3 gives {0, 0, 1, 0} and 4
    // gives {0, 0, 0, 1}. The second case shows that switching the custom name off hides nothing:
    // "Old" and the half-hour mark are still there, but the half-hour box is disabled.
    const Case cases[] = {
        {"a custom name with the half hour, in red", Tokyo, 1, 1, 3, "Home",
         {"Display Field 3", Tokyo, "Home", 1, 1, true, {0, 0, 1, 0}}},
        {"an empty row, custom name off, half hour left checked, in blue", 0, 0, 1, 4, "Old",
         {"Display Field 3", 0, "Old", 0, 1, false, {0, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sentence);
        SettingsRecord settings = RowSettings();
        settings.Zone[3] = c.Zone;
        settings.EnableCustom[3] = c.EnableCustom;
        settings.EnableCustomHalf[3] = c.Half;
        settings.Color[3] = c.Color;
        settings.Custom[3] = c.Custom;
        LayDownFiles(settings);
        Start();
        LocationView shown;
        LRESULT entries = 0;
        OpenRow(3, [&](HWND dialog) {
            shown = ReadLocationDialog(dialog);
            entries = ListCount(dialog, 1002);
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(shown, c.Expected);
        // The built-in places and then the database's places and the world's cities.
        EXPECT_EQ(entries, static_cast<LRESULT>(SystemPlaceCatalogue().Entries().size()));
        // The equality above would also hold if the catalogue had nothing beyond the built-in
        // places, so this asks for more entries than those.
        EXPECT_GT(entries, LocationCount);
        // The next case needs a window started on its own file, so this one goes first.
        Window.reset();
    }
}

TEST_F(LocationCommandsTest, ButtonFourAndADoubleClickOnRowFoursNameOpenItButItsTimeBoxDoesNot)
{
    LayDownFiles(RowSettings());
    TClockWindow& window = Start();
    const RECT name = Probe(window).Geometry().NameRect[4];
    const RECT time = Probe(window).Geometry().TimeRect[4];
    std::string title;
    struct Way {
        const char* Sentence;
        std::function<void()> Act;
        const char* Opened;
    };
    // The right and bottom of a RECT lie just outside it, so right - 1 and bottom - 1 name the
    // last pixel that still belongs to the name.
    const Way ways[] = {
        {"button 204", [&] { MousePress(GetDlgItem(window.HWindow, RowButtonId(4)), 5, 5); MouseRelease(GetDlgItem(window.HWindow, RowButtonId(4)), 5, 5); }, "Display Field 4"},
        {"double-click on the name", [&] { MouseDoubleClick(window.HWindow, name.left + 20, name.top + 5); }, "Display Field 4"},
        {"double-click on the name's last pixel", [&] { MouseDoubleClick(window.HWindow, name.right - 1, name.bottom - 1); }, "Display Field 4"},
        // When nothing opened, the reader still waits and row 1's dialog uses it up.
        {"double-click on the time box", [&] {
             MouseDoubleClick(window.HWindow, time.left + 20, time.top + 5);
             // A dialog opened by the double-click gets its chance to run before the title is
             // looked at. Had row 4 opened, the title would now be "Display Field 4" and the
             // comparison with "Display Field 1" would fail.
             RunUntilIdle();
             if (title.empty())
                 window.SelectLocation(1);
         }, "Display Field 1"},
    };
    for (const Way& way : ways) {
        // The time box case takes an empty title to mean that nothing opened, so no title may be
        // left from the way before.
        title.clear();
        WithNextDialog([&](HWND dialog) {
            title = GetDlgItemText(dialog, 1001);
            Click(dialog, IDCANCEL);
        });
        way.Act();
        RunUntilIdle();
        EXPECT_EQ(title, way.Opened) << way.Sentence;
    }
}

TEST_F(LocationCommandsTest, OkWithANewColourStoresItAndRepaintsOnlyThatRow)
{
    LayDownFiles(RowSettings());
    TClockWindow& window = Start();
    // Starting the window paints it too; those areas must not count as repainted by OK.
    ResetPaintRecord();
    OpenRow(2, [](HWND dialog) {
        Click(dialog, 1008); // "&Red"
        Click(dialog, IDOK);
    });
    // The whole list is compared, so one more invalidated area, such as another row or the full
    // window, fails the test as surely as a missing one.
    EXPECT_EQ(InvalidatedAreas(window.HWindow), (std::vector<RECT>{Probe(window).Geometry().NameRect[2], Probe(window).Geometry().TimeRect[2]}));
    EXPECT_EQ(Settings.Color[2], 3);
    EXPECT_EQ(ReadSettings(IniPath()), Settings);
    const RECT name = Probe(window).Geometry().NameRect[2];
    // Counts the pixels that are exactly (255, 0, 0). Blended pixels at the edges of letters are
    // passed over, and one pure red pixel is enough.
    int red = 0;
    for (int y = name.top; y < name.bottom; ++y)
        for (int x = name.left; x < name.right; ++x)
            red += WindowPixel(window.HWindow, x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 0) << "the row's name is drawn in red";
}

TEST_F(LocationCommandsTest, TheHalfHourBoxFollowsEnableCustomNameWithoutChangingItsMark)
{
    struct Case {
        int16_t EnableCustom;
        std::vector<bool> EnabledAfterClicks; // at opening, after one click, after two
    };
    const Case cases[] = {
        {0, {false, true, false}},
        {5, {true, true, true}}, // a hand-edited flag does not change, so the box stays enabled
    };
    for (const Case& c : cases) {
        SettingsRecord settings = RowSettings();
        settings.EnableCustom[1] = c.EnableCustom;
        settings.EnableCustomHalf[1] = 1;
        settings.Custom[1] = "Lab";
        LayDownFiles(settings);
        Start();
        std::vector<bool> enabled;
        std::vector<uint16_t> marks;
        OpenRow(1, [&](HWND dialog) {
            // The click comes before the second and third readings only, so the three readings
            // stand for the dialog at opening, after one click and after two. With a stored 0 the
            // box goes off, on, off.
            for (int click = 0; click < 3; ++click) {
                if (click > 0)
                    Click(dialog, 1004);
                enabled.push_back(IsWindowEnabled(GetDlgItem(dialog, 1005)));
                // The mark is read whether the box is enabled or not: disabling it must leave the
                // mark at 1, or a user who toggles the custom name twice would lose the half hour.
                marks.push_back(IsDlgButtonChecked(dialog, 1005));
            }
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(enabled, c.EnabledAfterClicks) << c.EnableCustom;
        EXPECT_EQ(marks, (std::vector<uint16_t>{1, 1, 1})) << c.EnableCustom;
        Window.reset();
    }
}

TEST_F(LocationCommandsTest, OkWithTheCustomNameOnAndEmptyBeepsWarnsAndStaysOpen)
{
    LayDownFiles(RowSettings());
    Start();
    // Only beeps made from here on count towards the two expected below.
    TestBeeper().Types.clear();
    std::vector<std::string> warning;
    int warnings = 0;
    bool openAfterWarning = false;
    bool openAfterBlanks = false;
    OpenRow(5, [&](HWND dialog) {
        Click(dialog, 1004); // custom name on, the field empty
        // Call this before each OK that should warn, as the action must be waiting when the
        // warning opens. The last OK closes the dialog without a warning, so it gets none.
        const auto dismissWarning = [&] {
            WithNextDialog([&](HWND shown) {
                ++warnings;
                // The second warning fills the same list again; without this it would hold ten
                // lines and not the five expected.
                warning.clear();
                for (int16_t id = 1001; id <= 1005; ++id)
                    warning.push_back(GetDlgItemText(shown, id));
                KeyPress(shown, Qt::Key_Return);
            });
        };
        dismissWarning();
        Click(dialog, IDOK);
        // The box in the dialog is checked by now, yet the setting is still 0: a refused OK stores
        // nothing.
        openAfterWarning = IsWindowVisible(dialog) && Settings.EnableCustom[5] == 0;
        // Blanks read back from the file as an empty name, so they count as empty too.
        TypeInto(dialog, 1003, "  ");
        dismissWarning();
        Click(dialog, IDOK);
        openAfterBlanks = IsWindowVisible(dialog) && Settings.EnableCustom[5] == 0;
        // The two blanks are still in the field, so this makes "  Home". The name now counts as
        // given, and it is stored with its leading blanks.
        TypeInto(dialog, 1003, "Home");
        Click(dialog, IDOK);
    });
    // One beep of type 0 for each warning, and none for the OK that succeeds.
    EXPECT_EQ(TestBeeper().Types, (std::vector<uint16_t>{0, 0}));
    EXPECT_EQ(warnings, 2);
    ASSERT_EQ(warning.size(), 5u);
    EXPECT_EQ(warning[0], "CUSTOM NAME WARNING:  Meridex");
    EXPECT_TRUE(openAfterWarning);
    EXPECT_TRUE(openAfterBlanks);
    EXPECT_EQ(Settings.EnableCustom[5], 1);
    EXPECT_EQ(Settings.Custom[5], "  Home");
}

TEST_F(LocationCommandsTest, TypingStopsAtTwentySixCharactersAndOkStoresTheName)
{
    LayDownFiles(RowSettings());
    Start();
    std::string typed;
    OpenRow(1, [&](HWND dialog) {
        TypeInto(dialog, 1003, std::string(30, 'i'));
        typed = GetDlgItemText(dialog, 1003);
        Click(dialog, IDOK);
    });
    // The last four of the 30 letters never enter the field, so the limit works while typing and
    // not first at OK. The custom name is off in this row, and OK stores the text all the same.
    EXPECT_EQ(typed, std::string(26, 'i'));
    EXPECT_EQ(Settings.Custom[1], std::string(26, 'i'));
    EXPECT_EQ(ReadSettings(IniPath()).Custom[1], std::string(26, 'i'));
}

// Values only a hand-edited file holds: a name longer than the field, a colour and a place
// outside their lists.
// The name opens whole (it was cut to the record's 26 bytes before, and saved cut on OK though
// nobody had touched it).
TEST_F(LocationCommandsTest, HandEditedValuesOpenWholeOrUnselectedAndOkKeepsWhatTheUserDidNotChoose)
{
    const std::string longName = "A name of thirty-nine characters, long.";
    // The substr(0, 38) further down means "all but the last character" only while the name has
    // 39.
    ASSERT_EQ(longName.size(), 39u);
    for (int16_t zone : {int16_t{181}, int16_t{-1}}) {
        SCOPED_TRACE(zone);
        SettingsRecord settings = RowSettings();
        settings.Custom[6] = longName;
        settings.EnableCustom[6] = 1;
        settings.Color[6] = 7;
        settings.Zone[6] = zone;
        LayDownFiles(settings);
        Start();

        // The three openings share one window and their order matters: Cancel, then OK with
        // nothing touched, then an edit. The edit comes last because it changes the stored name
        // that the first two expect whole.
        OpenRow(6, [](HWND dialog) { Click(dialog, IDCANCEL); });
        EXPECT_EQ(Settings.Custom[6], longName) << "Cancel keeps the long name";

        LocationView shown;
        OpenRow(6, [&](HWND dialog) {
            shown = ReadLocationDialog(dialog);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(shown.Name, longName);
        // Colour 7 matches none of the four boxes, so none is checked. The place likewise selects
        // no entry, which reads as CB_ERR.
        EXPECT_EQ(shown.Colors, (std::array<uint16_t, 4>{0, 0, 0, 0}));
        EXPECT_EQ(shown.Selected, CB_ERR);
        EXPECT_EQ(Settings.Custom[6], longName) << "OK keeps the name nobody edited whole";

        // Edited, the name is what the field holds: shortened by one character here.
        OpenRow(6, [&](HWND dialog) {
            // End puts the cursor behind the last character, so Backspace removes the full stop
            // and leaves 38 of 39 characters.
            KeyPress(GetDlgItem(dialog, 1003), Qt::Key_End);
            KeyPress(GetDlgItem(dialog, 1003), Qt::Key_Backspace);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(Settings.Custom[6], longName.substr(0, 38));
        // Two OKs have passed with no colour and no place selected, and neither stored value was
        // overwritten.
        EXPECT_EQ(Settings.Color[6], 7);
        EXPECT_EQ(Settings.Zone[6], zone);
        Window.reset();
    }
}

TEST_F(LocationCommandsTest, TheEmptyFirstEntryMakesAnEmptyRow)
{
    SettingsRecord settings = RowSettings();
    settings.Zone[2] = Tokyo;
    LayDownFiles(settings);
    TClockWindow& window = Start();
    // The row must show a time beforehand, or the empty texts checked below would prove nothing.
    ASSERT_FALSE(Probe(window).Texts().RowClock[2].View().empty());
    OpenRow(2, [](HWND dialog) {
        // The Home key goes to the first entry, the empty one, which is stored as place 0.
        PressInList(dialog, 1002, Qt::Key_Home);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(Settings.Zone[2], 0);
    EXPECT_EQ(Probe(window).RowName(2), "");
    EXPECT_EQ(Probe(window).Texts().RowClock[2], "");
    EXPECT_EQ(Probe(window).Texts().RowWeekday[2], "");
    EXPECT_EQ(ReadSettings(IniPath()).Zone[2], 0);
}

}

namespace {

TEST_F(LocationCommandsTest, CustomNamesAreCodePage1252AndAUtf8NameIsShownAsMeantAndNeverCut)
{
    struct Case {
        const char* Sentence;
        std::string Stored;         // Custom[1] in the file
        std::string Typed;          // typed at the end of the field, as UTF-8
        std::string Shown;          // the field's text before typing, as UTF-8
        std::string Saved;          // Custom[1] after OK
        std::size_t RefusedBeeps;   // characters refused with a beep
    };
    // In the fifth case the stored name is six letters of two bytes, 12 in all, which leaves 14 of
    // the 26. The typed Cyrillic letter is refused, 14 of the 16 "a" fit and two are refused:
    // three beeps. The last name has 12 * 2 + 1 + 2 = 27 bytes, so a cut at 26 would split its
    // last letter. Its literal is broken before the "a" because a hex escape would take that
    // letter as another digit.
    const Case cases[] = {
        {"code page 1252 bytes 0x80-0x9F show and type as their characters", "Caf\xE9 \x93X\x94", "\xE2\x82\xAC",
         "Café “X”", "Caf\xE9 \x93X\x94\x80", 0},
        {"a character the code page cannot hold is refused with a beep", "Home", "\xD0\x96!", "Home", "Home!", 1},
        {"a UTF-8 name the code page holds is saved in the file's code page", "Z\xC3\xBCrich", "", "Zürich",
         "Z\xFCrich", 0},
        {"a UTF-8 name it cannot hold keeps its characters and stays UTF-8", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
         "", "Москва", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", 0},
        {"its own characters are refused as any the code page cannot hold, and the 26 bytes of the field stop the typing",
         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "\xD0\xBE" + std::string(16, 'a'), "Москва",
         "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0" + std::string(14, 'a'), 3},
        {"a UTF-8 name longer than the field opens whole and is kept whole",
         "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96" "a\xD0\x96", "",
         "ЖЖЖЖЖЖЖЖЖЖЖЖaЖ", "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96" "a\xD0\x96", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sentence);
        SettingsRecord settings = RowSettings();
        settings.EnableCustom[1] = 1;
        settings.Custom[1] = CustomName(c.Stored);
        LayDownFiles(settings);
        Start();
        std::string shown;
        TestBeeper().Types.clear();
        OpenRow(1, [&](HWND dialog) {
            auto* field = static_cast<QLineEdit*>(WidgetOf(GetDlgItem(dialog, 1003)));
            shown = field->text().toStdString();
            field->setFocus();
            // Moves to the end without selecting anything, so the typed characters are added to
            // the name and do not replace it.
            field->end(false);
            // One key per character, as a keyboard layout gives them (also characters QTest cannot type).
            for (QChar character : QString::fromStdString(c.Typed)) {
                // The character travels in the event's text, so the key code can stay unknown.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
                QApplication::sendEvent(field, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
                QApplication::sendEvent(field, &release);
            }
            Click(dialog, IDOK);
        });
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(Settings.Custom[1].View(), c.Saved);
        // Builds a list of that many zeros, {0, 0, 0} for three refusals, so both the number of
        // beeps and their type are checked.
        EXPECT_EQ(TestBeeper().Types, std::vector<uint16_t>(c.RefusedBeeps, 0));
        // What the file holds now reads back as what was saved.
        EXPECT_EQ(ReadSettings(IniPath()).Custom[1].View(), c.Saved);
        Window.reset();
    }
}

}
