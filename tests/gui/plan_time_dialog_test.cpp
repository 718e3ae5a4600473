// Options, Plan a Time on the main window, driven by keyboard: each planned moment's rows are
// compared with what the built meridex-texts prints with --at for the same moment, so the
// planner and the window's texts cannot drift apart. Closing changes nothing; COPY puts the
// summary on the clipboard's double; F1 opens the planner's help topic.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QAccessible>
#include <QTest>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/dialog_look.h"
#include "exact/time_plan.h"
#include "tests/doubles/recording_beeper.h"
#include "tests/doubles/recording_clipboard.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/harness/screen_reader_listening.h"
#include "platform/ui/window/menus.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "resources/dialog_templates_plan_time.h"
#include "resources/menu_resource.h"

namespace {

// New York's rules since 2007, as a POSIX rule: no zone file needed for the local zone.
constexpr const char* NewYorkRule = "EST5EDT,M3.2.0,M11.1.0";
// New York's standard time alone: the same local readings as the second of a repeated hour.
constexpr const char* NewYorkStandardRule = "EST5";

using ToolTexts = std::map<std::string, std::vector<std::string>>;

// The nine lines of meridex-texts by their first field, run under the TZ rule `zone`.
ToolTexts TextsAt(const std::string& settingsFile, const std::string& at, const char* zone)
{
    // The tool is found through the environment. Without the variable the test fails here and gets
    // an empty map, on which a later at() for a row throws.
    const char* buildDirectory = std::getenv("MERIDEX_BUILD_DIR");
    if (!buildDirectory) {
        ADD_FAILURE() << "MERIDEX_BUILD_DIR is not set; run this test through ctest";
        return {};
    }
    // The TZ assignment stands before the command, so the shell sets it for the tool alone and the
    // test's own zone is untouched. The single quotes keep blanks in the paths from splitting the
    // arguments.
    const std::string command = std::string("TZ='") + zone + "' '" + buildDirectory + "/meridex-texts' --settings '"
        + settingsFile + "' --at " + at;
    ToolTexts texts;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) {
        ADD_FAILURE() << "cannot run " << command;
        return texts;
    }
    std::string line;
    // A line is stored when its newline arrives; until then its characters gather in `line`, which
    // is cleared for the next one.
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Empty fields are kept, because two tabs in a row yield an empty substring. "Row4", tab,
        // tab, "x" gives "Row4", "" and "x", so the positions of the later fields hold.
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        // The text after the last tab is a field too. It is added even for a line without tabs, so
        // fields[0] below exists.
        fields.push_back(line.substr(start));
        // The first field becomes the key and is dropped from the value, so index 0 of a stored
        // row is the tool's second field.
        texts[fields[0]] = {fields.begin() + 1, fields.end()};
        line.clear();
    }
    // pclose waits for the tool and gives its exit status; anything but 0 fails the test, with the
    // command in the message.
    EXPECT_EQ(pclose(output), 0) << command;
    return texts;
}

// For a text of blanks alone the search gives npos, on which substr would throw; the minimum turns
// it into the length, and the result is empty. "  7:00 a.m." becomes "7:00 a.m.".
std::string Trimmed(const std::string& text) { return text.substr(std::min(text.find_first_not_of(' '), text.size())); }

// Rows: New York, Tokyo, London, empty, "Office" on GMT+5 with the half hour, Auckland.
SettingsRecord PlannedSettings(int16_t timeFormat, int16_t exactZones)
{
    SettingsRecord settings = DefaultSettings();
    settings.LocalZone = 0;
    settings.LocalDST = 0;
    settings.LocalHalf = 0;
    settings.TimeFormat = timeFormat;
    const int16_t zones[] = {100, 139, 74, 0, 161, 8};
    // Rows count from 1 and the array from 0, hence row - 1. Zone 0 in the fourth place is what
    // leaves row 4 empty.
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = zones[row - 1];
        settings.EnableCustom[row] = 0;
        settings.EnableCustomHalf[row] = 0;
    }
    // Row 5 alone gets a custom name and the custom half hour, so a time there ends in :30 when
    // the others show a whole hour: 12:00 in London is 5:30 p.m. at "Office".
    settings.EnableCustom[5] = settings.EnableCustomHalf[5] = 1;
    settings.Custom[5] = "Office";
    settings.ExactZones = exactZones;
    return settings;
}

// What the dialog shows, read while it runs.
struct ShownPlan {
    std::string Reference;
    std::string Moment;
    std::string Occurrence;
    DisplayFieldArray<std::string> Names;
    DisplayFieldArray<std::string> Lines;
};

