// What a screen reader finds in the main window: each row as its name, weekday and time, and
// the bottom line, renewed when the texts change.

#include "clock_window_fixture.h"

#include <QAccessible>
#include <QWidget>

#include "platform/ui/accessibility.h"
#include "platform/ui/messaging.h"
#include "platform/ui/native_lookup.h"

namespace {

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

}
