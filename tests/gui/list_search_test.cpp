// Typing in the two drop-down lists, as a user types. The location dialog's place list selects
// the biggest place with a word that starts with the letters typed, in its name, its other
// names or its country; the configuration dialog's zone list the next entry that starts with
// them. When none does, both select the first entry that holds them anywhere.

#include "tests/gui/clock_window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTest>
#include <QToolTip>

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/doubles/manual_time_source.h"
#include "tests/doubles/recording_beeper.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/gui/options_dialog_driving.h"
#include "platform/ui/window/messaging.h"
#include "resources/menu_resource.h"

namespace {

constexpr int16_t PlaceList = 1002; // in the location dialog
constexpr int16_t ZoneList = 1001;  // in the configuration dialog

// Typed letters add up within the keyboard-input interval; a pause longer than that begins
// a new search. The list times the keys on the installed time source, so the pause is the
// test's manual time moved on.
void Pause(ManualTimeSource& time) { time.Advance(std::chrono::milliseconds(QApplication::keyboardInputInterval() + 100)); }

// How long the user waits between the bursts of one search.
enum class Gap {
    Pause,    // longer than the interval
    Within,   // a little less than the interval
};

struct Search {
    const char* Start;                // the entry selected before typing
    std::vector<const char*> Bursts;  // each typed at once, with a gap between them
    const char* Selected;
    Gap Between = Gap::Pause;
};

std::string SearchIn(ManualTimeSource& time, HWND dialog, int16_t id, const Search& search)
{
    const HWND list = GetDlgItem(dialog, id);
    auto* combo = static_cast<QComboBox*>(WidgetOf(list));
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(search.Start)));
    SetFocus(list);
    for (std::size_t i = 0; i < search.Bursts.size(); ++i) {
        if (i == 0 || search.Between == Gap::Pause)
            Pause(time);
        else
            time.Advance(std::chrono::milliseconds(QApplication::keyboardInputInterval() - 100));
        QTest::keyClicks(combo, QString::fromLatin1(search.Bursts[i]));
    }
    return GetDlgItemText(dialog, id);
}

class ListSearchTest : public ClockWindowTest {
protected:
    // Types each search into the list `id` of the dialog that `open` opens, and expects its
    // selection.
    void ExpectSearches(std::span<const Search> searches, int16_t id, const std::function<void()>& open)
    {
        ScopedManualTime time;
        LayDownFiles();
        Start();
        std::vector<std::string> selected;
        WithNextDialog([&](HWND dialog) {
            for (const Search& search : searches)
                selected.push_back(SearchIn(time, dialog, id, search));
            Click(dialog, IDCANCEL);
        });
        open();
        RunUntilIdle();
        ASSERT_EQ(selected.size(), searches.size());
        for (std::size_t i = 0; i < selected.size(); ++i)
            EXPECT_EQ(selected[i], searches[i].Selected) << "typed " << searches[i].Bursts.back();
    }
};

TEST_F(ListSearchTest, ThePlaceListFindsAPlaceByAnyWordOfItsName)
{
    const Search searches[] = {
        {"", {"tok"}, "Tokyo, Japan"},                      // the start of an entry, as before
        {"", {"TOKYO"}, "Tokyo, Japan"},                    // in any case
        {"", {"japan"}, "Tokyo, Japan"},                    // a country: its biggest city
        {"Kyoto, Japan", {"japan"}, "Tokyo, Japan"},        // wherever the selection is
        {"", {"kong"}, "Hong Kong, (U.K./H.K.)"},
        {"", {"zealand"}, "Auckland, New Zealand"},
        {"", {"gmt+5"}, "STD Time Zone - GMT+5"},
        {"", {"tok", "yo"}, "Yongzhou, China"},             // after a pause the letters start again
        {"", {"to", "ky", "o"}, "Tokyo, Japan", Gap::Within}, // each within the interval of the last
        {"", {"x"}, "Xi'an, China"},                        // one letter is searched alike
        {"Kyoto, Japan", {"@"}, "Kyoto, Japan"},            // nothing holds it: the selection stays
    };
    ExpectSearches(searches, PlaceList, [this] { Window->SelectLocation(1); });
}

