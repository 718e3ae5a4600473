// Plan a Time's strips of hours, in the running dialog: each shown row's strip is shaded as the
// strip's computation says and marks the moment with a line down every strip, an empty row has
// none to see or reach; a click on an hour, Left and Right on a strip, and NEXT MEETING move the
// moment; Up and Down go from strip to strip; COPY INVITE copies one line; a screen reader hears
// each strip as a spin button whose text says the hour at the moment there and what it is.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/hour_strip_control.h"
#include "exact/hour_strip.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/messaging.h"
#include "platform/core/program_texts.h"
#include "platform/ui/services/qt_locale_forms.h"
#include "resources/dialog_templates_plan_time.h"
#include "resources/menu_resource.h"
#include "tests/doubles/carried_catalogues.h"
#include "tests/doubles/program_texts_guard.h"
#include "tests/doubles/recording_beeper.h"
#include "tests/doubles/recording_clipboard.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/harness/screen_reader_listening.h"

namespace {

// These are the zone numbers that StripSettings stores in Zone; the tests read them back as the
// place names of rows 1, 2 and 4.
constexpr int16_t London = 74;
constexpr int16_t NewYork = 100;
constexpr int16_t Tokyo = 139;

// Built-in mode, local time GMT: rows London, New York, empty, then Tokyo where asked for.
SettingsRecord StripSettings(bool withTokyo)
{
    SettingsRecord settings = DefaultSettings();
    settings.LocalZone = 0;
    settings.LocalDST = 0;
    settings.LocalHalf = 0;
    settings.TimeFormat = 12;
    settings.ExactZones = 0;
    // Six entries, one for each display row. Zone 0 leaves a row empty, so row 3 is a gap between
    // filled rows, and row 4 is either Tokyo or empty too.
    const int16_t zones[] = {London, NewYork, 0, static_cast<int16_t>(withTokyo ? Tokyo : 0), 0, 0};
    // The settings' row arrays are counted from 1 and zones from 0, hence row - 1.
    // DisplayFieldCount must not exceed the six entries above, or the loop reads past the array.
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = zones[row - 1];
        settings.EnableCustom[row] = 0;
        settings.EnableCustomHalf[row] = 0;
    }
    return settings;
}

// Tuesday 9 March 2027, 12:05 GMT: the planner opens at 1:00 p.m. in London, 8:00 a.m. in New
// York and 10:00 p.m. in Tokyo.
constexpr LocalDateTime Tuesday {2027, 3, 9, 2, 12, 5, 0};

// Splits a GDI colour value into its channels so that the strip's computed colours can be compared
// with the QColor that WindowPixel returns.
QColor ColorOf(uint32_t color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

// Fixture for the planner's strips. A test calls StartWith once its time zone guard is in place,
// then does its work in a RunPlanner callback; beeps and copied texts land in the two recorders,
// which can still be read after the planner has closed.
class PlanStripTest : public ClockWindowTest {
protected:
    void StartWith(const SettingsRecord& settings)
    {
        // The clock and the files must be in place before Start, because the window comes up with
        // the time and settings it finds then.
        Clock.Set(Tuesday);
        LayDownFiles(settings);
        // ExactZones is written by a call of its own besides LayDownFiles. If the write fails, the
        // assertion returns before Start.
        ASSERT_TRUE(WriteExactZonesSetting(settings.ExactZones, IniPath()));
        Start();
    }

    RecordingClipboard Clipboard;
    RecordingBeeper Beeps;
    // Declared after the two recorders because it holds their addresses: members are destroyed in
    // reverse order, so the services are put back before the recorders go.
    ScopedServices Doubles {{.Beep = &Beeps, .Clipboard = &Clipboard}};
};

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whichever window has the focus at this moment, so a series of presses
    // follows the focus as Up and Down move it. Running until idle lets the planner finish the
    // step before the test reads it.
    KeyPress(GetFocus(), key, modifiers);
    RunUntilIdle();
}

void PressMnemonic(HWND dialog, Qt::Key letter)
{
    // The Alt sequence goes to the dialog's frame rather than to the focused control, so it works
    // wherever the focus is. The loop then runs for a stretch of time, not just until idle, before
    // the result is read.
    QTest::keySequence(FindWindowRecord(dialog)->Frame.data(), QKeySequence(Qt::ALT | letter));
    RunFor(150);
}