// The texts are copied out of the controls, so the result outlives the dialog. The call itself
// must come before the key that closes it.
ShownPlan ReadPlan(HWND dialog)
{
    ShownPlan shown;
    shown.Reference = GetWindowText(GetDlgItem(dialog, PlanReferenceId));
    shown.Moment = GetDlgItemText(dialog, PlanMomentId);
    shown.Occurrence = GetDlgItemText(dialog, PlanOccurrenceId);
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        // The controls of a row are found by adding its number, from 1, to a base id; the name and
        // the time line have separate bases.
        shown.Names[row] = GetDlgItemText(dialog, static_cast<int16_t>(PlanRowNameIdBase + row));
        shown.Lines[row] = GetDlgItemText(dialog, static_cast<int16_t>(PlanRowTimeIdBase + row));
    }
    return shown;
}

class PlanTimeTest : public ClockWindowTest {
protected:
    // The clock and the files must be in place before Start, which opens the window on them. The
    // exact-zones setting is written by a call of its own, after the files are laid down. A failed
    // ASSERT here leaves this method only, not the test that called it.
    void StartWith(const SettingsRecord& settings, const LocalDateTime& now)
    {
        Clock.Set(now);
        LayDownFiles(settings);
        ASSERT_TRUE(WriteExactZonesSetting(settings.ExactZones, IniPath()));
        Start();
    }

    // The recorder is declared before the guard that holds its address, so it is built first and
    // destroyed last.
    RecordingClipboard Clipboard;
    ScopedServices ClipboardGuard {{.Clipboard = &Clipboard}};
};

// The key goes to whatever has the focus at the time of the call, so a sequence of presses follows
// the focus as Tab moves it. Waiting for idle lets each key take effect before the next is sent or
// a text is read.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    KeyPress(GetFocus(), key, modifiers);
    RunUntilIdle();
}

// Alt and a mnemonic letter, as a user types it in the active dialog.
void PressMnemonic(HWND dialog, Qt::Key letter)
{
    // The key sequence is sent to the dialog's frame widget, not to the focused control, so it
    // works wherever the focus is.
    QTest::keySequence(FindWindowRecord(dialog)->Frame.data(), QKeySequence(Qt::ALT | letter));
    RunFor(150);
}

// Tab from "Time at" reaches the day arrows first, where Up steps by a day: two more Tabs
// reach the hour arrow, then `hours` steps of Up.
std::vector<int> HourStepsFromTheDayArrow(int hours)
{
    // For 14 hours the result is 16 keys: two Tabs, then fourteen Ups.
    std::vector<int> keys {Qt::Key_Tab, Qt::Key_Tab};
    keys.insert(keys.end(), static_cast<std::size_t>(hours), Qt::Key_Up);
    return keys;
}

