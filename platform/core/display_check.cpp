/*
 * Decides from the command line and a few environment variables whether the toolkit will find a
 * display, and words the reason when it will not. DisplayProblem asks the environment through a
 * callable, so ProcessEnvironment, which wraps getenv, can be replaced by a made-up lookup. The
 * most explicit choice wins: first the arguments, then the platform list, then the display
 * variables alone.
 */
#include "platform/core/display_check.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/program_texts.h"

namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name)
{
    std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

// "wayland;xcb:option=1" -> {"wayland", "xcb"}
std::vector<std::string> PlatformNames(std::string_view list)
{
    std::vector<std::string> names;
    while (!list.empty()) {
        std::size_t end = list.find(';');
        std::string_view entry = list.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        // Entries such as "" or ":option" are dropped, so a list of ";" comes out empty and is
        // treated like an unset variable.
        if (!entry.empty())
            names.emplace_back(entry);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return names;
}

// The toolkit's own options that choose the platform or the X display ("-display :1").
bool NamesPlatformOrDisplay(std::span<const std::string> arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "-platform" || argument == "--platform" || argument == "-display" || argument == "--display")
            return true;
    return false;
}

}

std::optional<std::string> ProcessEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::string> DisplayProblem(std::span<const std::string> arguments, const EnvironmentLookup& environment)
{
    if (NamesPlatformOrDisplay(arguments))
        return std::nullopt;
    const bool x11 = IsSet(environment, "DISPLAY");
    const bool wayland = IsSet(environment, "WAYLAND_DISPLAY") || IsSet(environment, "WAYLAND_SOCKET");
    std::optional<std::string> chosen = environment("QT_QPA_PLATFORM");
    std::vector<std::string> names = PlatformNames(chosen.value_or(""));
    if (names.empty()) {
        if (x11 || wayland)
            return std::nullopt;
        return Marked("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    std::vector<std::string> missing;
    // One usable name is enough. With nothing set, "wayland;offscreen" is no problem, because
    // "offscreen" is left to the toolkit.
    for (const std::string& name : names) {
        const bool needsX11 = name == "xcb";
        const bool needsWayland = name.starts_with("wayland");
        if ((!needsX11 && !needsWayland) || (needsX11 && x11) || (needsWayland && wayland))
            return std::nullopt;
        std::string variable = needsX11 ? "DISPLAY" : "WAYLAND_DISPLAY";
        // "wayland;wayland-egl" lacks the same variable twice and records it once, so the wording
        // below has one or two names to deal with.
        if (std::find(missing.begin(), missing.end(), variable) == missing.end())
            missing.push_back(variable);
    }
    const std::string unset = missing.size() == 1 ? missing[0] + " is not set"
                                                  : "neither " + missing[0] + " nor " + missing[1] + " is set";
    // chosen holds a value here: names is not empty, and an unset variable would have given an
    // empty list.
    return "no display for QT_QPA_PLATFORM '" + *chosen + "' (" + unset + ")";
}