// Rows count from 1, as in StripSettings: row 1 is London, row 2 New York and row 4 Tokyo.
HWND StripOf(HWND dialog, int row) { return GetDlgItem(dialog, static_cast<int16_t>(PlanStripIdBase + row)); }

THourStripControl& StripControl(HWND dialog, int row)
{
    // The row's window must have a THourStripControl behind it, since the result of the cast is
    // dereferenced at once.
    return *dynamic_cast<THourStripControl*>(GetWindowObject(StripOf(dialog, row)));
}

// The colour in the middle of a column's cell, above the meeting mark.
QColor CellColor(HWND dialog, int row, int column)
{
    const RECT cell = StripControl(dialog, row).CellArea(column);
    // One pixel in from the cell's top left corner. In the moment's column the black line covers
    // left - 1 and left, so left + 1 is the first pixel that shows the shade; staying near the top
    // keeps clear of the meeting mark on the bottom edge.
    return WindowPixel(StripOf(dialog, row), cell.left + 1, cell.top + 1);
}

std::string Moment(HWND dialog) { return GetDlgItemText(dialog, PlanMomentId); }

}

TEST_F(PlanStripTest, EachShownRowsStripShadesItsHoursAndMarksTheMomentAcrossAllOfThem)
{
    // Sets the process to UTC before the window starts, so the zone of the machine running the
    // test cannot shift the hours.
    const TimeZoneGuard zone("UTC0");
    StartWith(StripSettings(true));
    RunPlanner([&](HWND dialog) {
        // The clock reads 12:05 and the planner opens at the next full hour, which is where the
        // offsets below start from.
        EXPECT_EQ(Moment(dialog), "Tuesday, March 9, 2027, 1:00 p.m.");
        const QColor night = ColorOf(ColorsOf(StripShade::Night).Fill);
        const QColor daylight = ColorOf(ColorsOf(StripShade::Daylight).Fill);
        const QColor working = ColorOf(ColorsOf(StripShade::Working).Fill);
        // HoursAfter counts from the moment, in the row's own time. London at -8 is 13 - 8 = 5:00
        // a.m., while Tokyo at -8 is 22 - 8 = 2:00 p.m.: the same column is night in one strip and
        // working hours in the other, so a strip shaded by another place's hours fails here.
        const struct {
            const char* What;
            int Row;
            int HoursAfter;
            QColor Shade;
        } cells[] = {
            {"London at 1:00 p.m.", 1, 0, working},
            {"London at 5:00 a.m.", 1, -8, night},
            {"London at 7:00 p.m., after its sunset", 1, 6, night},
            {"London at 6:00 p.m., its sunset at 5:55", 1, 5, night},
            {"London at 7:00 a.m., after its 6:25 sunrise, before work", 1, -6, daylight},
            {"New York at 8:00 a.m.", 2, 0, working},
            {"New York at 5:00 a.m.", 2, -3, night},
            {"Tokyo at 10:00 p.m.", 4, 0, night},
            {"Tokyo at 2:00 p.m.", 4, -8, working},
        };
        // An offset of -8 reaches column 0, the strip's first cell, so no row of the table may go
        // further back.
        for (const auto& cell : cells)
            EXPECT_EQ(CellColor(dialog, cell.Row, StripMomentColumn + cell.HoursAfter), cell.Shade) << cell.What;
        for (int row : {1, 2, 4}) {
            EXPECT_TRUE(IsWindowVisible(StripOf(dialog, row))) << row;
            // The line straddles the left edge of the moment's cell, one pixel on either side.
            // Finding it at the same column in all three shown rows is what makes it one line down
            // the planner.
            const RECT moment = StripControl(dialog, row).CellArea(StripMomentColumn);
            EXPECT_EQ(WindowPixel(StripOf(dialog, row), moment.left, moment.top + 2), QColor(0, 0, 0))
                << "the moment's line in row " << row;
            EXPECT_EQ(WindowPixel(StripOf(dialog, row), moment.left - 1, moment.top + 2), QColor(0, 0, 0))
                << "the line is two pixels wide in row " << row;
        }
        EXPECT_FALSE(IsWindowVisible(StripOf(dialog, 3))) << "an empty row has no strip";
        // The key begins with the night's swatch.
        const HWND key = GetDlgItem(dialog, PlanStripKeyId);
        RECT keyArea {};
        GetClientRect(key, keyArea);
        // Sampled just inside the left edge at half height, so the check does not depend on how
        // tall the key is.
        EXPECT_EQ(WindowPixel(key, 2, Height(keyArea) / 2), night) << "the key's first swatch";
        EXPECT_EQ(GetDlgItemText(dialog, PlanStripNameIdBase + 1), "London");
        EXPECT_EQ(GetDlgItemText(dialog, PlanStripNameIdBase + 2), "New York");
        EXPECT_EQ(GetDlgItemText(dialog, PlanStripNameIdBase + 3), "");
        // The hours are written every third cell from the moment's, in the settings' form.
        const std::vector<StripCell>& london = StripControl(dialog, 1).Cells();
        // Asserted rather than expected, because the lines below index into the cells on both
        // sides of the moment.
        ASSERT_EQ(london.size(), static_cast<std::size_t>(StripHourCount));
        // A label is the bare hour without a.m. or p.m.: 13:00 gives "1", three cells on 16:00
        // gives "4", and three cells back 10:00 gives "10". Cells between the labelled ones have
        // an empty label.
        EXPECT_EQ(london[StripMomentColumn].Label, "1");
        EXPECT_EQ(london[StripMomentColumn + 3].Label, "4");
        EXPECT_EQ(london[StripMomentColumn + 1].Label, "");
        EXPECT_EQ(london[StripMomentColumn - 3].Label, "10");
        // The callback closes the planner itself; Escape as the last step does so in each test
        // here.
        Press(Qt::Key_Escape);
    });
}

