// Keeping a window on the screens there are, and centring one rectangle over another.

#include "platform/core/geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(KeepOnScreens, MovesAWindowTheLeastWayWhollyOntoTheScreenItOverlapsMost)
{
    // Right and bottom edges are exclusive: the second screen starts at x 1024, where the primary
    // ends, so a window starting there doesn't overlap the primary.
    const RECT primary {0, 0, 1024, 768};
    const RECT right {1024, 0, 2304, 1024};
    const RECT above {0, -600, 800, 0};
    struct Case {
        const char* What;
        RECT Window;
        std::vector<RECT> Screens;
        std::optional<POINT> Expected;
    };
    // A window is pulled back to the screen's far edge less its own size: 1024 - 363 = 661, 768 -
    // 251 = 517. Across two screens it covers 124 columns of the primary and 239 of the right one,
    // so x becomes 1024.
    const Case cases[] = {
        {"wholly on the screen stays", {41, 320, 404, 571}, {primary}, POINT {41, 320}},
        {"past the right edge comes back", {1000, 10, 1363, 240}, {primary}, POINT {661, 10}},
        {"past the bottom comes up", {41, 700, 404, 951}, {primary}, POINT {41, 517}},
        {"past the top-left corner comes down and right", {-50, -20, 313, 231}, {primary}, POINT {0, 0}},
        {"off every screen has no place", {2000, 10, 2363, 240}, {primary}, std::nullopt},
        {"touching an edge only is off it", {1024, 10, 1387, 240}, {primary}, std::nullopt},
        {"no screens, no place", {41, 320, 404, 571}, {}, std::nullopt},
        {"across two screens goes to the one it covers most", {900, 100, 1263, 351}, {primary, right}, POINT {1024, 100}},
        {"a screen above the primary one", {100, -300, 463, -49}, {primary, above}, POINT {100, -300}},
        {"larger than its screen keeps its corner on it", {-10, -10, 1100, 900}, {primary}, POINT {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepOnScreens(c.Window, c.Screens), c.Expected) << c.What;
}

TEST(CentredOver, PutsARectangleInTheMiddleOfAnother)
{
    // Half the difference in size is added to the corner: 100 + (363 - 263) / 2 = 150. Odd
    // differences drop the half, so 93 gives 41 + 46 = 87.
    EXPECT_EQ(CentredOver({100, 100, 463, 330}, 263, 130), (POINT {150, 150}));
    EXPECT_EQ(CentredOver({41, 320, 404, 571}, 270, 220), (POINT {87, 335}));
    EXPECT_EQ(CentredOver({0, 0, 100, 100}, 300, 300), (POINT {-100, -100})) << "larger than what it is centred over";
}

}