// The places a user means first: the biggest city of a name, by its own name, an older or
// local name or its country; a city that is a built-in place is that place.
TEST_F(ListSearchTest, ThePlaceListFindsTheWorldsCitiesByNameOtherNameOrCountry)
{
    const Search searches[] = {
        {"", {"mumbai"}, "Mumbai, India"},
        {"", {"bombay"}, "Mumbai, India"},                   // an older name
        {"", {"india"}, "Delhi, India"},                     // the country: its biggest city
        {"", {"delhi"}, "Delhi, India"},                     // before the smaller New Delhi
        {"", {"ho chi"}, "Ho Chi Minh City, Vietnam"},       // words with a blank between
        {"", {"saigon"}, "Ho Chi Minh City, Vietnam"},
        {"", {"dubai"}, "Dubai, United Arab Emirates"},
        {"", {"kyiv"}, "Kiev, Ukraine"},                     // the built-in place, not a second entry
        {"", {"guangzhou"}, "Canton, China"},
        {"", {"peking"}, "Beijing, China"},
        {"", {"minsk"}, "Mensk, Belarus"},
        {"", {"sao paulo"}, "Sao Paulo, Brazil"},
        {"", {"krakow"}, "Krak\xf3w, Poland"},               // no accent needed
        {"", {"st petersburg"}, "St. Petersburg, Russia"},   // nor the marks between words
        {"", {"xian"}, "Xi'an, China"},
        {"", {"port au prince"}, "Port-au-Prince, Haiti"},
        {"", {"gmt+5"}, "STD Time Zone - GMT+5"},
    };
    ExpectSearches(searches, PlaceList, [this] { Window->SelectLocation(1); });
}

TEST_F(ListSearchTest, TheZoneListToo)
{
    const Search searches[] = {
        {"GMT-00 (Great Britain / U.K. / Iceland)", {"gmt+01"}, "GMT+01 (Western/Central Europe)"},
        {"GMT-00 (Great Britain / U.K. / Iceland)", {"japan"}, "GMT+09 (Japan / Korea / C. Siberia)"},
        {"GMT-00 (Great Britain / U.K. / Iceland)", {"pacific"}, "GMT-08 (U.S. Pacific Standard)"},
        // After a pause the letters start again: "1" begins no entry, GMT-01 is the first with it.
        {"GMT-00 (Great Britain / U.K. / Iceland)", {"gmt+0", "1"}, "GMT-01 (Azores / Cape Verde Is.)"},
        // A new search begins after the selected entry and wraps round to the first.
        {"GMT-00 (Great Britain / U.K. / Iceland)", {"gmt-00"}, "GMT-00 (Great Britain / U.K. / Iceland)"},
        // The letters add up even when they repeat: "gg" begins no entry, so the list stays on
        // the one the first g found.
        {"GMT-00 (Great Britain / U.K. / Iceland)", {"ggg"}, "GMT-01 (Azores / Cape Verde Is.)"},
    };
    ExpectSearches(searches, ZoneList, [this] { SendMessage(Window->HWindow, WM_COMMAND, CM_CONFIGURATION, 0); });
}

// Both lists time a pause by the keys' own stamps from the window system, not by when the
// program took them: keys typed together but taken after a long wait (a screen reader asking
// about the list, a search of thousands) add up, and keys typed a pause apart but taken at
// once start again. Same pause, same outcome, in the place list and in the zone list.
struct StampedSearch {
    int16_t List;
    const char* Start;
    const char* First;  // typed at once
    const char* Second; // typed after the gap
    bool PauseTyped;    // the stamps a pause apart; else the program takes them a pause apart
    const char* Selected;
};

std::string TypeStamped(ManualTimeSource& time, HWND dialog, const StampedSearch& search)
{
    const HWND list = GetDlgItem(dialog, search.List);
    auto* combo = static_cast<QComboBox*>(WidgetOf(list));
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(search.Start)));
    SetFocus(list);
    static unsigned long stamp = 1000;
    const auto interval = std::chrono::milliseconds(QApplication::keyboardInputInterval());
    stamp += 10 * interval.count();
    time.Advance(10 * interval);
    const auto type = [&](const char* letters) {
        for (const char* c = letters; *c; ++c) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(*c)));
            key.setTimestamp(stamp += 20);
            QApplication::sendEvent(combo, &key);
        }
    };
    type(search.First);
    if (search.PauseTyped)
        stamp += interval.count() + 100;
    else
        time.Advance(interval + std::chrono::milliseconds(300));
    type(search.Second);
    return GetDlgItemText(dialog, search.List);
}