TEST_F(PlanStripTest, AClickOnAnHourAndLeftAndRightOnAStripMoveTheMomentAndUpAndDownGoFromStripToStrip)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(StripSettings(true));
    RunPlanner([&](HWND dialog) {
        const HWND london = StripOf(dialog, 1);
        // Three columns right of the moment is 1:00 p.m. plus three hours, 4:00 p.m.
        const RECT later = StripControl(dialog, 1).CellArea(StripMomentColumn + 3);
        MousePress(london, later.left + 2, later.top + 2);
        MouseRelease(london, later.left + 2, later.top + 2);
        RunUntilIdle();
        EXPECT_EQ(Moment(dialog), "Tuesday, March 9, 2027, 4:00 p.m.") << "three hours on";
        EXPECT_EQ(GetFocus(), london) << "a click gives the strip the focus";
        // After the first click the strip has been laid out anew around 4:00 p.m., which is back
        // in StripMomentColumn. Column 0 is therefore eight hours before that, 8:00 a.m., and not
        // eight before the opening hour.
        const RECT earlier = StripControl(dialog, 1).CellArea(0);
        MousePress(london, earlier.left + 1, earlier.top + 2);
        MouseRelease(london, earlier.left + 1, earlier.top + 2);
        RunUntilIdle();
        EXPECT_EQ(Moment(dialog), "Tuesday, March 9, 2027, 8:00 a.m.") << "the first hour, eight before";

        // The steps build on one another and start from 8:00 a.m. with the focus on London's
        // strip, so their order matters. The moment is written in London's time whichever strip
        // has the focus: Left on Tokyo's strip takes 9:00 to 8:00 a.m. Page Up goes a day forward
        // and keeps the hour.
        const struct {
            int Key;
            std::string Moment;
            HWND Focus;
        } steps[] = {
            {Qt::Key_Right, "Tuesday, March 9, 2027, 9:00 a.m.", london},
            {Qt::Key_Right, "Tuesday, March 9, 2027, 10:00 a.m.", london},
            {Qt::Key_Left, "Tuesday, March 9, 2027, 9:00 a.m.", london},
            {Qt::Key_Down, "Tuesday, March 9, 2027, 9:00 a.m.", StripOf(dialog, 2)},
            {Qt::Key_Down, "Tuesday, March 9, 2027, 9:00 a.m.", StripOf(dialog, 4)}, // past the empty row
            {Qt::Key_Left, "Tuesday, March 9, 2027, 8:00 a.m.", StripOf(dialog, 4)},
            {Qt::Key_Up, "Tuesday, March 9, 2027, 8:00 a.m.", StripOf(dialog, 2)},
            {Qt::Key_PageUp, "Wednesday, March 10, 2027, 8:00 a.m.", StripOf(dialog, 2)},
        };
        for (const auto& step : steps) {
            Press(step.Key);
            EXPECT_EQ(Moment(dialog), step.Moment) << "key " << step.Key;
            EXPECT_EQ(GetFocus(), step.Focus) << "key " << step.Key;
        }
        Press(Qt::Key_Escape);
    });
}

