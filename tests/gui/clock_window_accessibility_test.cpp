// What a screen reader finds in the main window: each row as its name, weekday and time, and
// the bottom line, renewed when the texts change; and nothing made while no reader listens.

#include "tests/gui/clock_window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QWidget>

#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/internal/window_registry.h"
#include "resources/menu_resource.h"
#include "tests/harness/screen_reader_listening.h"
#include "tests/harness/window_harness.h"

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

// Qt reads a plain top-level widget as a filler; the main window reads as a frame with its caption.
TEST_F(ClockWindowTest, TheMainWindowReadsAsAFrameNamedByItsCaption)
{
    LayDownFiles(DefaultSettings());
    ScreenReaderListening reader;
    TClockWindow& window = Start();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(FindWindowRecord(window.HWindow)->Frame.data());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Meridex");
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

namespace {

// The accessible interfaces of the bar's six buttons, in bar order.
std::vector<QAccessibleInterface*> BarButtons(HWND window)
{
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(ClientWidgetOf(window));
    std::vector<QAccessibleInterface*> buttons;
    for (int i = 0; client && i < client->childCount(); ++i)
        if (QAccessibleInterface* child = client->child(i); child && child->role() == QAccessible::Button)
            buttons.push_back(child);
    return buttons;
}

TEST_F(ClockWindowTest, TheBarButtonsReadAsDisplayFieldsAndTheirPressOpensTheirRow)
{
    LayDownFiles(DefaultSettings());
    TClockWindow& window = Start();
    std::vector<QAccessibleInterface*> buttons = BarButtons(window.HWindow);
    ASSERT_EQ(buttons.size(), 6u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->text(QAccessible::Name).toStdString(), "Display field " + std::to_string(i + 1));
        ASSERT_NE(buttons[i]->actionInterface(), nullptr);
        EXPECT_TRUE(buttons[i]->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // Focus on a bar button shows as its focused state.
    SetFocus(GetDlgItem(window.HWindow, RowButtonId(2)));
    EXPECT_TRUE(buttons[1]->state().focused);
    EXPECT_FALSE(buttons[0]->state().focused);

    std::string title;
    int dialogs = 0;
    WhenModalLoopRuns([&] {
        const HWND dialog = TopLevelOf(GetFocus());
        ++dialogs;
        title = GetDlgItemText(dialog, 1001);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    buttons[2]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    RunUntilIdle();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(title, "Display Field 3");
}

}

namespace {

// The pixels of row `row`'s name box that are not the box's white background.
int InkInNameBox(HWND window, int row)
{
    const QImage image = WindowImage(window);
    const int top = 31 + 25 * (row - 1);
    int ink = 0;
    for (int y = top + 2; y < top + 18; ++y)
        for (int x = 12; x < 236; ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ++ink;
    return ink;
}

TEST_F(ClockWindowTest, CustomNamesDrawAndReadAsCodePage1252)
{
    SettingsRecord settings = DefaultSettings();
    settings.Zone[1] = 139;
    settings.Zone[2] = 139;
    settings.EnableCustom[1] = 1;
    settings.Custom[1] = "\x80\x93\x94\x85"; // the euro sign, curly quotes, the ellipsis
    settings.EnableCustom[2] = 1;
    settings.Custom[2] = "Z\xC3\xBCrich"; // written by hand in UTF-8
    LayDownFiles(settings);
    ScreenReaderListening reader;
    TClockWindow& window = Start();
    RunUntilIdle();
    const std::vector<std::string> texts = DrawnTexts(window.HWindow);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].rfind("€“”…, ", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("Zürich, ", 0), 0u) << texts[1];
    EXPECT_GT(InkInNameBox(window.HWindow, 1), 40) << "the characters of 0x80-0x9F draw as nothing";
}

}

namespace {

// The menu item of "Exact Time Zones" as a reader reads it, in its menu.
QAccessibleInterface* ExactZonesItem(HWND window)
{
    for (QMenu* menu : FindWindowRecord(window)->Frame->findChildren<QMenu*>()) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; list && i < list->childCount(); ++i)
            if (list->child(i)->text(QAccessible::Name) == "Exact Time Zones")
                return list->child(i);
    }
    return nullptr;
}

}

TEST_F(ClockWindowTest, ExactTimeZonesReadsAsACheckableItemWithItsCheck)
{
    SettingsRecord settings = DefaultSettings();
    settings.ExactZones = 0;
    LayDownFiles(settings);
    ScreenReaderListening listening;
    Start();
    QAccessibleInterface* item = ExactZonesItem(Handle());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->state().checkable);
    EXPECT_FALSE(item->state().checked);
    SendMessage(Handle(), WM_COMMAND, CM_EXACT_ZONES, 0);
    RunUntilIdle();
    EXPECT_TRUE(ExactZonesItem(Handle())->state().checkable);
    EXPECT_TRUE(ExactZonesItem(Handle())->state().checked) << "the mode on, the item checked";
}

// The rows take no focus: each bar button's description is its row's text and details, the
// same as the row's own text and description, so the keyboard reaches them.
TEST_F(ClockWindowTest, EachBarButtonDescribesItsRowWithItsDetails)
{
    SettingsRecord settings = DefaultSettings();
    settings.Zone[4] = 0; // an empty row: its text only
    LayDownFiles(settings);
    ScreenReaderListening listening;
    TClockWindow& window = Start();
    const std::vector<AccessibleItem> rows = AccessibleItems(window.HWindow);
    ASSERT_GE(rows.size(), 6u);
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(
            FindWindowRecord(GetDlgItem(window.HWindow, RowButtonId(row)))->Surface.data());
        const std::string details = AccessibleDescription(window.HWindow, static_cast<std::size_t>(row - 1));
        const std::string& text = rows[static_cast<std::size_t>(row - 1)].Text;
        // "2:05 p.m." ends its sentence: the details follow without a second period.
        const std::string stop = !text.empty() && text.back() == '.' ? " " : ". ";
        EXPECT_EQ(button->text(QAccessible::Description).toStdString(), details.empty() ? text : text + stop + details);
        EXPECT_EQ(button->text(QAccessible::Description).toStdString().find(".."), std::string::npos);
        EXPECT_EQ(details.empty(), row == 4);
    }
}