// Two independent paths meet here: the planner is moved by keys, and the tool is told the
// resulting moment directly. Each case runs with a window, a settings file and a zone rule of its
// own, and the rows of both are compared.
TEST_F(PlanTimeTest, EveryRowAgreesWithTheTextsToolAtThePlannedMoment)
{
    struct Case {
        const char* What;
        int16_t TimeFormat;
        int16_t Exact;
        // The planner opens on the next whole hour, or on the present one if the clock stands
        // exactly on it: 10:20 opens at 11:00, while 12:00 on February 28 opens at 12:00.
        LocalDateTime Now;
        int ReferenceEntry;    // entry of "Time at": 0 the local time, 1.. the shown rows in order
        std::vector<int> Keys; // pressed where the focus is, after the choice of "Time at"
        const char* At;        // the local reading of the planned moment
        // The local reading may be ambiguous. 1:00 a.m. on November 1, 2026 occurs twice in New
        // York, and under EST5 the same reading names the second one.
        const char* ToolZone;  // the TZ rule under which --at names that moment
        const char* Moment;    // the line of the planned moment
        const char* Occurrence;
    };
    // Two traces. From Thursday 10:20 the planner opens at 11:00; three PageUps give Sunday 11:00
    // and two Ups 1:00 p.m. At London, 14:00 is 9:00 a.m. in New York on March 7 but 10:00 a.m. on
    // March 8, so a day step that keeps London's time moves the local reading by an hour.
    const Case cases[] = {
        {"New York's change week, built-in rules: Thursday to the Sunday of the change", 12, 0,
         {2026, 3, 5, 4, 10, 20, 0}, 0, {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Up},
         "2026-03-08T13:00", NewYorkRule, "Sunday, March 8, 2026, 1:00 p.m.", ""},
        {"New York's change week, exact zones: a day step onto the skipped hour", 12, 1,
         {2026, 3, 7, 6, 1, 40, 0}, 0, {Qt::Key_PageUp},
         "2026-03-08T03:00", NewYorkRule, "Sunday, March 8, 2026, 3:00 a.m.",
         "Local 2:00 a.m. is skipped that night: 3:00 a.m. is shown."},
        {"exact zones: hours pass the skipped hour by", 12, 1,
         {2026, 3, 8, 0, 0, 30, 0}, 0, {Qt::Key_Up},
         "2026-03-08T03:00", NewYorkRule, "Sunday, March 8, 2026, 3:00 a.m.", ""},
        {"exact zones: a day step onto the repeated hour gives its first", 12, 1,
         {2026, 10, 31, 6, 0, 30, 0}, 0, {Qt::Key_PageUp},
         "2026-11-01T01:00", NewYorkRule, "Sunday, November 1, 2026, 1:00 a.m.",
         "Local 1:00 a.m. occurs twice that night: this is the first."},
        {"exact zones: an hour later is the repeated hour's second", 12, 1,
         {2026, 10, 31, 6, 0, 30, 0}, 0, {Qt::Key_PageUp, Qt::Key_Up},
         "2026-11-01T01:00", NewYorkStandardRule, "Sunday, November 1, 2026, 1:00 a.m.",
         "Local 1:00 a.m. occurs twice that night: this is the second."},
        {"at Tokyo: across midnight there, the local day behind", 12, 0,
         {1993, 1, 1, 5, 0, 5, 0}, 2, HourStepsFromTheDayArrow(14),
         "1993-01-01T15:00", "UTC0", "Saturday, January 2, 1993, 12:00 a.m.", ""},
        {"at London, exact zones: a day step across the local change keeps London's time of day", 24, 1,
         {2026, 3, 7, 6, 9, 0, 0}, 3, {Qt::Key_PageUp},
         "2026-03-08T10:00", NewYorkRule, "Sunday, March 8, 2026, 14:00 hrs", ""},
        {"24-hour clock across the year end", 24, 0,
         {2026, 12, 31, 4, 22, 30, 0}, 0, {Qt::Key_Up},
         "2027-01-01T00:00", "UTC0", "Friday, January 1, 2027, 00:00 hrs", ""},
        {"February 29 of a leap year, and back across it", 24, 1,
         {2028, 2, 28, 1, 12, 0, 0}, 0, {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown},
         "2028-02-29T12:00", NewYorkRule, "Tuesday, February 29, 2028, 12:00 hrs", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The guard must come before the window starts and last until the case ends. Cases with
        // built-in rules run under UTC0, so their local reading is UTC.
        const TimeZoneGuard zone(c.Exact ? NewYorkRule : "UTC0");
        StartWith(PlannedSettings(c.TimeFormat, c.Exact), c.Now);
        ShownPlan shown;
        RunPlanner([&](HWND dialog) {
            // Entry 0 is the local time, on which the planner opens, so nothing needs choosing and
            // the focus stays on the hour arrow.
            if (c.ReferenceEntry > 0) {
                PressMnemonic(dialog, Qt::Key_A);
                EXPECT_EQ(GetWindowId(GetFocus()), PlanReferenceId) << "Alt+A reaches Time at";
                for (int entry = 0; entry < c.ReferenceEntry; ++entry)
                    Press(Qt::Key_Down);
                // Tab leaves the list for the day arrows. Without it the keys of the case would go
                // to the list of places.
                Press(Qt::Key_Tab);
            }
            for (int key : c.Keys)
                Press(key);
            // Read before Escape, because the controls are gone once the dialog closes.
            shown = ReadPlan(dialog);
            Press(Qt::Key_Escape);
        });
        // The tool reads the same settings file as the window, so both show the same rows, names
        // and time format.
        const ToolTexts tool = TextsAt(IniPath(), c.At, c.ToolZone);
        EXPECT_EQ(shown.Moment, c.Moment);
        EXPECT_EQ(shown.Occurrence, c.Occurrence);
        for (int row = 1; row <= DisplayFieldCount; ++row) {
            // The stored fields are used as the day, the time and the name, in that order. at()
            // throws if the tool printed no such row.
            const std::vector<std::string>& fields = tool.at("Row" + std::to_string(row));
            // An empty time marks a row without a zone; the planner must then show neither a name
            // nor a line.
            if (fields[1].empty()) {
                EXPECT_EQ(shown.Lines[row], "") << "row " << row << " is empty";
                EXPECT_EQ(shown.Names[row], "") << "row " << row << " is empty";
                continue;
            }
            EXPECT_EQ(shown.Names[row], fields[2]) << "row " << row;
            const std::string expectedStart = fields[0] + ", ";
            const std::string expectedTime = ", " + Trimmed(fields[1]) + ", ";
            // rfind with position 0 can match at the start alone, so this is a test for a prefix.
            EXPECT_EQ(shown.Lines[row].rfind(expectedStart, 0), 0u) << "row " << row << ": " << shown.Lines[row];
            // The separators on both sides belong to the search: ", 1:00 a.m., " is not found in a
            // line with "11:00 a.m.", as the bare time would be.
            EXPECT_NE(shown.Lines[row].find(expectedTime), std::string::npos) << "row " << row << ": " << shown.Lines[row]
                                                                            << " against " << fields[1];
        }
        // The fixture lives through all the cases, so the window is closed here and its pending
        // events are run before the next case starts another.
        Window.reset();
        RunUntilIdle();
    }
}

// Both ways of closing are tried after the moment has been moved and the clock has run on. The
// settings file, the settings in memory and the main window must then be as they were.
TEST_F(PlanTimeTest, ClosingChangesNoSettingAndTheMomentStaysWhileTheClockRuns)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(PlannedSettings(12, 0), {1993, 1, 1, 5, 0, 5, 0});
    const std::string fileBefore = FileText(IniPath());
    const SettingsRecord settingsBefore = Settings;
    const struct {
        const char* What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
    } ways[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+L, CLOSE", Qt::Key_L, Qt::AltModifier}};
    for (const auto& way : ways) {
        std::string opened;
        std::string afterTicks;
        RunPlanner([&](HWND dialog) {
            opened = GetDlgItemText(dialog, PlanMomentId);
            // Moving the moment first makes the test stricter: a planner that went back to its
            // opening moment on a tick would be caught as well.
            Press(Qt::Key_Up);
            const std::string moved = GetDlgItemText(dialog, PlanMomentId);
            Clock.Advance(90);
            // The timer message is sent by hand so that the window handles a tick at the advanced
            // clock at once, while the planner is open.
            SendMessage(Handle(), WM_TIMER, ClockTimerId, 0);
            RunFor(200);
            afterTicks = GetDlgItemText(dialog, PlanMomentId) == moved ? "kept" : "moved";
            if (way.Modifiers == Qt::AltModifier)
                PressMnemonic(dialog, Qt::Key_L);
            else
                Press(way.Key);
        });
        EXPECT_EQ(opened, "Friday, January 1, 1993, 1:00 a.m.") << way.What << ": the next whole hour";
        EXPECT_EQ(afterTicks, "kept") << way.What;
        // One top-level window left means that the planner is gone and the main window remains.
        EXPECT_TRUE(TopLevelWindows().size() == 1u) << way.What << ": the planner is still open";
        EXPECT_EQ(FileText(IniPath()), fileBefore) << way.What;
        EXPECT_EQ(Settings, settingsBefore) << way.What;
        EXPECT_TRUE(IsWindowEnabled(Handle())) << way.What;
        // The clock goes back to 12:05 a.m. so that the next way of closing opens at 1:00 a.m.
        // too. The tick makes the window show that time before its line is read.
        Clock.Set({1993, 1, 1, 5, 0, 5, 0});
        SendMessage(Handle(), WM_TIMER, ClockTimerId, 0);
        EXPECT_EQ(Probe(*Window).Texts().LocalLine.View(), "Local: 12:05 a.m.") << way.What << ": the window shows the present";
    }
}

TEST_F(PlanTimeTest, CopyPutsTheLocalTimeAndEveryShownRowOnTheClipboard)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(PlannedSettings(12, 0), {1993, 1, 1, 5, 0, 5, 0});
    ShownPlan shown;
    RunPlanner([&](HWND dialog) {
        // The planner opens at 1:00 a.m., so eleven steps reach noon. At that moment New York is
        // at 7:00 a.m. and Auckland is already in Saturday.
        for (int hour = 0; hour < 11; ++hour)
            Press(Qt::Key_Up);
        shown = ReadPlan(dialog);
        PressMnemonic(dialog, Qt::Key_C);
        Press(Qt::Key_Return); // Enter presses COPY too: it is the default button
        Press(Qt::Key_Escape);
    });
    // The copied lines carry the full weekday and month but no day or night, unlike the rows in
    // the dialog. The empty fourth row gives no line at all.
    const std::string expected = "Local: Friday, January 1, 1993, 12:00 p.m.\n"
                                 "New York, United States: Friday, January 1, 7:00 a.m.\n"
                                 "Tokyo, Japan: Friday, January 1, 9:00 p.m.\n"
                                 "London, United Kingdom: Friday, January 1, 12:00 p.m.\n"
                                 "Office: Friday, January 1, 5:30 p.m.\n"
                                 "Auckland, New Zealand: Saturday, January 2, 1:00 a.m.\n";
    // The same text is expected twice, once for the mnemonic and once for Enter, and this also
    // shows that copying leaves the moment alone.
    EXPECT_EQ(Clipboard.Texts, (std::vector<std::string> {expected, expected}));
    // Day from sunrise to sunset at a city: New York's 7:00 a.m. is before its 7:20 sunrise that
    // day; London's noon and Auckland's 1:00 a.m. fall either side of theirs. A plain zone under
    // a custom name (row 5, GMT+5 and its half hour) has no position: day from 6:00 to 17:59.
    const std::string lines[] = {"Fri, Jan 1, 7:00 a.m., night",
                                 "Fri, Jan 1, 9:00 p.m., night",
                                 "Fri, Jan 1, 12:00 p.m., day",
                                 "",
                                 "Fri, Jan 1, 5:30 p.m., day",
                                 "Sat, Jan 2, 1:00 a.m., night"};
    for (int row = 1; row <= DisplayFieldCount; ++row)
        EXPECT_EQ(shown.Lines[row], lines[row - 1]) << "row " << row;
}