TEST_F(PlanStripTest, NextMeetingGoesToTheNextHourEveryPlaceIsAtWorkOrSaysThereIsNone)
{
    const TimeZoneGuard zone("UTC0");
    // Tokyo is left out because with it the three places share no working hour.
    StartWith(StripSettings(false));
    RunPlanner([&](HWND dialog) {
        // London and New York are both at work from 1:00 p.m. to 6:00 p.m. London time.
        std::string marks;
        // Writes the strip as one character per cell, so a failure shows the whole pattern at
        // once.
        for (const StripCell& cell : StripControl(dialog, 1).Cells())
            marks += cell.Meeting ? 'M' : '.';
        // Five marks from the moment on: 1:00 to 5:00 p.m. in London are 8:00 a.m. to noon in New
        // York. An hour earlier New York is not yet at work, and at 6:00 p.m. London has finished.
        EXPECT_EQ(marks, std::string(StripMomentColumn, '.') + "MMMMM" + std::string(StripHourCount - StripMomentColumn - 5, '.'));
        EXPECT_EQ(CellColor(dialog, 2, StripMomentColumn), ColorOf(ColorsOf(StripShade::Working).Fill));
        const RECT cell = StripControl(dialog, 2).CellArea(StripMomentColumn);
        // A cell's bottom is exclusive, so bottom - 1 is its last row of pixels, where the mark
        // lies below the working shade; left + 3 keeps clear of the moment's line.
        EXPECT_EQ(WindowPixel(StripOf(dialog, 2), cell.left + 3, cell.bottom - 1), ColorOf(MeetingMarkColor()))
            << "a meeting hour is marked in every strip";
        // The moment is already a meeting hour, yet the search starts after it: 1:00 goes to 2:00
        // p.m. and does not stay.
        PressMnemonic(dialog, Qt::Key_N);
        EXPECT_EQ(Moment(dialog), "Tuesday, March 9, 2027, 2:00 p.m.");
        EXPECT_EQ(GetDlgItemText(dialog, PlanStatusId), "The next hour when every place is at work.");
        // From 2:00 p.m. four more steps give 3:00, 4:00, 5:00 and then, as 6:00 p.m. is no
        // meeting hour, 1:00 p.m. on Wednesday.
        for (int step = 0; step < 4; ++step)
            PressMnemonic(dialog, Qt::Key_N);
        EXPECT_EQ(Moment(dialog), "Wednesday, March 10, 2027, 1:00 p.m.") << "after 5:00 p.m., the next day's first";
        EXPECT_TRUE(Beeps.Types.empty());
        Press(Qt::Key_Escape);
    });
}

TEST_F(PlanStripTest, NextMeetingSaysSoWhenNoHourFindsEveryPlaceAtWork)
{
    const TimeZoneGuard zone("UTC0");
    // London and New York share 1:00 to 6:00 p.m. London time, which is 10:00 p.m. to 3:00 a.m. in
    // Tokyo, so no hour suits all three.
    StartWith(StripSettings(true));
    RunPlanner([&](HWND dialog) {
        PressMnemonic(dialog, Qt::Key_N);
        EXPECT_EQ(Moment(dialog), "Tuesday, March 9, 2027, 1:00 p.m.") << "the moment stays";
        EXPECT_EQ(GetDlgItemText(dialog, PlanStatusId), "No hour in the next 14 days finds every place at work.");
        // One beep goes with the message; a search that succeeds makes none, as the test before
        // checks.
        EXPECT_EQ(Beeps.Types.size(), 1u);
        Press(Qt::Key_Escape);
    });
}

