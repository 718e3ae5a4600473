// The drawn texts a window exposes to assistive technology, made only while one listens; the
// text that reads as focused while the window itself has the focus; a notification said at once.
// (Offscreen, Qt sends its accessibility events nowhere: what they make a reader say is checked
// with Orca itself, in the e2e scenario heard_by_orca.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "tests/harness/screen_reader_listening.h"
#include "tests/harness/window_harness.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

std::unique_ptr<TWindow> ShownWindow()
{
    auto window = std::make_unique<TWindow>(nullptr, "Texts");
    window->Attr.W = 120;
    window->Attr.H = 80;
    window->Create();
    ShowWindow(window->HWindow, SW_SHOW);
    RunUntilIdle();
    return window;
}

TEST(Accessibility, ASourceIsAskedOnlyWhileAReaderListensAndNeverAfterItsWindowIsDestroyed)
{
    auto live = ShownWindow();
    auto destroyed = ShownWindow();
    int liveAsked = 0;
    bool destroyedAsked = false;
    SetAccessibleItems(live->HWindow, [&] {
        ++liveAsked;
        return std::vector<AccessibleItem> {{"Tokyo, Japan", {0, 0, 60, 20}}};
    });
    // The source belongs to an object that goes with its window, as a window object's does.
    SetAccessibleItems(destroyed->HWindow, [&] {
        destroyedAsked = true;
        return std::vector<AccessibleItem> {};
    });
    EXPECT_EQ(liveAsked, 0) << "texts made while nobody listens";
    DestroyWindow(destroyed->HWindow); // its surface goes later, when the queue runs

    ScreenReaderListening reader;
    EXPECT_EQ(liveAsked, 1);
    EXPECT_FALSE(destroyedAsked) << "a destroyed window's source was asked";
    ASSERT_EQ(AccessibleItems(live->HWindow).size(), 1u);
    EXPECT_EQ(AccessibleItems(live->HWindow)[0].Text, "Tokyo, Japan");
    RunUntilIdle();
}

QAccessibleInterface* SurfaceInterface(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record && record->Surface ? QAccessible::queryAccessibleInterface(record->Surface.data()) : nullptr;
}

TEST(Accessibility, TheFocusItemReadsAsFocusedWhileTheWindowItselfHasTheFocus)
{
    auto window = ShownWindow();
    ScreenReaderListening reader;
    const std::vector<AccessibleItem> items {{"Tokyo, Japan", {0, 0, 60, 20}}, {"Local: 9:00", {0, 20, 60, 40}}};
    SetAccessibleItems(window->HWindow, items);
    SetAccessibleFocusItem(window->HWindow, 0);
    QAccessibleInterface* surface = SurfaceInterface(window->HWindow);
    ASSERT_NE(surface, nullptr);

    SetFocus(NoWindow);
    RunUntilIdle();
    EXPECT_EQ(surface->focusChild(), nullptr);
    EXPECT_FALSE(surface->child(0)->state().focused);
    EXPECT_TRUE(surface->child(0)->state().focusable);
    EXPECT_FALSE(surface->child(1)->state().focusable);

    SetFocus(window->HWindow);
    RunUntilIdle();
    ASSERT_NE(surface->focusChild(), nullptr);
    EXPECT_EQ(surface->focusChild()->text(QAccessible::Name).toStdString(), "Tokyo, Japan");
    EXPECT_TRUE(surface->child(0)->state().focused);
    EXPECT_FALSE(surface->state().focused) << "two focused objects: the surface and its item";
    EXPECT_FALSE(surface->child(1)->state().focused);
    RunUntilIdle();
}

// Said at once, whatever has the focus: a notification among the window's texts, with the
// last text said. (What a reader hears of it is checked with Orca itself, in the e2e scenario.)
TEST(Accessibility, AnAnnouncementIsANotificationOfTheWindowWithTheLastTextSaid)
{
    auto window = ShownWindow();
    SetAccessibleItems(window->HWindow, std::vector<AccessibleItem> {{"Tokyo, Japan", {0, 0, 60, 20}}});
    AnnounceToReader(window->HWindow, "nobody hears this");
    ScreenReaderListening reader;
    QAccessibleInterface* surface = SurfaceInterface(window->HWindow);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->childCount(), 1) << "a notification made while nobody listened";
    AnnounceToReader(window->HWindow, "Exact Time Zones on");
    AnnounceToReader(window->HWindow, "Exact Time Zones off");
    ASSERT_EQ(surface->childCount(), 2);
    QAccessibleInterface* notification = surface->child(1);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name).toStdString(), "Exact Time Zones off");
    EXPECT_EQ(notification->parent(), surface);
    EXPECT_EQ(surface->indexOfChild(notification), 1);
    RunUntilIdle();
}

}
