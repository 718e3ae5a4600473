#pragma once
// Helpers of the in-process window tests. The harness's main() makes the QApplication on the
// offscreen platform and installs the test doubles below for the whole run.

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

class QWidget;

#include "tests/doubles/fake_screen.h"
#include "tests/doubles/recording_beeper.h"
#include "tests/doubles/recording_message_boxes.h"
#include "platform/ui/window/window_types.h"

// The doubles in force for every test: a 1024 x 768 screen, recorded boxes and beeps.
FakeScreen& TestScreen();
RecordingMessageBoxes& TestMessageBoxes();
RecordingBeeper& TestBeeper();

// Runs Qt's queue until nothing is left to do (posted messages, paints), then returns.
void RunUntilIdle();
// Runs the queue for the given time (timers fire meanwhile).
void RunFor(int milliseconds);

// The widget of the window's client area (where it paints and gets input); null for a handle of
// no window.
QWidget* ClientWidgetOf(HWND window);
// Whether the window is kept above the others (WS_EX_TOPMOST in its extended style).
bool IsTopmost(HWND window);

// Real Qt input on a window by handle, at client coordinates.
void MousePress(HWND window, int x, int y);
void MouseRelease(HWND window, int x, int y);
void MouseMove(HWND window, int x, int y);
void MouseDoubleClick(HWND window, int x, int y);
enum class KeyRepeat { First, AutoRepeat };
void KeyPress(HWND window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              KeyRepeat repeat = KeyRepeat::First);
void KeyRelease(HWND window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The window's backing image and one logical pixel of it.
QImage WindowImage(HWND window);
QColor WindowPixel(HWND window, int x, int y);

// One of the program's pictures as its XPM source reads with Qt's own reader
// (":/pictures/<id>.xpm", which the window tests link), in RGB32; a null image for an unknown id.
QImage SourcePicture(int id);
// Whether the window shows `face` at (1, 1) inside an all-black one-pixel frame, as the bitmap
// controls draw their faces; a failure names the first pixel that differs.
testing::AssertionResult ShowsFramedFace(HWND window, const QImage& face);

// The areas marked for repainting since the paint record was last emptied (at the start of
// every test, or by ResetPaintRecord), in order, each clipped to its window's client area: of
// every window, or of one.
std::vector<RECT> InvalidatedAreas();
std::vector<RECT> InvalidatedAreas(HWND window);

// Runs `callback` once the next modal loop is running (to drive or end a modal dialog).
void WhenModalLoopRuns(std::function<void()> callback);

// What one test leaves in the layer's global state, undone before the next begins (the
// harness's main() does it): the capture released, no focus, timers available, the screen's
// own pixel ratio, queued work run, the paint record emptied, the 1024 x 768 screen, no
// recorded message boxes or beeps.
void ResetLayerForNextTest();

// Makes SetTimer refuse for the guard's lifetime.
class ScopedTimerRefusal {
public:
    ScopedTimerRefusal();
    ~ScopedTimerRefusal();
    ScopedTimerRefusal(const ScopedTimerRefusal&) = delete;
    ScopedTimerRefusal& operator=(const ScopedTimerRefusal&) = delete;
};
