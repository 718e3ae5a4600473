// The details behind a row and the summer-time indicator, as a user meets them: Qt's tooltip
// when the pointer rests on a box, gone when it leaves; and as a screen reader reads them,
// the row's accessible description. Both are renewed when the minute turns.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QTest>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

#include "tests/doubles/manual_time_source.h"
#include "tests/doubles/source_clock.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "exact/internal/place_zone_table.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/tooltips.h"
#include "resources/menu_resource.h"
#include "tests/harness/screen_reader_listening.h"
#include "tests/harness/window_harness.h"
#include "platform/ui/window/internal/window_testing.h"

namespace {

constexpr int16_t Ankara = 5, Auckland = 8, Canberra = 29, Moscow = 94, NewYork = 100, Tokyo = 139;

// Rests the pointer on a client point, as Qt does before it asks for a tooltip.
std::string RestAt(HWND window, QPoint point)
{
    QWidget* surface = ClientWidgetOf(window);
    const QPoint global = surface->mapToGlobal(point);
    QCursor::setPos(global);
    QHelpEvent rest(QEvent::ToolTip, point, global);
    QApplication::sendEvent(surface, &rest);
    return ShownToolTip(window);
}

QPoint Middle(const RECT& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

std::string RowDescription(HWND window, int row)
{
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(ClientWidgetOf(window));
    const int buttons = client->childCount() - (DisplayFieldCount + 1);
    return client->child(buttons + row - 1)->text(QAccessible::Description).toStdString();
}

class ClockWindowDetails : public ClockWindowTest {
protected:
    // The clock's moment is the reading under UTC, so the time-zone database sees it as GMT.
    TimeZoneGuard Utc {"UTC0"};
    // The rows' descriptions are read as a screen reader reads them.
    ScreenReaderListening Reader;

    TClockWindow& StartWith(std::initializer_list<std::pair<int, int16_t>> rows)
    {
        SettingsRecord settings = DefaultSettings();
        for (int row = 1; row <= DisplayFieldCount; ++row)
            settings.Zone[row] = 0;
        for (auto [row, location] : rows)
            settings.Zone[row] = location;
        settings.EnableCustom[3] = 1;
        settings.Custom[3] = "Office";
        LayDownFiles(settings);
        return Start();
    }
};

TEST_F(ClockWindowDetails, ARowsBoxesShowItsDetailsAndAnEmptyRowNone)
{
    TClockWindow& window = StartWith({{1, Tokyo}, {3, NewYork}});
    // The clock reads January 1, 1993, 00:05: the day's sunrise and sunset at each city, on its clock.
    const std::string tokyo = "Tokyo, Japan\n9 hours ahead of local time\nNo summer time, by the built-in rule\n"
                              "Sunrise 6:51 a.m., sunset 4:38 p.m.";
    EXPECT_EQ(RestAt(window.HWindow, Middle(Probe(window).Geometry().NameRect[1])), tokyo);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(RestAt(window.HWindow, Middle(Probe(window).Geometry().TimeRect[1])), tokyo);
    // A custom-named row goes by its custom name.
    EXPECT_EQ(RestAt(window.HWindow, Middle(Probe(window).Geometry().TimeRect[3])),
        "Office\n5 hours behind local time, Thursday there\nSummer time begins Saturday, April 3, 1993, 7:00 p.m. "
        "(local time there), by the built-in rule\nSunrise 7:20 a.m., sunset 4:38 p.m.");
    EXPECT_EQ(RestAt(window.HWindow, Middle(Probe(window).Geometry().NameRect[2])), "");
    QTRY_VERIFY(!QToolTip::isVisible()); // Qt lets a tip fade for a moment
    EXPECT_EQ(RestAt(window.HWindow, Middle(window.DstIndicatorRect())), "Local summer time: off, set in Configuration");
    // Between the boxes there is nothing to tell.
    EXPECT_EQ(RestAt(window.HWindow, {Probe(window).Geometry().NameRect[1].right + 2, Middle(Probe(window).Geometry().NameRect[1]).y()}), "");
}

// Qt's label that shows the tip now, or null.
QLabel* ShownTipLabel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible()
            && widget->objectName() == QStringLiteral("qtooltip_label"))
            return label;
    return nullptr;
}

