// meridex-bench-window: what one timer tick of the main window costs, in process on Qt's
// offscreen platform. The program's application object makes and shows the window as main()
// does, over a fake clock and fake paths in a temporary directory that already holds a
// settings file; the benchmarks run inside its message loop and then close the window.
//
//   TickWithinTheMinute  WM_TIMER with the clock unchanged: nothing may be invalidated or
//                        painted (counter PaintedPixels, refused unless 0).
//   TickAtTheMinuteTurn  the clock one minute on, WM_TIMER, the queue run until the paint is
//                        done: counters PaintedPixels and TimeAndBottomBoxPixels (the six time
//                        boxes and the bottom box), refused unless the two are equal.
//   PlaceListRead        the list of places read from the system's zoneinfo folder and the
//                        compiled-in cities, as the first location dialog of a run does.
//   LocationDialogOpens  row 1's location dialog made, its list filled with every place and
//                        shown, up to its modal loop (the list read before, as from the second
//                        opening on): counter Entries, refused unless above the 181 built-in ones.
//   PlannerOpens         Options, Plan a Time: the dialog made with its rows and strips of hours
//                        and shown, up to its modal loop.
//   PlannerMovesTheMoment  in the open planner, the moment an hour later (the hour arrow's
//                        command) and the queue run until the dialog has painted it: counter
//                        StripPixels (the strips' painted pixels a step), refused unless above 0.
//
// Pixels come from the layer's paint record, in logical pixels of each painted region.

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/clock_app.h"
#include "app/clock_window.h"
#include "tests/harness/clock_window_probe.h"
#include "tests/doubles/fake_clock.h"
#include "tests/doubles/fake_clock_setter.h"
#include "tests/doubles/fake_paths.h"
#include "tests/doubles/recording_beeper.h"
#include "tests/doubles/recording_help_engine.h"
#include "tests/doubles/recording_message_boxes.h"
#include "engine/zone_tables.h"
#include "exact/database_zones.h"
#include "exact/place_catalogue.h"
#include "platform/ui/window/application.h"
#include "platform/ui/services/desktop_session.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/internal/window_testing.h"
#include "platform/ui/services/system_services_install.h"
#include "resources/dialog_templates_plan_time.h"
#include "resources/menu_resource.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "settings/settings_file.h"

