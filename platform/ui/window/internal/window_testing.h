#pragma once
// What the tests, the benchmarks and the fuzzers do to the window core that the program never
// does: make the system run out of timers, act inside the next modal run once its loop runs,
// and read what a window runs and shows that the program never asks for: its timers and the
// tooltip up now.
//
//   SetTimerAvailability(TimerAvailability::Exhausted);   // every SetTimer now returns 0
//   WhenNextModalRunStarts([&run] { run.End(IDOK); });    // run.Execute() returns IDOK at once
//   WindowTimers(window);                                  // {{435, 60000}}: timer 435, once a minute

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window/window_types.h"

// The system running out of timers, for tests of the program's "timer" failure paths.
enum class TimerAvailability { Available, Exhausted };
void SetTimerAvailability(TimerAvailability availability);

// Runs `callback` once, soon after the next modal run has started its loop (for tests that
// drive a modal dialog).
void WhenNextModalRunStarts(std::function<void()> callback);

// The timers a window runs now, by id.
struct WindowTimer {
    uint16_t Id = 0;
    uint16_t Milliseconds = 0;
    bool operator==(const WindowTimer&) const = default;
};
std::vector<WindowTimer> WindowTimers(HWND window);

// The text of the tooltip showing now for this window, as the window gave it (before the
// wrapping); "" when none is.
std::string ShownToolTip(HWND window);
