#include "tests/soak/soak_run.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QWidget>

#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "app/clock_window.h"
#include "tests/harness/clock_window_probe.h"
#include "app/program_state.h"
#include "controls/spin_button.h"
#include "engine/display_texts.h"
#include "tests/doubles/fake_clock_setter.h"
#include "tests/doubles/fake_paths.h"
#include "tests/doubles/fake_screen.h"
#include "tests/doubles/recording_beeper.h"
#include "tests/doubles/recording_help_engine.h"
#include "tests/doubles/recording_message_boxes.h"
#include "tests/doubles/source_clock.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/ui/window/application.h"
#include "platform/ui/gdi/internal/gdi_registry.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"
#include "platform/ui/window/internal/window_testing.h"
#include "resources/menu_resource.h"
#include "settings/settings_file.h"

// Every allocation through operator new of the process is counted, so the live count can be
// read before and after; the memory itself comes from malloc as usual.
namespace {
std::atomic<int64_t> LiveNews {0};
}

void* operator new(std::size_t size)
{
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    LiveNews.fetch_add(1, std::memory_order_relaxed);
    return memory;
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory)
        LiveNews.fetch_add(1, std::memory_order_relaxed);
    return memory;
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

void operator delete(void* memory) noexcept
{
    if (!memory)
        return;
    LiveNews.fetch_sub(1, std::memory_order_relaxed);
    std::free(memory);
}

void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }

namespace {

constexpr int64_t MinutesPerHour = 60;
constexpr int64_t MinutesPerDay = 24 * MinutesPerHour;
constexpr int WarmUpRoundsPerKind = 2;

// New York's rules of 1993, so that the local clock also springs forward and falls back.
constexpr const char* LocalZoneRule = "EST5EDT,M4.1.0,M10.5.0";
// The run starts 10 ms into Friday 1 January 1993 00:05 New York time, and each step of a minute
// ends as long after a turn: by then the window must show the new minute.
constexpr std::chrono::milliseconds PastTheTurn {10};

enum class DialogKind { Configuration, Location, SetTime, About, Planner };
constexpr std::array<DialogKind, 5> DialogKinds = {DialogKind::Configuration, DialogKind::Location,
                                                   DialogKind::SetTime, DialogKind::About, DialogKind::Planner};

// Runs the queue until the posted work of one message is done (paints, deferred deletes).
void Settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

SoakCounts Count()
{
    Settle();
    // Qt's raster engine hands large image copies to the global thread pool, whose threads come
    // and go with the real time the run takes; the count is of the program, not of those threads.
    QThreadPool::globalInstance()->waitForDone();
    SoakCounts counts;
    counts.LiveAllocations = LiveNews.load();
    counts.LiveHeapBytes = static_cast<int64_t>(mallinfo2().uordblks);
    counts.Layer = CountLayerObjects();
    counts.PendingSpinButtons = PendingSpinButtons().size();
    counts.RecordedPaintEntries = ThePaintRecord().Invalidations.size() + ThePaintRecord().Paints.size();
    return counts;
}

// Every printable character, as each font draws them.
std::string PrintableCharacters()
{
    std::string characters;
    for (char c = ' '; c <= '~'; ++c)
        characters += c;
    return characters;
}

// Qt's glyph caches fill as each character is first drawn in a font, and again for each
// fraction of a pixel it is first drawn at: the letters of a month's name first appear in that
// month, a place's name when its row is first chosen. That is a bounded cache, not growth with
// uptime, so the run draws every printable character at every sixty-fourth of a pixel once in
// each font in use before its first count: the main window's own font and the font of every
// Qt widget alive (the dialog's controls, when called while one runs).
//
// Qt's font cache also lets go of a font's engine (and its glyphs) some seconds of real time
// after the last text in it was drawn, and loads it again when needed: how often that happens
// depends on how fast the machine runs the soak, not on the program. The fonts drawn here are
// kept for the whole run so that their engines stay loaded and the counts compare like with like.
constexpr int SubpixelSteps = 64;

void FillGlyphCaches(HFONT windowFont, std::vector<QFont>& keptFonts)
{
    std::vector<QFont> fonts;
    for (QWidget* widget : QApplication::allWidgets())
        fonts.push_back(widget->font());
    if (const GdiObject* font = FindGdiObject(windowFont))
        fonts.push_back(font->Font);
    const std::string characters = PrintableCharacters();
    QImage scratch(64, 64, QImage::Format_RGB32);
    QPainter painter(&scratch);
    for (const QFont& font : fonts) {
        painter.setFont(font);
        for (char c : characters)
            for (int step = 0; step < SubpixelSteps; ++step)
                painter.drawText(QPointF(8 + static_cast<double>(step) / SubpixelSteps, 32), QString(QChar(c)));
    }
    keptFonts.insert(keptFonts.end(), fonts.begin(), fonts.end());
}

// The program's time source, counting the ticks of every timer it runs: the program's wakes.
class CountingTime final : public ScopedManualTime {
public:
    std::unique_ptr<RunningTimer> Start(Duration interval, std::function<void()> tick) override
    {
        return ScopedManualTime::Start(interval, [this, tick = std::move(tick)] {
            ++Wakes;
            tick();
        });
    }

