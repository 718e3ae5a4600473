#pragma once
// What the tests, the benchmarks and the fuzzers do to the window core that the program never
// does: make the system run out of timers, and act inside the next modal run once its loop runs.
//
//   SetTimerAvailability(TimerAvailability::Exhausted);   // every SetTimer now returns 0
//   WhenNextModalRunStarts([&run] { run.End(IDOK); });    // run.Execute() returns IDOK at once

#include <functional>

// The system running out of timers, for tests of the program's "timer" failure paths.
enum class TimerAvailability { Available, Exhausted };
void SetTimerAvailability(TimerAvailability availability);

// Runs `callback` once, soon after the next modal run has started its loop (for tests that
// drive a modal dialog).
void WhenNextModalRunStarts(std::function<void()> callback);
