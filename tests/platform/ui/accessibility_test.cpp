// The drawn texts a window exposes to assistive technology, made only while one listens.

#include <gtest/gtest.h>

#include <memory>

#include "tests/harness/screen_reader_listening.h"
#include "tests/harness/window_harness.h"
#include "platform/ui/window/accessibility.h"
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

}