    int64_t Wakes = 0;
};

// Ends the dialog that runs modally now (the newest top-level window) with `result`.
void EndNewestDialog(int result)
{
    const std::vector<HWND> windows = TopLevelWindows();
    if (windows.size() > 1)
        PostMessage(windows.back(), WM_COMMAND, static_cast<WPARAM>(result), 0);
}

class Soak {
public:
    explicit Soak(const SoakPlan& plan) : Plan(plan) {}

    SoakResult Run()
    {
        Setter.RefuseWith(std::string(ClockRefusal::NotAllowed));
        ScopedServices doubles({.Clock = &Clock, .ClockSetter = &Setter, .Screen = &Screen, .Paths = &Paths,
                                .Help = &Help, .Beep = &Beeper, .MessageBoxes = &Boxes});
        if (!WriteSettings(Settings, Paths.ConfigDirectory() + "/MERDX21.INI")) {
            Result.Problem = "the settings file could not be laid down";
            return Result;
        }
        std::FILE* help = std::fopen((Paths.ExecutableDirectory() + "/MERDX21.HLP").c_str(), "wb");
        if (help) {
            std::fputs("help", help);
            std::fclose(help);
        }
        PrivateMode = 0;
        {
            TClockWindow window;
            if (!window.Create()) {
                Result.Problem = "the main window was not made";
                return Result;
            }
            Window = &window;
            ShowWindow(window.HWindow, SW_SHOWNORMAL);
            Settle();
            FillGlyphCaches(Probe(window).DisplayFont(), KeptFonts);
            Result.Started = true;
            RunMinutes();
            DestroyWindow(window.HWindow);
            Settle();
            Window = nullptr;
        }
        if (!Boxes.Calls.empty() && Result.Problem.empty())
            Result.Problem = "the window showed a message box: " + Boxes.Calls.front().Text;
        return Result;
    }

private:
    void RunMinutes()
    {
        const int64_t totalMinutes = static_cast<int64_t>(Plan.Days) * MinutesPerDay;
        const int64_t warmUpDialogs = static_cast<int64_t>(DialogKinds.size()) * WarmUpRoundsPerKind;
        const int64_t laterDialogs = std::max<int64_t>(Plan.Dialogs - warmUpDialogs, 0);
        // Warm-up dialogs in the first hour, the others evenly over the rest of the run.
        const int64_t warmUpSpacing = MinutesPerHour / (warmUpDialogs + 1);
        const int64_t laterSpacing = laterDialogs > 0 ? std::max<int64_t>((totalMinutes - MinutesPerHour) / laterDialogs, 1) : 0;
        int64_t nextDialog = warmUpSpacing;
        for (int64_t minute = 1; minute <= totalMinutes; ++minute) {
            PassMinute();
            if (minute == nextDialog && Result.DialogsRun < Plan.Dialogs) {
                RunDialog(DialogKinds[static_cast<std::size_t>(Result.DialogsRun) % DialogKinds.size()]);
                nextDialog = Result.DialogsRun < warmUpDialogs ? nextDialog + warmUpSpacing
                                                               : std::max(nextDialog, MinutesPerHour) + laterSpacing;
            }
            if (minute == MinutesPerHour)
                Result.AfterFirstHour = Count();
        }
        Result.AtEnd = Count();
        Result.Wakes = Time.Wakes;
    }

    // A minute of the clock, with whatever the program's timers asked for on the way, up to just
    // after the next turn; the window must show that minute by then.
    void PassMinute()
    {
        Time.Advance(std::chrono::minutes(1));
        Settle();
        ++Result.Minutes;
        ComputeDisplayTexts(ReadingOf(Clock.Now()), Settings, Expected);
        if (Probe(*Window).ShownLocalLine() == Expected.LocalLine)
            ++Result.MinuteTurnsShown;
    }

