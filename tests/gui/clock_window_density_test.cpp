// The main window on a screen scaled by a fraction: its box outlines and panel edges keep one
// device width wherever they lie, read from the backing image at ratios 1.25 and 1.5.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/painting.h"

namespace {

// The lengths of the runs of `colour` down the device column `x` of the image.
std::vector<int> RunsDown(const QImage& image, int x, const QColor& colour, int end)
{
    std::vector<int> runs;
    int length = 0;
    for (int y = 0; y < end; ++y) {
        if (image.pixelColor(x, y) == colour) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    if (length > 0)
        runs.push_back(length);
    return runs;
}

TEST_F(ClockWindowTest, TheBoxOutlinesKeepOneDeviceWidthAtFractionalRatios)
{
    SettingsRecord settings = DefaultSettings();
    settings.ButtonBar = 0;
    LayDownFiles(settings);
    for (double ratio : {1.25, 1.5}) {
        SCOPED_TRACE(ratio);
        OverrideDevicePixelRatio(ratio);
        TClockWindow& window = Start();
        OverrideDevicePixelRatio(0);
        InvalidateRect(window.HWindow, nullptr, true);
        RunUntilIdle();
        const QImage image = WindowImage(window.HWindow);
        ASSERT_EQ(image.devicePixelRatio(), ratio);
        const int line = static_cast<int>(std::lround(ratio));
        // Right of every name, inside the name boxes, above the bottom line: the six boxes' top
        // and bottom edges.
        const int rowsEnd = static_cast<int>(Probe(window).Geometry().LineTop[7] * ratio) - 1;
        const std::vector<int> names = RunsDown(image, static_cast<int>(230 * ratio), QColor(0, 0, 0), rowsEnd);
        ASSERT_EQ(names.size(), 12u);
        for (int length : names)
            EXPECT_EQ(length, line);
        // Left of the boxes, down the whole window: the panel's white top edge, its black bottom.
        const int column = static_cast<int>(7 * ratio);
        const std::vector<int> black = RunsDown(image, column, QColor(0, 0, 0), image.height());
        const std::vector<int> white = RunsDown(image, column, QColor(255, 255, 255), image.height());
        ASSERT_EQ(black.size(), 1u);
        ASSERT_EQ(white.size(), 1u);
        EXPECT_EQ(black[0], line) << "the panel's bottom edge";
        EXPECT_EQ(white[0], line) << "the panel's top edge";
        Window.reset();
    }
}

}
