// meridex-bench-soak: the whole program for a simulated year on Qt's offscreen platform (see
// tests/soak/soak_run.h): the program's own minute timer from 1 January 1993 through the year's
// summer-time changes into 1994, with the configuration, location, set-time (and its notice)
// and About dialogs opened and closed 3000 times. Prints one line of what grew after the first
// simulated hour, with the minutes, the timer's wakes and the minutes shown on time; exits 1
// when the program could not run.
//
//   meridex-bench-soak [DAYS [DIALOGS]]
//   growth allocations=0 heap_bytes=1184 windows=0 drawing_objects=0 timers=0 widgets=0
//     spin_buttons=0 paint_entries=0 met=yes minutes=525600 wakes=1051200 shown=525600 dialogs=3000

#include <cstdio>
#include <cstdlib>

#include "platform/ui/services/desktop_session.h"
#include "tests/soak/soak_run.h"

namespace {

long long Grown(std::size_t before, std::size_t after)
{
    return static_cast<long long>(after) - static_cast<long long>(before);
}

}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    DesktopSession session(argc, argv);
    SoakPlan plan;
    if (argc > 1)
        plan.Days = std::atoi(argv[1]);
    if (argc > 2)
        plan.Dialogs = std::atoi(argv[2]);
    const SoakResult result = RunSoak(plan);
    if (!result.Started || !result.Problem.empty()) {
        std::fprintf(stderr, "meridex-bench-soak: %s\n", result.Problem.c_str());
        return 1;
    }
    const SoakCounts& before = result.AfterFirstHour;
    const SoakCounts& after = result.AtEnd;
    std::printf("growth allocations=%lld heap_bytes=%lld windows=%lld drawing_objects=%lld timers=%lld widgets=%lld "
                "spin_buttons=%lld paint_entries=%lld met=%s minutes=%lld wakes=%lld shown=%lld dialogs=%lld\n",
                static_cast<long long>(after.LiveAllocations - before.LiveAllocations),
                static_cast<long long>(after.LiveHeapBytes - before.LiveHeapBytes),
                Grown(before.Layer.Windows, after.Layer.Windows),
                Grown(before.Layer.DrawingObjects, after.Layer.DrawingObjects),
                Grown(before.Layer.Timers, after.Layer.Timers), Grown(before.Layer.Widgets, after.Layer.Widgets),
                Grown(before.PendingSpinButtons, after.PendingSpinButtons),
                Grown(before.RecordedPaintEntries, after.RecordedPaintEntries),
                NothingGrew(before, after) ? "yes" : "no", static_cast<long long>(result.Minutes),
                static_cast<long long>(result.Wakes), static_cast<long long>(result.MinuteTurnsShown),
                static_cast<long long>(result.DialogsRun));
    return 0;
}
