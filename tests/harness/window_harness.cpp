#include "harness/window_harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include "platform/ui/application.h"
#include "platform/ui/instrumentation.h"
#include "platform/ui/timers.h"
#include "platform/ui/window_registry.h"

namespace {

QWidget* SurfaceOf(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->Surface.data() : nullptr;
}

}

FakeScreen& TestScreen()
{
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RunFor(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void MousePress(HWND window, int x, int y)
{
    if (QWidget* surface = SurfaceOf(window))
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void MouseRelease(HWND window, int x, int y)
{
    if (QWidget* surface = SurfaceOf(window))
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void MouseMove(HWND window, int x, int y)
{
    // QTest::mouseMove moves the cursor without a button; a move event is sent directly so the
    // surface sees it at once, with the left button down when a press is in progress.
    if (QWidget* surface = SurfaceOf(window)) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), surface->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &event);
    }
}

void MouseDoubleClick(HWND window, int x, int y)
{
    if (QWidget* surface = SurfaceOf(window)) {
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
}

void KeyPress(HWND window, int qtKey, Qt::KeyboardModifiers modifiers, KeyRepeat repeat)
{
    QWidget* surface = SurfaceOf(window);
    if (!surface)
        return;
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, QString(), repeat == KeyRepeat::AutoRepeat);
    QCoreApplication::sendEvent(surface, &event);
}

void KeyRelease(HWND window, int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* surface = SurfaceOf(window)) {
        QKeyEvent event(QEvent::KeyRelease, qtKey, modifiers);
        QCoreApplication::sendEvent(surface, &event);
    }
}

QImage WindowImage(HWND window) { return BackingImage(window); }

QColor WindowPixel(HWND window, int x, int y) { return BackingPixel(window, x, y); }

void WhenModalLoopRuns(std::function<void()> callback) { WhenNextModalRunStarts(std::move(callback)); }

ScopedTimerRefusal::ScopedTimerRefusal() { SetTimerAvailability(TimerAvailability::Exhausted); }

ScopedTimerRefusal::~ScopedTimerRefusal() { SetTimerAvailability(TimerAvailability::Available); }