    void RunDialog(DialogKind kind)
    {
        // OK and Cancel in turn, so that both ways out are taken.
        const int result = (Result.DialogsRun / static_cast<int64_t>(DialogKinds.size())) % 2 == 0 ? IDOK : IDCANCEL;
        bool opened = false;
        const bool warmingUp = Result.Minutes < MinutesPerHour;
        WhenNextModalRunStarts([this, &opened, result, kind, warmingUp] {
            opened = true;
            if (warmingUp)
                FillGlyphCaches(0, KeptFonts);
            // OK on the set-time dialog asks the refusing setter: its notice opens next.
            if (kind == DialogKind::SetTime && result == IDOK)
                WhenNextModalRunStarts([] { EndNewestDialog(IDOK); });
            // The About box has only OK; the planner only ends (CLOSE or Escape).
            EndNewestDialog(kind == DialogKind::About ? IDOK : kind == DialogKind::Planner ? IDCANCEL : result);
        });
        switch (kind) {
        case DialogKind::Configuration: SendMessage(Window->HWindow, WM_COMMAND, CM_CONFIGURATION, 0); break;
        case DialogKind::Location:
        {
            const auto id = RowButtonId(1 + Result.DialogsRun % DisplayFieldCount);
            SendMessage(Window->HWindow, WM_COMMAND, static_cast<WPARAM>(id),
                        MakeLParam(GetDlgItem(Window->HWindow, id), 0));
        }
            break;
        case DialogKind::SetTime: SendMessage(Window->HWindow, WM_COMMAND, CM_SET_SYSTEM_TIME, 0); break;
        case DialogKind::About: SendMessage(Window->HWindow, WM_COMMAND, CM_ABOUT, 0); break;
        case DialogKind::Planner: SendMessage(Window->HWindow, WM_COMMAND, CM_PLAN_TIME, 0); break;
        }
        Settle();
        if (!opened && Result.Problem.empty())
            Result.Problem = "a dialog did not open (" + std::to_string(static_cast<int>(kind)) + ")";
        ++Result.DialogsRun;
    }

    SoakPlan Plan;
    SoakResult Result;
    TimeZoneGuard Zone {LocalZoneRule};
    CountingTime Time;
    SourceClock Clock {Time, UtcInstant(1993, 1, 1, 5, 5) + PastTheTurn};
    FakeClockSetter Setter;
    SettingsRecord Settings = DefaultSettings();
    DisplayTexts Expected;
    FakeScreen Screen {1024, 768};
    FakePaths Paths;
    RecordingHelpEngine Help;
    RecordingBeeper Beeper;
    RecordingMessageBoxes Boxes;
    TClockWindow* Window = nullptr;
    std::vector<QFont> KeptFonts;
};

std::string Signed(int64_t value)
{
    std::string text = value >= 0 ? "+" : "";
    text += std::to_string(value);
    return text;
}

int64_t Difference(std::size_t before, std::size_t after)
{
    return static_cast<int64_t>(after) - static_cast<int64_t>(before);
}

}

SoakResult RunSoak(const SoakPlan& plan) { return Soak(plan).Run(); }

bool NothingGrew(const SoakCounts& before, const SoakCounts& after)
{
    return after.Layer == before.Layer && after.PendingSpinButtons == before.PendingSpinButtons
           && after.RecordedPaintEntries == before.RecordedPaintEntries
           && after.LiveAllocations - before.LiveAllocations <= AllocationNoise
           && after.LiveHeapBytes - before.LiveHeapBytes <= HeapNoiseBytes;
}

std::string DescribeGrowth(const SoakCounts& before, const SoakCounts& after)
{
    return Signed(after.LiveAllocations - before.LiveAllocations) + " allocations, "
           + Signed(after.LiveHeapBytes - before.LiveHeapBytes) + " heap bytes, "
           + Signed(Difference(before.Layer.Windows, after.Layer.Windows)) + " windows, "
           + Signed(Difference(before.Layer.DrawingObjects, after.Layer.DrawingObjects)) + " drawing objects, "
           + Signed(Difference(before.Layer.Timers, after.Layer.Timers)) + " timers, "
           + Signed(Difference(before.Layer.Widgets, after.Layer.Widgets)) + " widgets, "
           + Signed(Difference(before.PendingSpinButtons, after.PendingSpinButtons)) + " pending spin buttons, "
           + Signed(Difference(before.RecordedPaintEntries, after.RecordedPaintEntries)) + " paint record entries";
}