namespace {

// Rounds of the queue that settle every chain of posted work one message starts.
constexpr int SettlingRounds = 10;
// A paint that has not come after this many rounds is not coming.
constexpr int MostRoundsToAPaint = 1000;

TClockWindow* TheWindow = nullptr;
FakeClock* TheClock = nullptr;

void RunQueueRounds(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

int64_t PaintedPixels(HWND window)
{
    int64_t pixels = 0;
    for (const PaintEntry& paint : ThePaintRecord().Paints)
        pixels += paint.Window == window ? paint.PixelCount : 0;
    return pixels;
}

bool OtherWindowPainted(HWND window)
{
    for (const PaintEntry& paint : ThePaintRecord().Paints)
        if (paint.Window != window)
            return true;
    return false;
}

int64_t Area(const RECT& rect) { return static_cast<int64_t>(rect.right - rect.left) * (rect.bottom - rect.top); }

// The six time boxes and the bottom box do not overlap, so their areas add up.
int64_t TimeAndBottomBoxPixels(const TClockWindow& window)
{
    int64_t pixels = Area(Probe(window).Geometry().LocalRect);
    for (int row = 1; row <= DisplayFieldCount; ++row)
        pixels += Area(Probe(window).Geometry().TimeRect[row]);
    return pixels;
}

void TickWithinTheMinute(benchmark::State& state)
{
    const HWND window = TheWindow->HWindow;
    int64_t painted = 0;
    std::size_t invalidations = 0;
    for (auto _ : state) {
        ResetPaintRecord();
        SendMessage(window, WM_TIMER, ClockTimerId, 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        painted += PaintedPixels(window);
        invalidations += ThePaintRecord().Invalidations.size();
    }
    // Whatever a tick might have left posted must show up here too.
    RunQueueRounds(SettlingRounds);
    painted += PaintedPixels(window);
    invalidations += ThePaintRecord().Invalidations.size();
    state.counters["PaintedPixels"] = static_cast<double>(painted);
    // Every benchmark of a CSV report carries the same counters; here it is what a turn would paint.
    state.counters["TimeAndBottomBoxPixels"] = static_cast<double>(TimeAndBottomBoxPixels(*TheWindow));
    if (painted != 0 || invalidations != 0)
        state.SkipWithError("a tick within the minute invalidated or painted the window");
}

void TickAtTheMinuteTurn(benchmark::State& state)
{
    const HWND window = TheWindow->HWindow;
    const int64_t boxPixels = TimeAndBottomBoxPixels(*TheWindow);
    int64_t lastPainted = 0;
    bool unpainted = false;
    bool otherPainted = false;
    bool mismatch = false;
    for (auto _ : state) {
        ResetPaintRecord();
        TheClock->Advance(1);
        SendMessage(window, WM_TIMER, ClockTimerId, 0);
        int rounds = 0;
        while (ThePaintRecord().Paints.empty() && rounds++ < MostRoundsToAPaint)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        lastPainted = PaintedPixels(window);
        unpainted = unpainted || ThePaintRecord().Paints.empty();
        otherPainted = otherPainted || OtherWindowPainted(window);
        mismatch = mismatch || lastPainted != boxPixels;
    }
    // A second paint of the same tick would come after the first: settle and count it.
    ResetPaintRecord();
    RunQueueRounds(SettlingRounds);
    mismatch = mismatch || PaintedPixels(window) != 0;

    state.counters["PaintedPixels"] = static_cast<double>(lastPainted);
    state.counters["TimeAndBottomBoxPixels"] = static_cast<double>(boxPixels);
    if (unpainted)
        state.SkipWithError("a tick at the minute turn was not painted");
    else if (otherPainted || mismatch)
        state.SkipWithError("a tick at the minute turn painted other than the time boxes and the bottom box");
}

void PlaceListRead(benchmark::State& state)
{
    std::size_t entries = 0;
    for (auto _ : state)
        entries = LoadPlaceCatalogue(ZoneInfoDirectory()).Entries().size();
    state.counters["Entries"] = static_cast<double>(entries);
}

void LocationDialogOpens(benchmark::State& state)
{
    SystemPlaceCatalogue(); // read once, as the first opening does
    LRESULT entries = 0;
    for (auto _ : state) {
        WhenNextModalRunStarts([&state, &entries] {
            // The dialog is made, filled and shown: the rest is the user's.
            state.PauseTiming();
            const HWND dialog = TopLevelOf(GetFocus());
            entries = SendDlgItemMessage(dialog, 1002, CB_GETCOUNT, 0, 0);
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        TheWindow->SelectLocation(1);
        state.ResumeTiming();
    }
    state.counters["Entries"] = static_cast<double>(entries);
    if (entries <= LocationCount)
        state.SkipWithError("the location list did not hold the database's places");
}

void PlannerOpens(benchmark::State& state)
{
    for (auto _ : state) {
        WhenNextModalRunStarts([&state] {
            state.PauseTiming();
            SendMessage(TopLevelOf(GetFocus()), WM_COMMAND, IDCANCEL, 0);
        });
        SendMessage(TheWindow->HWindow, WM_COMMAND, CM_PLAN_TIME, 0);
        state.ResumeTiming();
    }
}

void PlannerMovesTheMoment(benchmark::State& state)
{
    int64_t stripPixels = 0;
    int64_t steps = 0;
    WhenNextModalRunStarts([&] {
        RunQueueRounds(SettlingRounds); // the opening paints and the posted focus
        const HWND dialog = TopLevelOf(GetFocus());
        const HWND arrow = GetDlgItem(dialog, PlanHourLaterId);
        std::vector<HWND> strips;
        for (int row = 1; row <= DisplayFieldCount; ++row)
            strips.push_back(GetDlgItem(dialog, static_cast<int16_t>(PlanStripIdBase + row)));
        for (auto _ : state) {
            ResetPaintRecord();
            SendMessage(dialog, WM_COMMAND, PlanHourLaterId, MakeLParam(arrow, 0));
            RunQueueRounds(SettlingRounds);
            for (HWND strip : strips)
                stripPixels += PaintedPixels(strip);
            ++steps;
        }
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    SendMessage(TheWindow->HWindow, WM_COMMAND, CM_PLAN_TIME, 0);
    state.counters["StripPixels"] = steps > 0 ? static_cast<double>(stripPixels) / static_cast<double>(steps) : 0.0;
    if (stripPixels == 0)
        state.SkipWithError("the strips were not painted after a step");
}

BENCHMARK(TickWithinTheMinute);
BENCHMARK(TickAtTheMinuteTurn);
BENCHMARK(PlaceListRead)->Unit(benchmark::kMillisecond);
BENCHMARK(LocationDialogOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(PlannerOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(PlannerMovesTheMoment)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    DesktopSession session(argc, argv);
    InstalledSystemServices realServices;
    ScopedPaintRecording recording; // the figures come from the paint record

    // Nothing of the machine is touched: the clock, the paths, help, beeps and boxes are doubles.
    FakeClock clock {{1993, 1, 1, 5, 0, 5, 0}};
    FakeClockSetter clockSetter(&clock);
    FakePaths paths;
    RecordingHelpEngine help;
    RecordingBeeper beeper;
    RecordingMessageBoxes messageBoxes;
    ScopedServices doubles({.Clock = &clock, .ClockSetter = &clockSetter, .Paths = &paths, .Help = &help,
        .Beep = &beeper, .MessageBoxes = &messageBoxes});
    const std::string iniPath = paths.ConfigDirectory() + "/MERDX21.INI";
    if (!WriteSettings(DefaultSettings(), iniPath)) {
        std::fprintf(stderr, "meridex-bench-window: cannot write %s\n", iniPath.c_str());
        return 1;
    }
    // The help file beside the program, or the start tells the user that it is missing.
    const std::string helpPath = paths.ExecutableDirectory() + "/MERDX21.HLP";
    if (std::FILE* helpFile = std::fopen(helpPath.c_str(), "wb")) {
        std::fputs("help", helpFile);
        std::fclose(helpFile);
    }
    TheClock = &clock;

    int status = 0;
    TClockApp application("MERDX21", {});
    // The first turn of the loop comes after the window is made and shown.
    QTimer::singleShot(0, [&] {
        TheWindow = dynamic_cast<TClockWindow*>(application.MainWindow);
        if (TheWindow == nullptr || TheWindow->HWindow == NoWindow) {
            std::fprintf(stderr, "meridex-bench-window: the main window was not made\n");
            status = 1;
        } else {
            RunQueueRounds(SettlingRounds); // the first paints of the start
            benchmark::RunSpecifiedBenchmarks();
        }
        if (!messageBoxes.Calls.empty()) {
            std::fprintf(stderr, "meridex-bench-window: the window showed a message: %s\n",
                messageBoxes.Calls.front().Text.c_str());
            status = 1;
        }
        if (TheWindow != nullptr && TheWindow->HWindow != NoWindow)
            DestroyWindow(TheWindow->HWindow);
    });
    application.Run();
    benchmark::Shutdown();
    return status;
}