// A tip is no wider than the window, its long lines broken at blanks, in the rows' face.
TEST_F(ClockWindowDetails, ALongTipIsWrappedToTheWindowsWidthInTheWindowsFace)
{
    Clock.Set({2026, 12, 18, 5, 17, 25, 0});
    TClockWindow& window = StartWith({{1, Ankara}, {2, NewYork}});
    const int windowWidth = ClientWidgetOf(window.HWindow)->window()->width();
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        const std::string given = RestAt(window.HWindow, Middle(Probe(window).Geometry().NameRect[row]));
        ASSERT_GT(given.size(), 80u) << "a line longer than the window is wide";
        QLabel* label = ShownTipLabel();
        ASSERT_TRUE(label);
        EXPECT_LE(label->width(), windowWidth);
        EXPECT_GT(label->width(), windowWidth / 2) << "wrapped to about the window's width, not to a narrow column";
        EXPECT_EQ(label->font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        const QString shown = label->text();
        EXPECT_GT(shown.count(QLatin1Char('\n')), QString::fromStdString(given).count(QLatin1Char('\n')));
        QString joined = shown;
        EXPECT_EQ(joined.replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QString::fromStdString(given).replace(QLatin1Char('\n'), QLatin1Char(' ')))
            << "only blanks became line breaks";
        const QFontMetrics metrics(label->font());
        for (const QString& line : shown.split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), windowWidth) << line.toStdString();
    }
}

// In the built-in mode the local summer time is a setting: when the computer goes onto summer
// time, every row is an hour off until the user changes it. The window says so as the minute
// turns, on the indicator, in its tooltip and description and in the plain zone rows' details,
// and changes no setting.
TEST_F(ClockWindowDetails, TheWindowTellsWhenTheComputersZoneLeavesTheLocalSettings)
{
    using std::chrono::milliseconds;
    ScopedManualTime time;
    TimeZoneGuard london("Europe/London");
    // 00:59:30 GMT on Sunday 29 March 2026: at 1:00 London's clocks go forward to 2:00.
    SourceClock clock(time, std::chrono::system_clock::time_point(UtcInstant(2026, 3, 29, 0, 59)) + milliseconds(30000));
    ScopedServices followed({.Clock = &clock});
    constexpr int16_t Greenwich = 1;
    TClockWindow& window = StartWith({{1, Greenwich}, {2, Tokyo}});
    const std::string fileBefore = FileText(IniPath());
    const QPoint indicator = Middle(window.DstIndicatorRect());
    const int16_t bottom = Probe(window).Geometry().LineTop[7];
    ASSERT_EQ(Probe(window).ShownIndicator(), IndicatorFace::SummerTimeOff);
    EXPECT_TRUE(PictureAt(window.HWindow, "BMP_DSTOFF", 10, bottom));
    EXPECT_EQ(RestAt(window.HWindow, indicator), "Local summer time: off, set in Configuration");
    EXPECT_EQ(RestAt(window.HWindow, Middle(Probe(window).Geometry().NameRect[1])).find("computer's clock"), std::string::npos);

    ResetPaintRecord();
    time.Advance(milliseconds(30005)); // 2:00:00.005 British Summer Time
    EXPECT_EQ(Probe(window).Texts().LocalLine, "Local:  2:00 a.m.");
    EXPECT_EQ(Probe(window).Texts().RowClock[1], " 2:00 a.m.") << "the built-in GMT row, an hour ahead of GMT";
    EXPECT_EQ(Probe(window).ShownIndicator(), IndicatorFace::SettingsDiffer);
    EXPECT_TRUE(PictureAt(window.HWindow, "BMP_DSTCHECK", 10, bottom)) << "drawn at once, without a paint";
    for (const InvalidationEntry& entry : ThePaintRecord().Invalidations)
        EXPECT_GE(entry.Area.left, window.DstIndicatorRect().right) << "the indicator's place is not painted again";

    const std::string differ = "Local summer time: off, set in Configuration\nThe computer's clock keeps GMT+1 now "
                               "(Europe/London, on summer time).\nThe local settings give GMT: every row is 1 hour "
                               "fast.\nChange them in Options > Configuration,\nor follow the computer with Options > "
                               "Exact Time Zones.";
    EXPECT_EQ(RestAt(window.HWindow, indicator), differ);
    EXPECT_EQ(RowDescription(window.HWindow, DisplayFieldCount + 1),
        "Local summer time: off, set in Configuration. The computer's clock keeps GMT+1 now (Europe/London, on summer "
        "time). The local settings give GMT: every row is 1 hour fast. Change them in Options > Configuration, or "
        "follow the computer with Options > Exact Time Zones.");
    const std::string gmtRow = RestAt(window.HWindow, Middle(Probe(window).Geometry().TimeRect[1]));
    EXPECT_NE(gmtRow.find("\nBy the computer's clock it is 1:00 a.m. there; the local zone and summer time set in "
                          "Configuration differ from the computer's."),
        std::string::npos)
        << gmtRow;
    EXPECT_NE(RowDescription(window.HWindow, 1).find(". By the computer's clock it is 1:00 a.m. there"), std::string::npos);

    // Nothing was changed behind the user's back.
    EXPECT_EQ(Settings.LocalDST, 0);
    EXPECT_EQ(Settings.ExactZones, 0);
    EXPECT_EQ(FileText(IniPath()), fileBefore);
}

