#pragma once
// A long run of the whole program in process, on Qt's offscreen platform over the test
// doubles (a clock that runs with a manual time source, fake paths in a temporary directory,
// recorded boxes, beeps and help, a clock setter that refuses): the main window made and shown
// as main() makes it, and the time moved on a minute at a time through minute turns,
// midnights, a year's end, the local clock's summer-time changes (New York's rules) and those
// of the places' rules. The window's own timer runs on that source and fires when it asked to,
// as often as it asks; after each minute the window must show the minute that has just begun.
// The configuration, location, set-time (with its refusal notice), About and Plan a Time dialogs are opened
// and closed in turn, spread over the run.
//
// What the program holds is counted after the first simulated hour (by when every kind of
// dialog has been open twice and every printable character drawn in every font, so that Qt's
// first-use caches are filled) and again at the end; a program whose state does not grow with
// uptime gives the same counts. The layer's objects are counted exactly. Live allocations and
// malloc's bytes in use also move with Qt's own timers, which follow real time, not the
// simulated clock (the font cache letting an idle engine go, the thread pool's threads ending):
// a few allocations and some kilobytes either way, against the thousands of allocations and
// megabytes a leak of one allocation per dialog or per minute leaves after a month. Run it with
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0, or malloc's per-thread cache of freed blocks
// (counted as in use) adds up to some hundred kilobytes of noise.
//
//   SoakResult result = RunSoak({.Days = 30, .Dialogs = 300});
//   NothingGrew(result.AfterFirstHour, result.AtEnd)

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ui/window/internal/instrumentation.h"

struct SoakCounts {
    int64_t LiveAllocations = 0;  // operator new minus operator delete
    int64_t LiveHeapBytes = 0;    // malloc's bytes in use (mallinfo2); 0 where it is not known
    LayerObjectCounts Layer;      // window handles, drawing objects, timers, widgets
    std::size_t PendingSpinButtons = 0;
    std::size_t RecordedPaintEntries = 0; // the layer's paint record: empty unless a test records
    bool operator==(const SoakCounts&) const = default;
};

struct SoakPlan {
    int Days = 365;     // simulated days, from Friday 1 January 1993 00:05 New York time
    int Dialogs = 3000; // dialogs opened and closed over the run, the kinds in turn
};

struct SoakResult {
    bool Started = false;  // false when the window could not be made (Problem says why)
    std::string Problem;   // also set when a dialog did not open or the window showed a notice of its own
    SoakCounts AfterFirstHour;
    SoakCounts AtEnd;
    int64_t Minutes = 0;          // minutes the time moved on
    int64_t Wakes = 0;            // ticks of the program's timers over the run
    int64_t DialogsRun = 0;
    int64_t MinuteTurnsShown = 0; // minutes that ended with the window showing the new local time,
                                  // 10 ms after the turn
};

// Needs a QApplication on the offscreen platform; installs its own doubles for the run.
SoakResult RunSoak(const SoakPlan& plan);

constexpr int64_t AllocationNoise = 2;         // live allocations either way
constexpr int64_t HeapNoiseBytes = 32 * 1024;  // malloc's bytes in use either way

// True when nothing grew from `before` to `after`: the same windows, drawing objects, timers,
// widgets, pending spin buttons and paint record entries, and live allocations and heap bytes
// within the noise above.
bool NothingGrew(const SoakCounts& before, const SoakCounts& after);

// "+0 allocations, +0 bytes, ..." : the growth from `before` to `after`, every field named.
std::string DescribeGrowth(const SoakCounts& before, const SoakCounts& after);
