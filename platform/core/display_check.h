#pragma once
// Whether the desktop can give the program a window, decided from the environment before the
// toolkit starts: the toolkit ends a program that finds no display with an abort and a page of
// advice, where a user wants one line and an exit status.
//
//   DisplayProblem({}, lookup with DISPLAY=":0")        // empty: an X server is named
//   DisplayProblem({}, lookup with nothing set)          // "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
//   DisplayProblem({}, lookup with QT_QPA_PLATFORM="offscreen")   // empty: that platform needs no display

#include <functional>
#include <optional>
#include <span>
#include <string>

// The value of an environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The real environment of the process.
std::optional<std::string> ProcessEnvironment(const char* name);

// Empty when a window can be shown, else one line that says why not. The platforms tried are
// those of QT_QPA_PLATFORM ("wayland;xcb", options after ':' ignored), else X11 and Wayland.
// X11 needs DISPLAY, Wayland needs WAYLAND_DISPLAY or WAYLAND_SOCKET (set and not empty); any
// other platform (offscreen, eglfs, vnc ...) is the toolkit's to judge, and so is a command line
// that names a platform or an X display itself (-platform NAME, -display :1).
std::optional<std::string> DisplayProblem(std::span<const std::string> arguments, const EnvironmentLookup& environment);