TEST_F(ClockWindowDetails, TheTipGoesWhenThePointerLeavesItsBox)
{
    TClockWindow& window = StartWith({{1, Tokyo}});
    ASSERT_NE(RestAt(window.HWindow, Middle(Probe(window).Geometry().NameRect[1])), "");
    QTest::mouseMove(ClientWidgetOf(window.HWindow), Middle(Probe(window).Geometry().NameRect[4]));
    QTRY_VERIFY(!QToolTip::isVisible());
}

TEST_F(ClockWindowDetails, TheTipAndTheDescriptionFollowTheMinute)
{
    Clock.Set({2026, 12, 18, 5, 17, 25, 0});
    TClockWindow& window = StartWith({{1, Ankara}});
    const std::string before = "Ankara, Turkey\n2 hours ahead of local time\nSummer time begins Sunday, March 28, 2027, "
                               "2:00 a.m. (local time there), by the built-in rule\n"
                               "Sunrise 7:05 a.m., sunset 4:25 p.m.\n"
                               "By today's time-zone database it is 8:25 p.m. there (Europe/Istanbul); Options > Exact "
                               "Time Zones follows it.";
    EXPECT_EQ(RestAt(window.HWindow, Middle(Probe(window).Geometry().NameRect[1])), before);
    EXPECT_EQ(RowDescription(window.HWindow, 1),
        "Ankara, Turkey: 2 hours ahead of local time; summer time begins Sunday, March 28, 2027, 2:00 a.m. (local time "
        "there), by the built-in rule. Sunrise 7:05 a.m., sunset 4:25 p.m. By today's time-zone database it is 8:25 "
        "p.m. there (Europe/Istanbul); Options > Exact Time Zones follows it.");
    EXPECT_EQ(RowDescription(window.HWindow, 2), "");

    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    std::string after = before;
    after.replace(after.find("8:25 p.m."), 9, "8:26 p.m.");
    EXPECT_EQ(ShownToolTip(window.HWindow), after);
    EXPECT_NE(RowDescription(window.HWindow, 1).find("it is 8:26 p.m. there"), std::string::npos);
}

// In the built-in mode the database is read for a row only when its details are asked for,
// and then only that row's zone: the minute's refresh alone reads nothing.
TEST_F(ClockWindowDetails, TheBuiltInModeReadsTheDatabaseOnlyForDetailsShown)
{
    Clock.Set({2026, 12, 18, 5, 17, 25, 0});
    const int before = SystemPlaceZones().ZonesLookedUp();
    // Places no other case here shows, so that none of their zones is read yet.
    TClockWindow& window = StartWith({{1, Canberra}, {2, Moscow}, {3, Auckland}});
    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    EXPECT_EQ(SystemPlaceZones().ZonesLookedUp(), before);
    EXPECT_NE(RestAt(window.HWindow, Middle(Probe(window).Geometry().TimeRect[2])).find("it is 8:26 p.m. there (Europe/Moscow)"),
        std::string::npos);
    EXPECT_EQ(SystemPlaceZones().ZonesLookedUp(), before + 1);
}

TEST_F(ClockWindowDetails, ExactTimeZonesGiveTheDatabasesChangeAndZone)
{
    Clock.Set({2026, 7, 1, 3, 12, 0, 0});
    TClockWindow& window = StartWith({{1, NewYork}});
    SendMessage(window.HWindow, WM_COMMAND, CM_EXACT_ZONES, 0);
    EXPECT_EQ(RestAt(window.HWindow, Middle(Probe(window).Geometry().NameRect[1])),
        "New York, United States\n4 hours behind local time\nOn summer time until Sunday, November 1, 2026, 2:00 a.m. "
        "(local time there), by the time-zone database (America/New_York)\nSunrise 5:28 a.m., sunset 8:31 p.m.");
    EXPECT_EQ(RestAt(window.HWindow, Middle(window.DstIndicatorRect())),
        "Local summer time: off, by the computer's time zone");
}

}
