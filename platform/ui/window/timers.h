#pragma once
// Message timers per window and id: WM_TIMER with wParam = the id arrives every interval,
// also while a modal dialog runs its own loop.
//
//   SetTimer(window, 435, 10000)   // 435; WM_TIMER(435) every ten seconds until KillTimer

#include "platform/ui/window_types.h"

// Starts (or restarts) the window's timer `id`; returns id, or 0 when refused (stale window,
// id 0, or timers made unavailable below).
uint16_t SetTimer(HWND window, uint16_t id, uint16_t milliseconds);
bool KillTimer(HWND window, uint16_t id);

// The system running out of timers, for tests of the program's "timer" failure paths.
enum class TimerAvailability { Available, Exhausted };
void SetTimerAvailability(TimerAvailability availability);
