// The configuration dialog through the main window: what it shows, what OK applies at once
// (clock format, topmost, caption clock, the summer-time indicator) and what it writes; Cancel
// for both settings dialogs; and the exact time zones menu item.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QImage>

#include <array>
#include <string>

#include "tests/doubles/time_zone_guard.h"
#include "engine/zone_tables.h"
#include "exact/exact_display_texts.h"
#include "exact/internal/place_zone_table.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/core/help_file.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/menus.h"
#include "platform/ui/window/messaging.h"
#include "resources/menu_resource.h"
#include "resources/picture_names.h"

namespace {

// Starts from the defaults and pins the fields these tests depend on. Rows 1 to 6 get zones 80,
// 100, 120, 140, 160 and 180, and custom names are off. The summer-time, half-hour, topmost and
// caption-clock flags start at 0, so a test's first click on such a box turns it on. The local
// zone is entry 0 and the clock is the 12-hour one.
SettingsRecord RowSettings()
{
    SettingsRecord settings = DefaultSettings();
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = static_cast<int16_t>(60 + 20 * row); // six places, none empty
        settings.EnableCustom[row] = 0;
    }
    settings.LocalZone = 0;
    settings.LocalDST = 0;
    settings.LocalHalf = 0;
    settings.TimeFormat = 12;
    settings.TopMost = 0;
    settings.IconTime = 0;
    return settings;
}


// What the dialog showed at one moment, copied out because the controls can only be read while the
// dialog is open. The defaulted comparison lets a test check the boxes, the selection and the list
// length in a single expectation.
struct ConfigurationView {
    // Indexed by control id minus 1002: summer time, half hour, topmost, caption clock, 12-hour,
    // 24-hour.
    std::array<uint16_t, 6> Checks {}; // 1002 .. 1007
    LRESULT Selected = 0;
    LRESULT Entries = 0;
    bool operator==(const ConfigurationView&) const = default;
};

// Must run inside the action given to OpenConfiguration, while the dialog's handle is valid. With
// no entry selected, Selected holds CB_ERR rather than an index.
ConfigurationView ReadConfigurationDialog(HWND dialog)
{
    ConfigurationView view;
    for (int16_t id = 1002; id <= 1007; ++id)
        view.Checks[static_cast<std::size_t>(id - 1002)] = IsDlgButtonChecked(dialog, id);
    view.Selected = ListSelection(dialog, 1001);
    view.Entries = ListCount(dialog, 1001);
    return view;
}

class ConfigurationCommandsTest : public ClockWindowTest {
protected:
    // The action is registered before the command is sent, because SendMessage returns only after
    // the command has been handled, dialog included. The action therefore has to close the dialog
    // itself, with OK or Cancel. Once this returns, the caller can check the results directly, and
    // locals captured by reference are already filled in.
    void OpenConfiguration(std::function<void(HWND)> act)
    {
        WithNextDialog(std::move(act));
        SendMessage(Handle(), WM_COMMAND, CM_CONFIGURATION, 0);
    }
};

