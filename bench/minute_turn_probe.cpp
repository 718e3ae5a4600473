// meridex-bench-minute: the program itself, started as main() starts it on the real clock and
// Qt's real timers, that notes how long after each turn of the computer's minute its main
// window painted the new minute. The first turn after start is left out (its wait was shorter
// than a minute); after TURNS more (each after a whole minute's wait) it prints one line and
// closes its window.
//
//   meridex-bench-minute [TURNS]        (default 3)
//   late_ms=1.2,0.9,1.4 worst_ms=1.4 early=0 turns=3
//
// The first paint in the first half of a minute counts for its turn; a paint in the last second
// before a turn is counted as early (the window showed a minute before it began, or repainted
// the old one). Paints at other moments (an exposure) are not counted.

#include <QAbstractEventDispatcher>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program_body.h"
#include "platform/ui/services/desktop_session.h"
#include "platform/ui/services/system_services_install.h"
#include "platform/ui/window/application.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/window_creation.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::seconds CountedAfterTurn {30};
constexpr std::chrono::seconds EarlyBeforeTurn {1};

struct TurnWatch {
    std::size_t TurnsWanted = 3;
    std::size_t PaintsSeen = 0;
    std::chrono::system_clock::time_point StartMinute; // the minute the program started in
    std::chrono::system_clock::time_point LastTurnCounted;
    std::vector<double> LateMilliseconds;
    int Early = 0;
};

std::size_t PaintsOf(HWND window)
{
    return static_cast<std::size_t>(std::count_if(ThePaintRecord().Paints.begin(), ThePaintRecord().Paints.end(),
        [window](const PaintEntry& paint) { return paint.Window == window; }));
}

// Start-up paints fall in the minute of the start and the first turn after it is left out,
// so only turns from the second after start count.
void NotePaint(TurnWatch& watch, std::chrono::system_clock::time_point paintedAt)
{
    const auto turn = std::chrono::floor<std::chrono::minutes>(paintedAt);
    const auto intoMinute = paintedAt - turn;
    if (turn <= watch.StartMinute)
        return;
    if (intoMinute >= std::chrono::minutes(1) - EarlyBeforeTurn) {
        ++watch.Early;
        return;
    }
    if (turn < watch.StartMinute + std::chrono::minutes(2) || intoMinute >= CountedAfterTurn
        || turn == watch.LastTurnCounted)
        return;
    watch.LastTurnCounted = turn;
    watch.LateMilliseconds.push_back(Milliseconds(intoMinute).count());
}

void Report(const TurnWatch& watch)
{
    std::string late;
    for (double milliseconds : watch.LateMilliseconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%.1f", late.empty() ? "" : ",", milliseconds);
        late += text;
    }
    const double worst = watch.LateMilliseconds.empty()
        ? 0.0 : *std::max_element(watch.LateMilliseconds.begin(), watch.LateMilliseconds.end());
    std::printf("late_ms=%s worst_ms=%.1f early=%d turns=%zu\n", late.c_str(), worst, watch.Early,
        watch.LateMilliseconds.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    DesktopSession session(argc, argv);
    InstalledSystemServices services;
    ScopedPaintRecording recording; // the paints come from the paint record
    TurnWatch watch;
    if (argc > 1)
        watch.TurnsWanted = static_cast<std::size_t>(std::max(1, std::atoi(argv[1])));
    watch.StartMinute = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&] {
        TApplication* application = TApplication::Current();
        HWND window = application != nullptr ? application->MainWindowHandle() : NoWindow;
        if (window == NoWindow)
            return;
        const std::size_t paints = PaintsOf(window);
        if (paints == watch.PaintsSeen)
            return;
        watch.PaintsSeen = paints;
        NotePaint(watch, std::chrono::system_clock::now());
        if (watch.LateMilliseconds.size() >= watch.TurnsWanted) {
            Report(watch);
            DestroyWindow(window);
        }
    });
    return RunProgram(session.Arguments());
}
