// What a screen reader finds in the main window: each row as its name, weekday and time, and
// the bottom line, renewed when the texts change; and nothing made while no reader listens.

#include "clock_window_fixture.h"

#include <QAccessible>
#include <QWidget>

#include "platform/ui/accessibility.h"
#include "platform/ui/messaging.h"
#include "platform/ui/native_lookup.h"

namespace {

// A screen reader that listens while the guard lives: Qt tells the program so, as its
// accessibility bridge does when one connects.
class ScreenReaderListening {
public:
    ScreenReaderListening() { QAccessible::setActive(true); }
    ~ScreenReaderListening() { QAccessible::setActive(false); }
    ScreenReaderListening(const ScreenReaderListening&) = delete;
    ScreenReaderListening& operator=(const ScreenReaderListening&) = delete;
};

std::vector<std::string> DrawnTexts(HWND window)
{
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(ClientWidgetOf(window));
    std::vector<std::string> texts;
    if (!client)
        return texts;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        if (child && child->role() == QAccessible::StaticText)
            texts.push_back(child->text(QAccessible::Name).toStdString());
    }
    return texts;
}

TEST_F(ClockWindowTest, RowsAndTheBottomLineReadAsText)
{
    SettingsRecord settings = DefaultSettings();
    settings.Zone[1] = 139;
    settings.Zone[2] = 0;
    settings.EnableCustom[3] = 1;
    settings.Custom[3] = "Office";
    LayDownFiles(settings);
    ScreenReaderListening reader;
    TClockWindow& window = Start();

    std::vector<std::string> texts = DrawnTexts(window.HWindow);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "Tokyo, Japan, Fri, 9:05 a.m.");
    EXPECT_EQ(texts[1], ""); // an empty row says nothing
    EXPECT_EQ(texts[2].rfind("Office, ", 0), 0u) << texts[2];
    EXPECT_EQ(texts[6], "Local: 12:05 a.m., Fri / Jan 1, 1993");
    // The buttons are still there for the reader, before the drawn texts.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(ClientWidgetOf(window.HWindow));
    EXPECT_EQ(client->childCount(), 6 + 7);
    EXPECT_EQ(client->indexOfChild(client->child(7)), 7);
    // The place of a row is the row's two boxes, on the screen.
    const QRect rowOne = client->child(6)->rect();
    EXPECT_EQ(rowOne.size(), QSize(351 - 10, 20));
    EXPECT_EQ(rowOne.topLeft(), ClientWidgetOf(window.HWindow)->mapToGlobal(QPoint(10, 31)));

    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    texts = DrawnTexts(window.HWindow);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "Tokyo, Japan, Fri, 9:06 a.m.");
    EXPECT_EQ(texts[6], "Local: 12:06 a.m., Fri / Jan 1, 1993");
}

TEST_F(ClockWindowTest, TheTextsAreMadeOnlyOnceAReaderListens)
{
    LayDownFiles();
    TClockWindow& window = Start();
    ASSERT_FALSE(AssistiveTechnologyListens());
    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    EXPECT_TRUE(AccessibleItems(window.HWindow).empty()) << "texts made while nobody listens";
    EXPECT_TRUE(DrawnTexts(window.HWindow).empty());

    // A reader that connects later finds the texts of now, and they are renewed from then on.
    ScreenReaderListening reader;
    std::vector<std::string> texts = DrawnTexts(window.HWindow);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[6], "Local: 12:06 a.m., Fri / Jan 1, 1993");
    EXPECT_EQ(AccessibleItems(window.HWindow).size(), 7u);
    Clock.Advance(1);
    SendMessage(window.HWindow, WM_TIMER, ClockTimerId, 0);
    texts = DrawnTexts(window.HWindow);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[6], "Local: 12:07 a.m., Fri / Jan 1, 1993");
}

}