TEST_F(ConfigurationCommandsTest, OpensWithTheSettingsAndOkUntouchedStoresThemBack)
{
    // One stored clock format, the six boxes the dialog should then show, and the format OK should
    // leave behind. With summer time, half hour and caption clock on and topmost off, format 12
    // gives 1, 1, 0, 1 and then 1, 0 for the pair 1006 and 1007; format 24 turns that pair into 0,
    // 1.
    struct Case {
        int16_t TimeFormat;
        std::array<uint16_t, 6> Shown;
        int16_t Stored;
    };
    const Case cases[] = {
        {12, {1, 1, 0, 1, 1, 0}, 12},
        {24, {1, 1, 0, 1, 0, 1}, 24},
        {7, {1, 1, 0, 1, 1, 0}, 12}, // a hand-edited format shows and stores the 12-hour clock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TimeFormat);
        SettingsRecord settings = RowSettings();
        // Values that differ from RowSettings, so a dialog that opened with blank controls would
        // fail the comparison.
        settings.LocalZone = 5;
        settings.LocalDST = 1;
        settings.LocalHalf = 1;
        settings.IconTime = 1;
        settings.TimeFormat = c.TimeFormat;
        LayDownFiles(settings);
        Start();
        ConfigurationView shown;
        OpenConfiguration([&](HWND dialog) {
            shown = ReadConfigurationDialog(dialog);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(shown, (ConfigurationView{c.Shown, 5, ZoneCount}));
        // The record laid down becomes the expected one: only the clock format may differ after
        // OK, as when 7 turns into 12. Memory and file are both held against it.
        settings.TimeFormat = c.Stored;
        EXPECT_EQ(Settings, settings);
        EXPECT_EQ(ReadSettings(IniPath()), settings);
        // The window goes before the next pass lays down its files, so that the next Start reads
        // the new settings.
        Window.reset();
    }
}

TEST_F(ConfigurationCommandsTest, AZoneOutsideTheListSelectsNothingAndOkKeepsIt)
{
    // The list's entries run from 0 to 23, so these are one below it, one past its end, and far
    // outside.
    for (int16_t zone : {int16_t{-1}, int16_t{24}, int16_t{99}}) {
        SettingsRecord settings = RowSettings();
        settings.LocalZone = zone;
        LayDownFiles(settings);
        Start();
        // Starts as a valid index, so the CB_ERR expected below can only come from the dialog
        // having been read.
        LRESULT shown = 0;
        OpenConfiguration([&](HWND dialog) {
            shown = ListSelection(dialog, 1001);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(shown, CB_ERR) << zone;
        EXPECT_EQ(Settings.LocalZone, zone);
        // Choosing an entry then counts.
        OpenConfiguration([](HWND dialog) {
            // End moves to the last entry, 23, which differs from the three zones tried and so
            // proves that a real choice replaces the kept value.
            PressInList(dialog, 1001, Qt::Key_End);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(Settings.LocalZone, 23) << zone;
        Window.reset();
    }
}

TEST_F(ConfigurationCommandsTest, TheTwentyFourHourClockChangesEveryTimeTextAtOnce)
{
    LayDownFiles(RowSettings());
    TClockWindow& window = Start();
    // Forgets the painting done by Start, so the areas compared below come from the command alone.
    ResetPaintRecord();
    OpenConfiguration([](HWND dialog) {
        Click(dialog, 1007);
        Click(dialog, IDOK);
    });
    // Within the same minute: the refresh is forced.
    EXPECT_EQ(Probe(window).Texts().LocalLine, "Local: 00:05 hrs");
    // The comparison is of whole vectors, so order counts too: the time boxes of rows 1 to 6, then
    // the bottom line, with no name box and nothing repeated.
    std::vector<RECT> expected;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        EXPECT_TRUE(Probe(window).Texts().RowClock[row].View().ends_with(" hrs")) << row << ": " << Probe(window).Texts().RowClock[row].View();
        expected.push_back(Probe(window).Geometry().TimeRect[row]);
    }
    expected.push_back(Probe(window).Geometry().LocalRect);
    EXPECT_EQ(InvalidatedAreas(window.HWindow), expected);
    EXPECT_EQ(ReadSettings(IniPath()).TimeFormat, 24);
}

TEST_F(ConfigurationCommandsTest, TopmostOnAndOffTakeEffectAtOnce)
{
    LayDownFiles(RowSettings());
    Start();
    // Both passes make the same click, which toggles the box. The second pass turns topmost off
    // only because the first one stored it as on and the dialog reopened with that state.
    for (bool topmost : {true, false}) {
        OpenConfiguration([](HWND dialog) {
            Click(dialog, 1004);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(IsTopmost(Handle()), topmost);
        EXPECT_EQ(Settings.TopMost, topmost ? 1 : 0);
    }
}

TEST_F(ConfigurationCommandsTest, TheCaptionClockSettingTakesEffectAtOnceWhileMinimised)
{
    LayDownFiles(RowSettings());
    Start();
    ShowWindow(Handle(), SW_MINIMIZE);
    // Lets the minimising finish before the state and the caption are checked.
    RunUntilIdle();
    ASSERT_TRUE(IsIconic(Handle()));
    ASSERT_EQ(GetWindowText(Handle()), "Meridex");
    // The first click turns the caption clock on and the title becomes the time; the second turns
    // it off and the program's name returns. The window stays minimised throughout.
    for (const char* caption : {"12:05 a.m.", "Meridex"}) {
        OpenConfiguration([](HWND dialog) {
            Click(dialog, 1005);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(GetWindowText(Handle()), caption);
    }
}

TEST_F(ConfigurationCommandsTest, TheSummerTimeFlagRedrawsTheIndicatorAtOnce)
{
    // The computer keeps GMT+1: GMT without summer time is an hour off it, GMT with it right.
    TimeZoneGuard gmtPlusOne("<+01>-1");
    LayDownFiles(RowSettings());
    TClockWindow& window = Start();
    // Fixes the starting picture, so that the one found after OK is known to be a change. In a
    // POSIX zone string the sign is reversed: -1 means one hour ahead of GMT.
    ASSERT_TRUE(PictureAt(window.HWindow, "BMP_DSTCHECK", 10, Probe(window).Geometry().LineTop[7]));
    OpenConfiguration([](HWND dialog) {
        Click(dialog, 1002);
        Click(dialog, IDOK);
    });
    // Before any paint: the indicator is drawn by the command itself.
    EXPECT_TRUE(PictureAt(window.HWindow, "BMP_DSTON", 10, Probe(window).Geometry().LineTop[7]));
    EXPECT_EQ(Probe(window).ShownIndicator(), IndicatorFace::SummerTimeOn);
}

TEST_F(ConfigurationCommandsTest, HelpAsksForContext101AndTheDialogStaysOpen)
{
    LayDownFiles(RowSettings());
    Start();
    // The dialog's handle is kept to check that help was asked for on behalf of the dialog, not
    // the main window. Comparing the whole list of calls also shows that help was asked for
    // exactly once.
    HWND helped = NoWindow;
    bool openAfterHelp = false;
    OpenConfiguration([&](HWND dialog) {
        helped = dialog;
        Click(dialog, 2000);
        openAfterHelp = IsWindowVisible(dialog);
        Click(dialog, 1007);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(Help.Calls, (std::vector<RecordingHelpEngine::Call>{{helped, std::string(HelpFileName), HelpCommand::Context, 101}}));
    EXPECT_TRUE(openAfterHelp);
    EXPECT_EQ(Settings.TimeFormat, 24) << "OK still works after HELP";
}

TEST_F(ConfigurationCommandsTest, CancelInEitherDialogLeavesTheSettingsTheFileAndTheWindowAlone)
{
    struct Case {
        const char* Dialog;
        std::function<void(TClockWindow&)> Open;
        std::function<void(HWND)> Change; // everything the dialog offers
    };
    const Case cases[] = {
        {"configuration", [](TClockWindow& window) { SendMessage(window.HWindow, WM_COMMAND, CM_CONFIGURATION, 0); },
         [](HWND dialog) {
             // 1006 is left out because the 12-hour setting already has it checked; clicking 1007
             // is what changes the format.
             for (int16_t id : {1002, 1003, 1004, 1005, 1007})
                 Click(dialog, id);
             PressInList(dialog, 1001, Qt::Key_End);
         }},
        {"location", [](TClockWindow& window) { window.SelectLocation(2); },
         [](HWND dialog) {
             for (int16_t id : {1004, 1005, 1009})
                 Click(dialog, id);
             TypeInto(dialog, 1003, "x");
             PressInList(dialog, 1002, Qt::Key_End);
         }},
    };
    for (const Case& c : cases) {
        LayDownFiles(RowSettings());
        TClockWindow& window = Start();
        const SettingsRecord before = Settings;
        // The file is compared as text, so even a rewrite that stores equal values in another form
        // would be noticed.
        const std::string fileBefore = FileText(IniPath());
        ResetPaintRecord();
        // The changes are made first and then Escape goes to whichever control has the focus, so
        // the cancelling key has to work from inside the dialog's controls and not just from its
        // Cancel button.
        WithNextDialog([&c](HWND dialog) {
            c.Change(dialog);
            KeyPress(GetFocus(), Qt::Key_Escape);
        });
        c.Open(window);
        EXPECT_EQ(Settings, before) << c.Dialog;
        EXPECT_EQ(FileText(IniPath()), fileBefore) << c.Dialog;
        EXPECT_TRUE(InvalidatedAreas(window.HWindow).empty()) << c.Dialog;
        EXPECT_FALSE(IsTopmost(window.HWindow)) << c.Dialog;
        Window.reset();
    }
}

// The locked controls show the computer's zone (Berlin: GMT+1, in summer with summer time);
// the stored zone and flags stay for when the mode is switched off.
TEST_F(ConfigurationCommandsTest, InExactModeTheLocalZoneAndItsFlagsAreLockedAndKept)
{
    TimeZoneGuard berlin("Europe/Berlin");
    SettingsRecord settings = RowSettings();
    settings.ExactZones = 1;
    settings.LocalZone = 5;
    settings.LocalDST = 0;
    settings.LocalHalf = 1;
    LayDownFiles(settings);
    // Asserted because the rest of the test means nothing unless the file has the exact mode on
    // when Start reads it.
    ASSERT_TRUE(WriteExactZonesSetting(1, IniPath()));
    // A Wednesday noon in July, when Berlin keeps summer time. It has to be set before Start; the
    // fixture's January reading would leave the summer-time box clear.
    Clock.Set({2026, 7, 15, 3, 12, 0, 0});
    Start();
    std::vector<bool> enabled;
    ConfigurationView shown;
    OpenConfiguration([&](HWND dialog) {
        for (int16_t id = 1001; id <= 1007; ++id)
            enabled.push_back(IsWindowEnabled(GetDlgItem(dialog, id)));
        shown = ReadConfigurationDialog(dialog);
        Click(dialog, 1002); // a disabled box does not take the click
        Click(dialog, 1007);
        Click(dialog, IDOK);
    });
    // In id order from 1001: the zone list, summer time and half hour are locked, while topmost,
    // the caption clock and the two clock formats stay usable.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true, true, true, true}));
    EXPECT_EQ(shown.Selected, 23) << "GMT+01 (Western/Central Europe)";
    EXPECT_EQ(shown.Checks[0], 1) << "summer time";
    EXPECT_EQ(shown.Checks[1], 0) << "no half hour";
    // The dialog showed zone 23 with summer time and no half hour, yet OK must not copy those into
    // the settings: 5, 0 and 1 survive, while the clock format, which is not locked, does change.
    EXPECT_EQ(Settings.LocalZone, 5);
    EXPECT_EQ(Settings.LocalDST, 0);
    EXPECT_EQ(Settings.LocalHalf, 1);
    EXPECT_EQ(Settings.TimeFormat, 24);
    EXPECT_EQ(ReadSettings(IniPath()), Settings);

    // With the mode off the stored zone is offered again.
    SendMessage(Handle(), WM_COMMAND, CM_EXACT_ZONES, 0);
    OpenConfiguration([&](HWND dialog) {
        shown = ReadConfigurationDialog(dialog);
        // Replaces the seven earlier entries with one, the state of the zone list.
        enabled = {IsWindowEnabled(GetDlgItem(dialog, 1001))};
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(shown.Selected, 5);
    EXPECT_EQ(shown.Checks[0], 0);
    EXPECT_EQ(shown.Checks[1], 1);
    EXPECT_EQ(enabled, std::vector<bool> {true});
}

// A southern zone on summer time in January, eleven hours ahead of GMT; the built-in mode
// believes the settings' GMT without summer time.
TEST_F(ConfigurationCommandsTest, ExactTimeZonesSwitchEveryRowAtOnceAndTheFileKeepsTheKey)
{
    TimeZoneGuard zone("AEST-10AEDT,M10.1.0,M4.1.0/3");
    LayDownFiles(RowSettings());
    TClockWindow& window = Start();
    // A copy, kept to show that switching the mode off again restores exactly these texts.
    const DisplayTexts builtIn = Probe(window).Texts();
    // GMT while the computer keeps Sydney's summer time: every built-in row is 11 hours off.
    ASSERT_TRUE(PictureAt(window.HWindow, "BMP_DSTCHECK", 10, Probe(window).Geometry().LineTop[7]));

    // Cleared after the start, so the count of seven below covers only what the switch
    // invalidated.
    ResetPaintRecord();
    SendMessage(window.HWindow, WM_COMMAND, CM_EXACT_ZONES, 0);
    DisplayTexts exact;
    // The expected texts come from the exact calculation itself, run on the same clock reading and
    // settings. This checks that the window uses that calculation, not that its times are right;
    // the loop below adds that the rows really moved.
    ComputeExactDisplayTexts(Clock.Read().Moment, Settings, exact);
    EXPECT_EQ(Probe(window).Texts(), exact);
    for (int row = 1; row <= DisplayFieldCount; ++row)
        EXPECT_NE(Probe(window).Texts().RowClock[row], builtIn.RowClock[row]) << row;
    EXPECT_EQ(InvalidatedAreas(window.HWindow).size(), 7u) << "six time boxes and the bottom line";
    EXPECT_TRUE(PictureAt(window.HWindow, "BMP_DSTON", 10, Probe(window).Geometry().LineTop[7]));
    EXPECT_EQ(GetMenuState(GetMenu(window.HWindow), CM_EXACT_ZONES, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(ReadSettings(IniPath()).ExactZones, 1);

    // The timer's refresh stays exact.
    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    ComputeExactDisplayTexts(Clock.Read().Moment, Settings, exact);
    EXPECT_EQ(Probe(window).Texts(), exact);
    // Puts the clock back to the reading builtIn was taken at; otherwise the comparison after
    // switching off could differ by the advance alone.
    Clock.Advance(-1);

    // The same command switches the mode off, since it is a toggle.
    SendMessage(window.HWindow, WM_COMMAND, CM_EXACT_ZONES, 0);
    EXPECT_EQ(Probe(window).Texts(), builtIn);
    EXPECT_TRUE(PictureAt(window.HWindow, "BMP_DSTCHECK", 10, Probe(window).Geometry().LineTop[7]));
    EXPECT_EQ(GetMenuState(GetMenu(window.HWindow), CM_EXACT_ZONES, MF_BYCOMMAND), MF_UNCHECKED);
    EXPECT_EQ(ReadSettings(IniPath()).ExactZones, 0);
    // Switching off writes the key with 0 instead of removing it. Reading the settings alone would
    // not show the difference if a missing key also read as 0.
    EXPECT_NE(FileText(IniPath()).find("ExactZones=0"), std::string::npos);
    EXPECT_EQ(ReadSettings(IniPath()), Settings);
}

// The time-zone database is read when the exact mode first needs it, and then only the zones
// of the places the rows show: a start and its refreshes in the built-in mode read none.
TEST_F(ConfigurationCommandsTest, TheZoneDatabaseIsReadOnlyWhenTheExactModeNeedsIt)
{
    LayDownFiles(RowSettings());
    // The counter is reached without going through the window, so it may already be above zero
    // here. The built-in part is therefore checked for no change, not for zero.
    const int before = SystemPlaceZones().ZonesLookedUp();
    TClockWindow& window = Start();
    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    // Opening the configuration dialog must not read the database in the built-in mode either.
    OpenConfiguration([](HWND dialog) { Click(dialog, IDCANCEL); });
    EXPECT_EQ(SystemPlaceZones().ZonesLookedUp(), before);

    SendMessage(window.HWindow, WM_COMMAND, CM_EXACT_ZONES, 0);
    EXPECT_GT(SystemPlaceZones().ZonesLookedUp(), 0);
    // At most one new lookup for each of the six rows, which rules out loading the whole database.
    // The lower bound above is 0 and not the earlier count, so it still holds if these zones had
    // been looked up before.
    EXPECT_LE(SystemPlaceZones().ZonesLookedUp(), before + DisplayFieldCount);
    SendMessage(window.HWindow, WM_COMMAND, CM_EXACT_ZONES, 0);
}

}
