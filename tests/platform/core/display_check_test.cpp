// The display check that runs before the toolkit starts, over a fake environment.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/display_check.h"

namespace {

// A name not in the map gives nullopt, while a variable set to nothing gives an empty string, so
// the two can be told apart. The lambda keeps its own copy of the map and can outlive the
// argument.
EnvironmentLookup Environment(std::map<std::string, std::string> variables)
{
    return [variables](const char* name) -> std::optional<std::string> {
        auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(DisplayCheck, AWindowNeedsADisplayThePlatformCanReach)
{
    struct Case {
        const char* What;
        std::map<std::string, std::string> Variables;
        std::vector<std::string> Arguments;
        bool Usable;
    };
    // Without a chosen platform either display variable will do; a chosen one needs its own. With
    // xcb, WAYLAND_DISPLAY=w does not help, while the list wayland;xcb is satisfied by DISPLAY
    // alone. Anything after a colon is options, not part of the name.
    const Case cases[] = {
        {"nothing set", {}, {}, false},
        {"X11", {{"DISPLAY", ":0"}}, {}, true},
        {"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {"Wayland by an inherited socket", {{"WAYLAND_SOCKET", "3"}}, {}, true},
        {"variables set but empty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
        {"session type alone is no display", {{"XDG_SESSION_TYPE", "wayland"}}, {}, false},
        {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"a platform with options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, {}, true},
        {"xcb chosen, only Wayland there", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}}, {}, false},
        {"wayland chosen, only X11 there", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, {}, false},
        {"wayland-egl chosen, Wayland there", {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "w"}}, {}, true},
        {"a list falls back to X11", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, {}, true},
        {"a list with nothing there", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, false},
        {"an empty choice is the default", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}}, {}, true},
        {"the command line names a platform", {}, {"-platform", "offscreen"}, true},
        {"the command line names an X display", {}, {"-display", ":1"}, true},
        {"private mode is no platform", {}, {"/P"}, false},
    };
    for (const Case& c : cases) {
        // No value means that a window can be opened; otherwise the text says why not.
        std::optional<std::string> problem = DisplayProblem(c.Arguments, Environment(c.Variables));
        EXPECT_EQ(!problem.has_value(), c.Usable) << c.What << ": " << problem.value_or("usable");
        if (problem) {
            // The problem has to fit on one line and name a variable to set. WAYLAND_DISPLAY
            // passes this search too, as it contains DISPLAY.
            EXPECT_EQ(problem->find('\n'), std::string::npos) << c.What;
            EXPECT_NE(problem->find("DISPLAY"), std::string::npos) << c.What << ": " << *problem;
        }
    }
}

TEST(DisplayCheck, TheLineNamesAChosenPlatform)
{
    // The variables are named in the order of the chosen list: wayland;xcb puts WAYLAND_DISPLAY
    // first, while the default puts DISPLAY first.
    EXPECT_EQ(DisplayProblem({}, Environment({})), "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    EXPECT_EQ(DisplayProblem({}, Environment({{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}})),
        "no display for QT_QPA_PLATFORM 'xcb' (DISPLAY is not set)");
    EXPECT_EQ(DisplayProblem({}, Environment({{"QT_QPA_PLATFORM", "wayland;xcb"}})),
        "no display for QT_QPA_PLATFORM 'wayland;xcb' (neither WAYLAND_DISPLAY nor DISPLAY is set)");
}

}
