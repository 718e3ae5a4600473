// meridex-bench-startup: the program itself, started as main() starts it, that reports its
// first complete paint ("painted <CLOCK_MONOTONIC ns>" and "size <W>x<H>") and then closes
// its main window. Complete means: the main window has painted its whole client area and the
// queue has nothing left to do, so every follow-up paint of that start is done too. Under a
// locale of another language it starts with that language's texts and forms, as the program does.

#include <QAbstractEventDispatcher>
#include <QWidget>

#include <time.h>

#include <cstdint>
#include <cstdio>

#include "app/program_body.h"
#include "engine/text_language.h"
#include "platform/core/display_check.h"
#include "platform/core/program_texts.h"
#include "platform/ui/window/application.h"
#include "platform/ui/services/desktop_session.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/internal/native_lookup.h"
#include "platform/ui/services/system_services_install.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

bool MainWindowPaintedWhole(HWND window)
{
    RECT client;
    if (!GetClientRect(window, client)) {
        return false;
    }
    const int64_t clientPixels = static_cast<int64_t>(client.right - client.left) * (client.bottom - client.top);
    for (const PaintEntry& paint : ThePaintRecord().Paints) {
        if (paint.Window == window && paint.PixelCount >= clientPixels && clientPixels > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // The texts in the locale's language, as the program chooses them (none under English).
    ChooseProgramTexts(ProcessEnvironment);
    SetTextLookup(&Translated);
    DesktopSession session(argc, argv);
    InstalledSystemServices services;
    ScopedPaintRecording recording; // the figures come from the paint record
    bool reported = false;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [&reported] {
        TApplication* application = TApplication::Current();
        HWND window = application != nullptr ? application->MainWindowHandle() : NoWindow;
        if (reported || window == NoWindow || !MainWindowPaintedWhole(window)) {
            return;
        }
        reported = true;
        const QWidget* frame = FrameWidgetOf(window);
        std::printf("painted %lld\nsize %dx%d\n", static_cast<long long>(MonotonicNanoseconds()),
            frame != nullptr ? frame->width() : 0, frame != nullptr ? frame->height() : 0);
        std::fflush(stdout);
        DestroyWindow(window);
    });
    return RunProgram(session.Arguments());
}