// "Go to" takes a date and a time typed at the Time-at place; what it cannot read is refused
// with its line and a beep, and the moment stays. The minute arrows and Up on them step by 15
// minutes; Up on a day arrow by a day. COPY says what it copied.
TEST_F(PlanTimeTest, GoToTakesATypedMomentRefusesWhatItCannotReadAndTheArrowsStepByTheirOwnUnit)
{
    const TimeZoneGuard zone("UTC0");
    RecordingBeeper beeper;
    ScopedServices beeps({.Beep = &beeper});
    StartWith(PlannedSettings(12, 0), {1993, 1, 1, 5, 0, 5, 0});
    // Each step starts from the moment the one before it left. Beeps is the running total, not the
    // count of that step, so it stays at 2 after the second refusal.
    struct Step {
        std::function<void(HWND)> Do;
        const char* Moment;
        const char* Status;
        std::size_t Beeps;
    };
    const auto typeInGoTo = [](const char* text) {
        return [text](HWND dialog) {
            PressMnemonic(dialog, Qt::Key_G);
            const HWND field = GetDlgItem(dialog, PlanGoToId);
            // The field is emptied first because key clicks add to what it holds, and an earlier
            // entry may still be there.
            SetDlgItemText(dialog, PlanGoToId, "");
            QTest::keyClicks(ClientWidgetOf(field), text);
            Press(Qt::Key_Return);
        };
    };
    const auto keys = [](std::vector<int> pressed) {
        return [pressed](HWND) {
            for (int key : pressed)
                Press(key);
        };
    };
    // "21:00" has no date, so March 5 is kept. Two Ups on the minute arrow then make 9:30 p.m.,
    // Down on the day arrow gives March 4, and PageUp brings March 5 back.
    const Step steps[] = {
        {typeInGoTo("1993-03-05 9:45 a.m."), "Friday, March 5, 1993, 9:45 a.m.", "", 0},
        {typeInGoTo("tomorrow"), "Friday, March 5, 1993, 9:45 a.m.",
            "Type a date as 2027-03-28, a time as 9:45 a.m. or 21:45, or both.", 1},
        {typeInGoTo("1993-02-30"), "Friday, March 5, 1993, 9:45 a.m.", "1993-02-30 is not a date.", 2},
        {typeInGoTo("21:00"), "Friday, March 5, 1993, 9:00 p.m.", "", 2},
        {[](HWND dialog) {
             SetFocus(GetDlgItem(dialog, PlanMinuteLaterId));
             Press(Qt::Key_Up);
             Press(Qt::Key_Up);
         },
            "Friday, March 5, 1993, 9:30 p.m.", "", 2},
        {[](HWND dialog) {
             SetFocus(GetDlgItem(dialog, PlanDayLaterId));
             Press(Qt::Key_Down);
         },
            "Thursday, March 4, 1993, 9:30 p.m.", "", 2},
        {keys({Qt::Key_PageUp}), "Friday, March 5, 1993, 9:30 p.m.", "", 2},
        {[](HWND dialog) { PressMnemonic(dialog, Qt::Key_C); }, "Friday, March 5, 1993, 9:30 p.m.",
            "Copied the local time and 5 places.", 2},
    };
    std::vector<std::array<std::string, 2>> shown;
    RunPlanner([&](HWND dialog) {
        for (const Step& step : steps) {
            step.Do(dialog);
            shown.push_back({GetDlgItemText(dialog, PlanMomentId), GetDlgItemText(dialog, PlanStatusId)});
            // The total is compared inside the loop; after it, only the final count could be seen.
            EXPECT_EQ(beeper.Types.size(), step.Beeps) << step.Moment;
        }
        Press(Qt::Key_Escape);
    });
    // This must stop the test on a mismatch, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(shown.size(), std::size(steps));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i][0], steps[i].Moment) << "step " << i + 1;
        EXPECT_EQ(shown[i][1], steps[i].Status) << "step " << i + 1;
    }
    // Enter was pressed in "Go to" four times, and COPY is the default button. A single text shows
    // that those presses did not copy anything.
    ASSERT_EQ(Clipboard.Texts.size(), 1u);
    EXPECT_EQ(Clipboard.Texts[0].substr(0, Clipboard.Texts[0].find('\n')), "Local: Friday, March 5, 1993, 9:30 p.m.");
}