TEST_F(ListSearchTest, BothListsTimeAPauseByTheKeysStamps)
{
    const StampedSearch searches[] = {
        {PlaceList, "", "tok", "yo", false, "Tokyo, Japan"},
        {PlaceList, "", "tok", "yo", true, "Yongzhou, China"},
        {ZoneList, "GMT-00 (Great Britain / U.K. / Iceland)", "gmt+0", "1", false, "GMT+01 (Western/Central Europe)"},
        {ZoneList, "GMT-00 (Great Britain / U.K. / Iceland)", "gmt+0", "1", true, "GMT-01 (Azores / Cape Verde Is.)"},
    };
    ScopedManualTime time;
    LayDownFiles();
    Start();
    std::vector<std::string> selected;
    for (int16_t id : {PlaceList, ZoneList}) {
        WithNextDialog([&](HWND dialog) {
            for (const StampedSearch& search : searches)
                if (search.List == id)
                    selected.push_back(TypeStamped(time, dialog, search));
            Click(dialog, IDCANCEL);
        });
        if (id == PlaceList)
            Window->SelectLocation(1);
        else
            SendMessage(Window->HWindow, WM_COMMAND, CM_CONFIGURATION, 0);
        RunUntilIdle();
    }
    ASSERT_EQ(selected.size(), std::size(searches));
    for (std::size_t i = 0; i < selected.size(); ++i)
        EXPECT_EQ(selected[i], searches[i].Selected)
            << searches[i].First << " then " << searches[i].Second << (searches[i].PauseTyped ? " typed a pause later" : " taken a pause later");
}

// In the open list the letters move the highlight the same way; Enter takes it.
TEST_F(ListSearchTest, TheOpenListSearchesAlikeAndEnterTakesTheEntry)
{
    ScopedManualTime time;
    LayDownFiles();
    Start();
    std::string highlighted;
    std::string taken;
    WithNextDialog([&](HWND dialog) {
        const HWND list = GetDlgItem(dialog, PlaceList);
        auto* combo = static_cast<QComboBox*>(WidgetOf(list));
        SetFocus(list);
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        Pause(time);
        QTest::keyClicks(combo->view(), "kong");
        highlighted = combo->view()->currentIndex().data().toString().toStdString();
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QTRY_VERIFY(!combo->view()->isVisible());
        taken = GetDlgItemText(dialog, PlaceList);
        Click(dialog, IDCANCEL);
    });
    Window->SelectLocation(1);
    RunUntilIdle();
    EXPECT_EQ(highlighted, "Hong Kong, (U.K./H.K.)");
    EXPECT_EQ(taken, "Hong Kong, (U.K./H.K.)");
}

// Letters that start no word of any place find nothing: the list stays where it was and
// beeps once for each key that found nothing, as for a refused key.
TEST_F(ListSearchTest, ThePlaceListBeepsAndStaysWhenTheLettersFindNothing)
{
    ScopedManualTime time;
    RecordingBeeper beeper;
    ScopedServices beeps({.Beep = &beeper});
    LayDownFiles();
    Start();
    std::string selected;
    WithNextDialog([&](HWND dialog) {
        selected = SearchIn(time, dialog, PlaceList, {"Tokyo, Japan", {"kyoto", "q"}, "", Gap::Within});
        Click(dialog, IDCANCEL);
    });
    Window->SelectLocation(1);
    RunUntilIdle();
    EXPECT_EQ(selected, "Kyoto, Japan");
    EXPECT_EQ(beeper.Types.size(), 1u) << "\"kyoto\" finds a place, \"kyotoq\" none";
}

// The list of thousands of places opens taller than Qt's ten rows, and resting the pointer on an
// entry of the open list tells its zone and how far it is from local time.
TEST_F(ListSearchTest, TheLongPlaceListOpensTallAndItsEntriesTellTheirOffset)
{
    const TimeZoneGuard zone("UTC0");
    LayDownFiles();
    Start();
    int rows = 0;
    QString note;
    WithNextDialog([&](HWND dialog) {
        auto* combo = static_cast<QComboBox*>(WidgetOf(GetDlgItem(dialog, PlaceList)));
        combo->setCurrentIndex(combo->findText("Mumbai, India"));
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QAbstractItemView* list = combo->view();
        // The popup may take a moment to reach its height (an opening effect, a slow build).
        const int rowHeight = std::max(1, list->sizeHintForRow(0));
        QTRY_VERIFY(list->viewport()->height() / rowHeight >= 16);
        rows = list->viewport()->height() / rowHeight;
        const QRect entry = list->visualRect(list->model()->index(combo->currentIndex(), 0));
        QHelpEvent help(QEvent::ToolTip, entry.center(), list->viewport()->mapToGlobal(entry.center()));
        QApplication::sendEvent(list->viewport(), &help);
        note = QToolTip::text();
        combo->hidePopup();
        Click(dialog, IDCANCEL);
    });
    Window->SelectLocation(1);
    RunUntilIdle();
    EXPECT_GE(rows, 16);
    EXPECT_EQ(note, "Asia/Kolkata, 5:30 ahead");
}

}