TEST_F(PlanStripTest, CopyInvitePutsOneLineForAnInvitationOnTheClipboard)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(StripSettings(true));
    RunPlanner([&](HWND dialog) {
        PressMnemonic(dialog, Qt::Key_I);
        EXPECT_EQ(GetDlgItemText(dialog, PlanStatusId), "Copied the meeting as one line for an invitation.");
        // Planned at New York's time, New York comes first and gives the date.
        PressMnemonic(dialog, Qt::Key_A);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_EQ(GetWindowText(GetDlgItem(dialog, PlanReferenceId)), "New York, United States");
        PressMnemonic(dialog, Qt::Key_I);
        Press(Qt::Key_Escape);
    });
    // The texts are kept in the order they were copied. Changing the place keeps the instant, 1:00
    // p.m. in London being 8:00 a.m. in New York; it moves New York to the front and leaves the
    // others in row order.
    EXPECT_EQ(Clipboard.Texts, (std::vector<std::string> {
        "Meeting: Tue 2027-03-09 1:00 p.m. London / 8:00 a.m. New York / 10:00 p.m. Tokyo",
        "Meeting: Tue 2027-03-09 8:00 a.m. New York / 1:00 p.m. London / 10:00 p.m. Tokyo"}));
}

// What a screen reader finds of the strips: each shown row's strip a spin button named by its
// place, whose shown text is the hour at the moment there and what it is, renewed at each step,
// and whose description reads every hour of the strip.
TEST_F(PlanStripTest, AScreenReaderHearsEachStripAsTheHourAtTheMomentThereAndWhatItIs)
{
    const TimeZoneGuard zone("UTC0");
    StartWith(StripSettings(true));
    // Created before the planner and kept until after it has closed, so the strips are listened to
    // from their opening on.
    ScreenReaderListening listening;
    RunPlanner([&](HWND dialog) {
        // Gives the name and the shown text as "name | text". A strip without the spin button
        // role, or without a text or value interface, gives a fixed phrase instead, so the
        // comparison fails readably and no null pointer is followed.
        const auto hear = [&](int row) {
            QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(ClientWidgetOf(StripOf(dialog, row)));
            if (!strip || strip->role() != QAccessible::SpinBox || !strip->textInterface() || !strip->valueInterface())
                return std::string("no spin button");
            QAccessibleTextInterface* shown = strip->textInterface();
            return strip->text(QAccessible::Name).toStdString() + " | " + shown->text(0, shown->characterCount()).toStdString();
        };
        // A missing interface gives 0.0 both times, so the difference checked below would be 0 and
        // not 60, and the test would fail.
        const auto value = [&](int row) {
            QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(ClientWidgetOf(StripOf(dialog, row)));
            return strip && strip->valueInterface() ? strip->valueInterface()->currentValue().toDouble() : 0.0;
        };
        EXPECT_EQ(hear(1), "London, United Kingdom | Tue 1:00 p.m., working hours");
        EXPECT_EQ(hear(2), "New York, United States | Tue 8:00 a.m., working hours");
        EXPECT_EQ(hear(4), "Tokyo, Japan | Tue 10:00 p.m., night");
        // Kept to compare with the value after one step; only the difference is checked, so the
        // test does not rely on where the minutes are counted from.
        const double opened = value(1);
        // Press sends to the focused window, so the strip needs the focus before Right can move
        // the moment.
        SetFocus(StripOf(dialog, 1));
        RunUntilIdle();
        Press(Qt::Key_Right);
        EXPECT_EQ(hear(1), "London, United Kingdom | Tue 2:00 p.m., working hours");
        // Right was pressed on London's strip, yet Tokyo's text must follow, since the strips
        // share one moment.
        EXPECT_EQ(hear(4), "Tokyo, Japan | Tue 11:00 p.m., night");
        EXPECT_EQ(value(1) - opened, 60.0) << "the value is the moment, in minutes";
        QAccessibleInterface* tokyo = QAccessible::queryAccessibleInterface(ClientWidgetOf(StripOf(dialog, 4)));
        ASSERT_NE(tokyo, nullptr);
        const std::string hours = tokyo->text(QAccessible::Description).toStdString();
        // Hours in the description are separated by semicolons. The moment is now 11:00 p.m. in
        // Tokyo, so the first cell, eight hours back, is 3:00 p.m.
        EXPECT_EQ(hours.substr(0, hours.find(';')), "Tue 3:00 p.m., working hours") << "the strip's first hour";
        // Looks at the step over midnight, where the weekday must change from Tue to Wed together
        // with the hour.
        EXPECT_NE(hours.find("; Tue 11:00 p.m., night; Wed 12:00 a.m., night"), std::string::npos) << hours;
        Press(Qt::Key_Escape);
    });
}

