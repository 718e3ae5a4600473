/*
 * Drives windows with Qt input events and reads back what they painted. An input helper turns the
 * handle into its client widget through the window registry, records a test failure if there is
 * none, and otherwise delivers the event before it returns; work the event only posts waits until
 * RunUntilIdle or RunFor pumps the queue. Pictures come from the window's backing image, repaint
 * requests from the paint record. The doubles, the timer availability and the paint record are
 * global and outlive a single test, so ResetLayerForNextTest puts them back.
 */
#include "tests/harness/window_harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/window/application.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/internal/window_testing.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

// The surface that input to the window goes to. A handle of no window fails the test: input
// meant for a window that has gone would otherwise be dropped without a word, and the test
// would check the effects of nothing.
QWidget* SurfaceOf(HWND window, const char* what)
{
    QWidget* surface = ClientWidgetOf(window);
    if (!surface)
        ADD_FAILURE() << what << ": " << window << " is not a window";
    // ADD_FAILURE does not stop the test, so a null still reaches the callers and each must check
    // it before sending input.
    return surface;
}

}

QWidget* ClientWidgetOf(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record ? record->Surface.data() : nullptr;
}

bool IsTopmost(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record && (record->ExStyle & WS_EX_TOPMOST);
}

FakeScreen& TestScreen()
{
    // Built on the first call and kept until the process exits, so the pointer main() installs
    // stays valid and tests change the same object the layer asks.
    static FakeScreen screen(1024, 768);
    return screen;
}

RecordingMessageBoxes& TestMessageBoxes()
{
    static RecordingMessageBoxes boxes;
    return boxes;
}

RecordingBeeper& TestBeeper()
{
    static RecordingBeeper beeper;
    return beeper;
}

void RunUntilIdle()
{
    // Posted messages may post more; a few rounds settle every chain the layer makes.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Outside a running event loop processEvents leaves deleteLater requests pending, so they are
    // delivered explicitly, after the rounds that may have made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RunFor(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The time is checked only between slices of up to 5 ms, so a slow handler can overrun it;
    // zero or less runs nothing.
    while (elapsed.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void MousePress(HWND window, int x, int y)
{
    if (QWidget* surface = SurfaceOf(window, "MousePress"))
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void MouseRelease(HWND window, int x, int y)
{
    if (QWidget* surface = SurfaceOf(window, "MouseRelease"))
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void MouseMove(HWND window, int x, int y)
{
    // QTest::mouseMove moves the cursor without a button; a move event is sent directly so the
    // surface sees it at once, with the left button down when a press is in progress.
    if (QWidget* surface = SurfaceOf(window, "MouseMove")) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), surface->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &event);
    }
}

void MouseDoubleClick(HWND window, int x, int y)
{
    if (QWidget* surface = SurfaceOf(window, "MouseDoubleClick")) {
        // A full click comes first because a widget sees a double-click as press, release,
        // double-click, release.
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        // QTest's double-click is the second press only; the release that ends it follows.
        QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
}

void KeyPress(HWND window, int qtKey, Qt::KeyboardModifiers modifiers, KeyRepeat repeat)
{
    QWidget* surface = SurfaceOf(window, "KeyPress");
    if (!surface)
        return;
    // The event carries a key code but no text, so a handler that reads text() gets an empty
    // string.
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, QString(), repeat == KeyRepeat::AutoRepeat);
    // sendEvent delivers synchronously and does not take ownership, which is why the event can
    // live on the stack.
    QCoreApplication::sendEvent(surface, &event);
}

void KeyRelease(HWND window, int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* surface = SurfaceOf(window, "KeyRelease")) {
        QKeyEvent event(QEvent::KeyRelease, qtKey, modifiers);
        QCoreApplication::sendEvent(surface, &event);
    }
}

QImage WindowImage(HWND window)
{
    if (!FindWindowRecord(window))
        ADD_FAILURE() << "WindowImage: " << window << " is not a window";
    return BackingImage(window);
}

QColor WindowPixel(HWND window, int x, int y)
{
    if (!FindWindowRecord(window))
        ADD_FAILURE() << "WindowPixel: " << window << " is not a window";
    return BackingPixel(window, x, y);
}

QImage SourcePicture(int id)
{
    return QImage(QString(":/pictures/%1.xpm").arg(id)).convertToFormat(QImage::Format_RGB32);
}

testing::AssertionResult ShowsFramedFace(HWND window, const QImage& face)
{
    // Both sides must be RGB32: QRgb values are compared whole, alpha included, and qRgb gives an
    // opaque black.
    const QImage image = WindowImage(window).convertToFormat(QImage::Format_RGB32);
    // A 30 x 20 face needs a 32 x 22 window. Checking the size first also keeps the face.pixel
    // calls below in range.
    if (image.width() != face.width() + 2 || image.height() != face.height() + 2)
        return testing::AssertionFailure() << "window is " << image.width() << " x " << image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool frame = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            // The frame shifts the face by one: window pixel (1, 1) is compared with face pixel
            // (0, 0).
            const QRgb expected = frame ? qRgb(0, 0, 0) : face.pixel(x - 1, y - 1);
            if (image.pixel(x, y) != expected)
                return testing::AssertionFailure() << "pixel " << x << ", " << y << " differs";
        }
    return testing::AssertionSuccess();
}

std::vector<RECT> InvalidatedAreas()
{
    std::vector<RECT> areas;
    for (const InvalidationEntry& entry : ThePaintRecord().Invalidations)
        areas.push_back(entry.Area);
    return areas;
}

std::vector<RECT> InvalidatedAreas(HWND window)
{
    std::vector<RECT> areas;
    // A handle that matches no entry gives an empty list, not a test failure.
    for (const InvalidationEntry& entry : ThePaintRecord().Invalidations)
        if (entry.Window == window)
            areas.push_back(entry.Area);
    return areas;
}

void WhenModalLoopRuns(std::function<void()> callback) { WhenNextModalRunStarts(std::move(callback)); }

ScopedTimerRefusal::ScopedTimerRefusal() { SetTimerAvailability(TimerAvailability::Exhausted); }

// Sets the timers available outright instead of restoring the earlier state, so the end of an
// inner guard would also end an outer guard's refusal.
ScopedTimerRefusal::~ScopedTimerRefusal() { SetTimerAvailability(TimerAvailability::Available); }

void ResetLayerForNextTest()
{
    ReleaseCapture();
    SetFocus(NoWindow);
    SetTimerAvailability(TimerAvailability::Available);
    OverrideDevicePixelRatio(0);
    // Runs after the capture and focus are dropped, so that messages they post are handled now,
    // and before the records are emptied, so that repaints, boxes or beeps from leftover work do
    // not show up in the next test.
    RunUntilIdle();
    ResetPaintRecord();
    TestScreen().Width = 1024;
    TestScreen().Height = 768;
    TestScreen().Areas.clear();
    TestScreen().Places = true;
    TestMessageBoxes().Calls.clear();
    TestBeeper().Types.clear();
}