// One moment is read at three places: 1:00 a.m. UTC on January 1 is 8:00 p.m. the evening before
// in New York and 10:00 a.m. in Tokyo.
TEST_F(PlanTimeTest, ChoosingAPlaceInTimeAtShowsTheMomentInItsOwnDateAndTimeAtOnce)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(PlannedSettings(12, 0), {1993, 1, 1, 5, 0, 5, 0});
    std::vector<std::string> moments;
    RunPlanner([&](HWND dialog) {
        moments.push_back(GetDlgItemText(dialog, PlanMomentId));
        PressMnemonic(dialog, Qt::Key_A);
        // No Tab or Enter follows the Down, so the new text must appear while the list still has
        // the focus.
        Press(Qt::Key_Down);
        moments.push_back(GetWindowText(GetDlgItem(dialog, PlanReferenceId)) + ": " + GetDlgItemText(dialog, PlanMomentId));
        Press(Qt::Key_Down);
        moments.push_back(GetWindowText(GetDlgItem(dialog, PlanReferenceId)) + ": " + GetDlgItemText(dialog, PlanMomentId));
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(moments, (std::vector<std::string> {"Friday, January 1, 1993, 1:00 a.m.",
                                                  "New York, United States: Thursday, December 31, 1992, 8:00 p.m.",
                                                  "Tokyo, Japan: Friday, January 1, 1993, 10:00 a.m."}));
}

// What a screen reader hears of the focused arrow. (The change events themselves go out only
// through a real accessibility bridge, which the offscreen platform has not.)
TEST_F(PlanTimeTest, TheFocusedArrowIsANamedSpinButtonShowingWhereTheMomentMoved)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(PlannedSettings(12, 0), {1993, 1, 1, 5, 0, 5, 0});
    ScreenReaderListening listening;
    std::vector<std::string> heard;
    RunPlanner([&](HWND) {
        const auto hear = [&heard] {
            QAccessibleInterface* arrow = QAccessible::queryAccessibleInterface(ClientWidgetOf(GetFocus()));
            // If no object is found, `shown` is null too, and the test below stops at it before it
            // touches `arrow`. A missing object and a wrong role are both recorded as "no spin
            // button".
            QAccessibleTextInterface* shown = arrow ? arrow->textInterface() : nullptr;
            heard.push_back(shown && arrow->role() == QAccessible::SpinBox
                                ? arrow->text(QAccessible::Name).toStdString() + " | "
                                      + shown->text(0, shown->characterCount()).toStdString()
                                : "no spin button");
        };
        // Heard before any key: the planner opens with the focus on the hour arrow.
        hear();
        Press(Qt::Key_Up);
        hear();
        // PageDown steps by a day even on the hour arrow, so 2:00 a.m. stays and the date goes
        // back to December 31, 1992.
        Press(Qt::Key_PageDown);
        hear();
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(heard, (std::vector<std::string> {"Hour later | Local time: Friday, January 1, 1993, 1:00 a.m.",
                                                "Hour later | Local time: Friday, January 1, 1993, 2:00 a.m.",
                                                "Hour later | Local time: Thursday, December 31, 1992, 2:00 a.m."}));
}

// Every object of that role under `object`, in tree order.
void CollectRole(QAccessibleInterface* object, QAccessible::Role role, std::vector<QAccessibleInterface*>& found)
{
    // A child may be null, and the check here covers that for the recursive calls as well.
    if (!object)
        return;
    if (object->role() == role)
        found.push_back(object);
    // The search goes on below an object that matched, so a list nested in another would be found
    // too.
    for (int i = 0; i < object->childCount(); ++i)
        CollectRole(object->child(i), role, found);
}

struct HeardList {
    std::string Name;
    std::vector<std::string> Items;    // "role name" of each child, as a reader lists them
    std::vector<std::string> Selected; // the items in the selected state
    // True until read, so that a list which was not found also fails the check that it takes no
    // focus.
    bool Focusable = true;
};

// The list named "Places" (the other list of the planner is the dropped list of "Time at").
HeardList HearPlaces(HWND dialog)
{
    std::vector<QAccessibleInterface*> lists;
    CollectRole(QAccessible::queryAccessibleInterface(FindWindowRecord(dialog)->Frame.data()), QAccessible::List, lists);
    // The role alone is not enough, so the lists are narrowed by name, and exactly one must be
    // left.
    std::erase_if(lists, [](QAccessibleInterface* list) { return list->text(QAccessible::Name) != "Places"; });
    HeardList heard;
    if (lists.size() != 1) {
        ADD_FAILURE() << lists.size() << " lists named Places in the planner";
        return heard;
    }
    heard.Name = lists[0]->text(QAccessible::Name).toStdString();
    heard.Focusable = lists[0]->state().focusable;
    for (int i = 0; i < lists[0]->childCount(); ++i) {
        QAccessibleInterface* item = lists[0]->child(i);
        const std::string name = item->text(QAccessible::Name).toStdString();
        // The role goes into the text, so a child that is not a list item fails the comparison
        // with ItemsOf, which expects "item " throughout.
        heard.Items.push_back((item->role() == QAccessible::ListItem ? "item " : "other ") + name);
        if (item->state().selected)
            heard.Selected.push_back(name);
        // The tree must agree in both directions: the list gives the child's own index back, and
        // the child names the list as its parent.
        EXPECT_EQ(lists[0]->indexOfChild(item), i) << name;
        EXPECT_EQ(item->parent(), lists[0]) << name;
    }
    return heard;
}

// The shown rows as the list's items should read: "name: line", empty rows left out.
std::vector<std::string> ItemsOf(const ShownPlan& shown)
{
    // The expected items are built from the visible controls, so the check is that the reader
    // hears what the dialog shows, in the order of the rows.
    std::vector<std::string> items;
    for (int row = 1; row <= DisplayFieldCount; ++row)
        if (!shown.Lines[row].empty())
            items.push_back("item " + shown.Names[row] + ": " + shown.Lines[row]);
    return items;
}

// The focus stays on the arrows; the list of places renews its items' names as the moment
// moves, and selects the row chosen in "Time at". (The change events go out only through a
// real accessibility bridge: the end-to-end scenario hears them.)
TEST_F(PlanTimeTest, AScreenReaderReadsTheShownRowsAsAListOfPlacesThatFollowsTheMoment)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(PlannedSettings(12, 0), {1993, 1, 1, 5, 0, 5, 0});
    ScreenReaderListening listening;
    RunPlanner([&](HWND dialog) {
        const HeardList opened = HearPlaces(dialog);
        EXPECT_EQ(opened.Name, "Places");
        EXPECT_FALSE(opened.Focusable) << "the list takes no focus of its own";
        EXPECT_EQ(opened.Items, ItemsOf(ReadPlan(dialog)));
        EXPECT_EQ(opened.Items.size(), 5u) << "the empty fourth row is left out";
        // The second item is row 2, Tokyo. The size is checked first so that a short list fails
        // the comparison instead of being read past its end.
        EXPECT_EQ(opened.Items.size() > 1 ? opened.Items[1] : "", "item Tokyo, Japan: Fri, Jan 1, 10:00 a.m., day");
        EXPECT_EQ(opened.Selected, std::vector<std::string> {}) << "Time at is the local time";

        Press(Qt::Key_Up);
        const HeardList later = HearPlaces(dialog);
        EXPECT_EQ(GetWindowId(GetFocus()), PlanHourLaterId) << "the focus stays on the hour arrow";
        EXPECT_EQ(later.Items, ItemsOf(ReadPlan(dialog)));
        EXPECT_EQ(later.Items.size() > 1 ? later.Items[1] : "", "item Tokyo, Japan: Fri, Jan 1, 11:00 a.m., day");

        PressMnemonic(dialog, Qt::Key_A);
        Press(Qt::Key_Down);
        // After one Up the moment is 2:00 a.m. UTC, which is 9:00 p.m. on December 31 in New York.
        EXPECT_EQ(HearPlaces(dialog).Selected, std::vector<std::string> {"New York, United States: Thu, Dec 31, 9:00 p.m., night"});
        Press(Qt::Key_Down);
        EXPECT_EQ(GetWindowText(GetDlgItem(dialog, PlanReferenceId)), "Tokyo, Japan");
        EXPECT_EQ(HearPlaces(dialog).Selected, std::vector<std::string> {"Tokyo, Japan: Fri, Jan 1, 11:00 a.m., day"});
        // Tab leaves "Time at" for the day arrows, so PageUp moves the moment by a day: Tokyo goes
        // from Friday to Saturday, still at 11:00 a.m.
        Press(Qt::Key_Tab);
        Press(Qt::Key_PageUp);
        EXPECT_EQ(HearPlaces(dialog).Selected, std::vector<std::string> {"Tokyo, Japan: Sat, Jan 2, 11:00 a.m., day"})
            << "a move of the moment keeps the selected row";
        Press(Qt::Key_Escape);
    });
}

TEST_F(PlanTimeTest, TheMenuItemHasItsOwnMnemonicAndF1OpensThePlannersTopic)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(PlannedSettings(12, 0), {1993, 1, 1, 5, 0, 5, 0});
    const HMENU menu = GetMenu(Handle());
    EXPECT_EQ(GetMenuString(menu, CM_PLAN_TIME), "&Plan a Time...");
    const uint16_t optionsCommands[] = {CM_TOGGLE_BUTTON_BAR, CM_EXACT_ZONES, CM_CONFIGURATION, CM_SET_SYSTEM_TIME};
    for (uint16_t command : optionsCommands) {
        const std::string text = GetMenuString(menu, command);
        const std::size_t mark = text.find('&');
        // This must stop the test: npos + 1 wraps round to 0, and the first letter of the text
        // would be taken for the mnemonic.
        ASSERT_NE(mark, std::string::npos) << text;
        // Both cases of the letter count as the same mnemonic, hence the upper case. The cast
        // keeps the argument in the range toupper accepts.
        EXPECT_NE(std::toupper(static_cast<unsigned char>(text[mark + 1])), 'P') << text << " shares the letter P";
    }
    RunPlanner([&](HWND) {
        Press(Qt::Key_F1);
        Press(Qt::Key_Escape);
    });
    // Exactly one call is needed before the first is read; Escape after F1 closes the planner and
    // must not ask for help again.
    ASSERT_EQ(Help.Calls.size(), 1u);
    EXPECT_EQ(Help.Calls[0].Data, PlanTimeHelpContext);
}

TEST(PlanTimeTemplate, EveryLabelAndButtonHasAMnemonicOfItsOwn)
{
    std::string letters;
    for (const DialogItemTemplate& item : PlanTimeDialogTemplate.Items) {
        // A button counts unless it is a group box, and a static text counts if it is not empty.
        // Items of other classes, such as fields and lists, are passed over.
        const bool labelled = item.ClassName == ButtonClass ? (item.Style & ButtonKindMask) != BS_GROUPBOX
                                                            : item.ClassName == StaticClass && !item.Text.empty();
        if (!labelled)
            continue;
        const std::size_t mark = item.Text.find('&');
        ASSERT_NE(mark, std::string_view::npos) << item.Text << " has no mnemonic";
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item.Text[mark + 1])));
        EXPECT_EQ(letters.find(letter), std::string::npos) << item.Text << " shares " << letter;
        // The letters gather in the order of the template's items, so the final comparison also
        // fixes which label has which letter.
        letters += letter;
    }
    EXPECT_EQ(letters, "ADHMGONCILE")
        << "Time at, Days, Hours, Minutes, Go to, SHOW, NEXT MEETING, COPY, COPY INVITE, CLOSE, HELP";
}

}