namespace {

// Under a locale of its own the planner writes its moment, its rows, what a screen reader
// hears of a strip and the invitation in the locale's forms, from the moment's numbers, with
// the catalogue's words around them; the tests above hold the English.
TEST_F(PlanStripTest, UnderAnotherLocaleThePlannersDatesAndTimesTakeItsForms)
{
    // German comes in both time formats, so the locale's 12-hour form is tried apart from its
    // usual 24-hour one. In the invitations the numeric date and the city names stay the same in
    // all cases, while the heading, weekday and times change.
    const struct {
        const char* Locale;
        const char* Language; // of the catalogue
        int16_t TimeFormat;
        const char* Moment;
        const char* London;
        const char* Heard;
        const char* Invitation;
        const char* CopiedFirstLine; // of COPY's summary
    } cases[] = {
        {"de_DE.UTF-8", "de", 24, "Di., 9. März 2027, 13:00", "Di., 9. März, 13:00, Tag", "Di 13:00, Arbeitszeit",
         "Termin: Di 2027-03-09 13:00 London / 08:00 New York / 22:00 Tokyo", "Ortszeit: Di., 9. März 2027, 13:00"},
        {"de_DE.UTF-8", "de", 12, "Di., 9. März 2027, 1:00 PM", "Di., 9. März, 1:00 PM, Tag", "Di 1:00 PM, Arbeitszeit",
         "Termin: Di 2027-03-09 1:00 PM London / 8:00 AM New York / 10:00 PM Tokyo", "Ortszeit: Di., 9. März 2027, 1:00 PM"},
        {"ja_JP.UTF-8", "ja", 12, "2027年3月9日(火) 午後1:00", "3月9日(火) 午後1:00、昼", "火 午後1:00、勤務時間",
         "会議: 火 2027-03-09 午後1:00 London / 午前8:00 New York / 午後10:00 Tokyo", "ローカル時刻: 2027年3月9日(火) 午後1:00"},
    };
    const TimeZoneGuard zone("UTC0");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + " " + std::to_string(c.TimeFormat));
        const std::unique_ptr<QtLocaleForms> forms = MakeLocaleForms(c.Locale);
        ASSERT_NE(forms, nullptr);
        // Holds a pointer to the forms, so it is declared after them and is gone before they are
        // destroyed.
        const ScopedServices locale({.Forms = forms.get()});
        const ProgramTextsGuard texts(CarriedCatalogue(c.Language), c.Language);
        SettingsRecord settings = StripSettings(true);
        settings.TimeFormat = c.TimeFormat;
        // Started after the locale's forms and the catalogue are installed, so that the window and
        // its planner are made with them.
        StartWith(settings);
        // The recorder belongs to the fixture and lasts through all the cases; clearing it makes
        // indexes 0 and 1 below this case's own texts.
        Clipboard.Texts.clear();
        RunPlanner([&](HWND dialog) {
            EXPECT_EQ(Moment(dialog), c.Moment);
            EXPECT_EQ(GetDlgItemText(dialog, PlanRowTimeIdBase + 1), c.London);
            QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(ClientWidgetOf(StripOf(dialog, 1)));
            ASSERT_TRUE(strip && strip->textInterface());
            EXPECT_EQ(strip->textInterface()->text(0, strip->textInterface()->characterCount()).toStdString(), c.Heard);
            // Sent as the button's own command rather than by an Alt letter, so the test does not
            // rely on the letters of a translated caption.
            SendMessage(dialog, WM_COMMAND, PlanCopyInviteId, MakeLParam(GetDlgItem(dialog, PlanCopyInviteId), BN_CLICKED));
            RunUntilIdle();
            SendMessage(dialog, WM_COMMAND, PlanCopyId, MakeLParam(GetDlgItem(dialog, PlanCopyId), BN_CLICKED));
            RunUntilIdle();
            Press(Qt::Key_Escape);
        });
        ASSERT_EQ(Clipboard.Texts.size(), 2u) << "the invitation and the summary";
        EXPECT_EQ(Clipboard.Texts[0], c.Invitation);
        // The summary has further lines; the comparison stops at the first line break.
        EXPECT_EQ(Clipboard.Texts[1].substr(0, Clipboard.Texts[1].find('\n')), c.CopiedFirstLine);
        // Takes the window down while its locale's forms and texts are still installed, and leaves
        // the next case free to start its own.
        Window.reset();
    }
}

}
