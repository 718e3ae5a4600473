// Any sequence of input to a TBitButton and a TSpinButton side by side: mouse presses, moves and
// releases at any place inside and outside, the space bar and other keys (with auto-repeat),
// the focus and the mouse capture taken away, enabling and disabling, and the arrow's repeat
// ticks. Each step arrives either as real Qt input on a control's surface, which the layer
// routes to the capture or focus window, or as a message sent straight to a control.
//
// After every step the controls must agree with a small model of their state tables:
//   - Tracking and Pressed of each control are the model's;
//   - the bit button has posted one command per completed activation (a mouse release while
//     drawn pressed after a press on it, a space release after a space press), no more;
//   - the arrow's repeat timer runs exactly while it is held (Tracking or Pressed), and it has
//     posted one command per tick that reached it while held, and one more for a completed
//     press that no tick reached (a tap steps once), and nothing otherwise;
//   - a control that is tracking holds the mouse capture; focus and capture are the model's.
// A press cut short ends in idle without a command: the capture taken away ends a mouse press,
// the focus moved away ends a space-bar press.
//
// Input layout: three bytes a step, [what][x][y]; x and y are client coordinates - 40, so
// -40 .. 215 covers both controls, their edges and well beyond.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "controls/bit_button.h"
#include "controls/spin_button.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "platform/ui/window/internal/window_registry.h"
#include "tests/harness/control_test_windows.h"

namespace {

constexpr int16_t BitId = 204;
constexpr int16_t SpinId = 5001;
constexpr int16_t BitWidth = 61; // the 59 x 21 face and its frame
constexpr int16_t BitHeight = 23;
constexpr int16_t SpinSize = 22; // the 20 x 20 face and its frame
constexpr std::size_t StepBytes = 3;
constexpr std::size_t MaxSteps = 256;
constexpr int PositionOffset = 40;

[[noreturn]] void Fail(const char* what, std::size_t step)
{
    std::fprintf(stderr, "control_input_fuzzer: after step %zu: %s\n", step, what);
    std::abort();
}

// The two controls on one shown parent, freshly made for every input.
struct Scene {
    Scene()
    {
        spin = TSpinButton::Make(&parent, SpinId, 1101, 2101, 3101);
        if (!spin || !parent.Create())
            Fail("the scene could not be made", 0);
        CreateWindow("CustomControl", "01", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 10, 10, 18, 19, parent.HWindow,
                     SpinId, nullptr);
        if (!bystander.Create())
            Fail("the bystander could not be made", 0);
        ShowWindow(parent.HWindow, SW_SHOW);
        QCoreApplication::sendPostedEvents();
    }
    ~Scene()
    {
        ReleaseCapture();
        SetFocus(NoWindow);
    }

    // Stands in for the main window and the set-time dialog.
    TCommandRecorder parent{"Parent", 363, 120};
    TBitButton bit{&parent, BitId, 180, 0, 1004, 2004, 3004};
    std::unique_ptr<TSpinButton> spin;
    TBystander bystander{&parent};
};

enum class Which { Bit, Spin };

struct ControlModel {
    bool Tracking = false;
    bool Pressed = false;
    bool Enabled = true;
    std::size_t Commands = 0;
    std::size_t TicksThisPress = 0;
};

// The expected state of both controls, focus and capture included.
class Model {
public:
    Model(HWND bit, HWND spin) : BitWindow(bit), SpinWindow(spin) {}

    ControlModel& Of(Which which) { return which == Which::Bit ? Bit : Spin; }
    const ControlModel& Of(Which which) const { return which == Which::Bit ? Bit : Spin; }
    HWND WindowOf(Which which) const { return which == Which::Bit ? BitWindow : SpinWindow; }
    bool IsControl(HWND window, Which& which) const
    {
        if (window == NoWindow || (window != BitWindow && window != SpinWindow))
            return false;
        which = window == BitWindow ? Which::Bit : Which::Spin;
        return true;
    }
    bool Held(Which which) const { return Of(which).Tracking || Of(which).Pressed; }

    HWND Focus = NoWindow;
    HWND Capture = NoWindow;

    void SetFocusTo(HWND window)
    {
        const HWND previous = Focus;
        if (previous == window)
            return;
        Focus = window;
        Which which;
        if (IsControl(previous, which) && Of(which).Pressed && !Of(which).Tracking)
            Cancel(which);
    }
    void SetCaptureTo(HWND window)
    {
        const HWND previous = Capture;
        Capture = window;
        if (previous != window)
            CaptureLost(previous);
    }
    void ReleaseCapture()
    {
        const HWND previous = Capture;
        Capture = NoWindow;
        CaptureLost(previous);
    }
    void Enable(Which which, bool enable)
    {
        ControlModel& control = Of(which);
        if (control.Enabled == enable)
            return;
        control.Enabled = enable;
        if (!enable && Focus == WindowOf(which))
            SetFocusTo(NoWindow);
    }

    void LeftButtonDown(Which which)
    {
        ControlModel& control = Of(which);
        if ((which == Which::Bit && !control.Enabled) || control.Pressed)
            return;
        SetFocusTo(WindowOf(which));
        control.Pressed = true;
        control.Tracking = true;
        control.TicksThisPress = 0;
        SetCaptureTo(WindowOf(which));
    }
    // The arrow's space-bar hold ignores the pointer; the button's ends, cut short, when the
    // pointer is off it, and its space release then posts nothing.
    void MouseMove(Which which, bool inside)
    {
        ControlModel& control = Of(which);
        if (inside && control.Tracking && !control.Pressed)
            control.Pressed = true;
        else if (!inside && control.Pressed && control.Tracking)
            control.Pressed = false;
        else if (!inside && control.Pressed && which == Which::Bit)
            Cancel(which);
    }
    void LeftButtonUp(Which which)
    {
        ControlModel& control = Of(which);
        if (!control.Tracking)
            return;
        control.Tracking = false;
        ReleaseCapture();
        if (control.Pressed) {
            control.Pressed = false;
            Completed(which);
        }
    }
    void KeyDown(Which which, WPARAM key)
    {
        ControlModel& control = Of(which);
        if (key == VK_SPACE && !control.Pressed && !control.Tracking) {
            control.Pressed = true;
            control.TicksThisPress = 0;
        }
    }
    void KeyUp(Which which, WPARAM key)
    {
        ControlModel& control = Of(which);
        if (key != VK_SPACE || !control.Pressed || control.Tracking)
            return;
        control.Pressed = false;
        Completed(which);
    }
    void Tick(Which which)
    {
        if (which == Which::Spin && Held(which)) {
            ++Spin.Commands;
            ++Spin.TicksThisPress;
        }
    }

private:
    // The button posts once per completed activation; the arrow once more when no tick came.
    void Completed(Which which)
    {
        ControlModel& control = Of(which);
        if (which == Which::Bit || control.TicksThisPress == 0)
            ++control.Commands;
    }

    void CaptureLost(HWND previous)
    {
        Which which;
        if (IsControl(previous, which) && Of(which).Tracking)
            Cancel(which);
    }
    void Cancel(Which which)
    {
        Of(which).Tracking = false;
        Of(which).Pressed = false;
    }

    HWND BitWindow;
    HWND SpinWindow;
    ControlModel Bit;
    ControlModel Spin;
};

enum class Step : uint8_t {
    MouseDown,
    MouseMove,
    MouseUp,
    SpaceDown,
    SpaceAutoRepeat,
    SpaceUp,
    OtherKeyDown,
    OtherKeyUp,
    FocusToControl,
    FocusElsewhere,
    FocusNowhere,
    CaptureTaken,
    CaptureReleased,
    Disable,
    Enable,
    Tick,
    Count
};

// Keys other than the space bar: some the layer maps to virtual keys, one it does not.
constexpr std::array<int, 6> OtherQtKeys = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Tab, Qt::Key_A,
                                            Qt::Key_Insert};
constexpr std::array<WPARAM, 6> OtherVirtualKeys = {VK_RETURN, VK_ESCAPE, VK_LEFT, VK_TAB, 'A', 0x2D};
constexpr int UnmappedQtKey = Qt::Key_Insert;

QWidget* SurfaceOf(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record ? record->Surface.data() : nullptr;
}

bool RepeatTimerRuns(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record && record->Timers.contains(SpinRepeatTimerId);
}

bool Inside(Which which, POINT point)
{
    const int16_t width = which == Which::Bit ? BitWidth : SpinSize;
    const int16_t height = which == Which::Bit ? BitHeight : SpinSize;
    return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
}

class Run {
public:
    Run() : model(scene.bit.HWindow, scene.spin->HWindow)
    {
        RECT bit;
        RECT spin;
        GetClientRect(scene.bit.HWindow, bit);
        GetClientRect(scene.spin->HWindow, spin);
        if (Width(bit) != BitWidth || Height(bit) != BitHeight || Width(spin) != SpinSize || Height(spin) != SpinSize)
            Fail("a control did not size itself to its faces", 0);
    }

    void Apply(const uint8_t* bytes)
    {
        const Which which = (bytes[0] & 0x80) ? Which::Spin : Which::Bit;
        const bool realInput = (bytes[0] & 0x40) != 0;
        const Step step = static_cast<Step>((bytes[0] & 0x3F) % static_cast<uint8_t>(Step::Count));
        const POINT point{static_cast<int16_t>(bytes[1] - PositionOffset), static_cast<int16_t>(bytes[2] - PositionOffset)};
        const HWND window = model.WindowOf(which);
        const std::size_t otherKey = bytes[1] % OtherQtKeys.size();

        switch (step) {
        case Step::MouseDown: Mouse(which, point, realInput, WM_LBUTTONDOWN); break;
        case Step::MouseMove: Mouse(which, point, realInput, WM_MOUSEMOVE); break;
        case Step::MouseUp: Mouse(which, point, realInput, WM_LBUTTONUP); break;
        case Step::SpaceDown: Key(which, realInput, WM_KEYDOWN, Qt::Key_Space, VK_SPACE, false); break;
        case Step::SpaceAutoRepeat: Key(which, realInput, WM_KEYDOWN, Qt::Key_Space, VK_SPACE, true); break;
        case Step::SpaceUp: Key(which, realInput, WM_KEYUP, Qt::Key_Space, VK_SPACE, false); break;
        case Step::OtherKeyDown:
            Key(which, realInput, WM_KEYDOWN, OtherQtKeys[otherKey], OtherVirtualKeys[otherKey], bytes[2] & 1);
            break;
        case Step::OtherKeyUp:
            Key(which, realInput, WM_KEYUP, OtherQtKeys[otherKey], OtherVirtualKeys[otherKey], false);
            break;
        case Step::FocusToControl:
            model.SetFocusTo(window);
            SetFocus(window);
            break;
        case Step::FocusElsewhere:
            model.SetFocusTo(scene.bystander.HWindow);
            SetFocus(scene.bystander.HWindow);
            break;
        case Step::FocusNowhere:
            model.SetFocusTo(NoWindow);
            SetFocus(NoWindow);
            break;
        case Step::CaptureTaken:
            model.SetCaptureTo(scene.bystander.HWindow);
            SetCapture(scene.bystander.HWindow);
            break;
        case Step::CaptureReleased:
            model.ReleaseCapture();
            ::ReleaseCapture();
            break;
        case Step::Disable:
        case Step::Enable:
            model.Enable(which, step == Step::Enable);
            EnableWindow(window, step == Step::Enable);
            break;
        case Step::Tick:
            // The layer delivers the arrow's ticks only while its timer runs; the button has none,
            // so a WM_TIMER sent to it must change nothing.
            if (which == Which::Bit || RepeatTimerRuns(window)) {
                model.Tick(which);
                SendMessage(window, WM_TIMER, which == Which::Spin ? SpinRepeatTimerId : 1, 0);
            }
            break;
        case Step::Count: break;
        }
        QCoreApplication::sendPostedEvents();
    }

    void Check(std::size_t step) const
    {
        std::array<std::size_t, 2> posted{};
        for (const auto& [id, lParam] : scene.parent.Commands) {
            const Which which = id == static_cast<WPARAM>(BitId) ? Which::Bit : Which::Spin;
            if (id != static_cast<WPARAM>(BitId) && id != static_cast<WPARAM>(SpinId))
                Fail("a command with an unknown id", step);
            if (lParam != MakeLParam(model.WindowOf(which), 0))
                Fail("a command does not name its control", step);
            ++posted[which == Which::Bit ? 0 : 1];
        }
        for (Which which : {Which::Bit, Which::Spin}) {
            const TWindow& control = which == Which::Bit ? static_cast<const TWindow&>(scene.bit) : *scene.spin;
            const bool tracking = which == Which::Bit ? scene.bit.IsTracking() : scene.spin->IsTracking();
            const bool pressed = which == Which::Bit ? scene.bit.IsPressed() : scene.spin->IsPressed();
            const ControlModel& expected = model.Of(which);
            if (tracking != expected.Tracking)
                Fail(which == Which::Bit ? "the button's Tracking is wrong" : "the arrow's Tracking is wrong", step);
            if (pressed != expected.Pressed)
                Fail(which == Which::Bit ? "the button's Pressed is wrong" : "the arrow's Pressed is wrong", step);
            if (posted[which == Which::Bit ? 0 : 1] != expected.Commands)
                Fail(which == Which::Bit ? "the button posted a command no activation completed"
                                         : "the arrow posted other commands than its ticks and taps",
                     step);
            if (tracking && GetCapture() != control.HWindow)
                Fail("a tracking control does not hold the capture", step);
        }
        if (RepeatTimerRuns(scene.spin->HWindow) != model.Held(Which::Spin))
            Fail(model.Held(Which::Spin) ? "the arrow is held but its timer is off" : "the arrow is idle but its timer runs",
                 step);
        if (GetFocus() != model.Focus)
            Fail("the focus is not where the controls put it", step);
        if (GetCapture() != model.Capture)
            Fail("the capture is not where the controls put it", step);
    }

private:
    // Real input arrives on the surface of the window under the pointer; Qt hands what a disabled
    // surface refuses to its parent. The layer sends it on to the capture window, in its
    // coordinates, when another window holds the capture.
    void Mouse(Which which, POINT point, bool realInput, uint16_t message)
    {
        const HWND control = model.WindowOf(which);
        if (!realInput) {
            Expect(which, point, message);
            SendMessage(control, message, 0, MakeLParam(static_cast<uint16_t>(point.x), static_cast<uint16_t>(point.y)));
            return;
        }
        const HWND origin = model.Of(which).Enabled ? control : scene.parent.HWindow;
        const HWND target = model.Capture != NoWindow && model.Capture != origin ? model.Capture : origin;
        POINT routed = point;
        if (target != control) {
            ClientToScreen(control, routed);
            ScreenToClient(target, routed);
        }
        Which receiver;
        if (model.IsControl(target, receiver))
            Expect(receiver, routed, message);
        QWidget* surface = SurfaceOf(control);
        const QPointF local(point.x, point.y);
        const QEvent::Type type = message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress
                                  : message == WM_LBUTTONUP ? QEvent::MouseButtonRelease
                                                            : QEvent::MouseMove;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, local, surface->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &event);
    }

    void Expect(Which which, POINT point, uint16_t message)
    {
        if (message == WM_LBUTTONDOWN)
            model.LeftButtonDown(which);
        else if (message == WM_LBUTTONUP)
            model.LeftButtonUp(which);
        else
            model.MouseMove(which, Inside(which, point));
    }

    // Real keys go to the focus window, also when they arrive on a disabled surface (Qt hands them
    // to its parent); a key the layer has no virtual key for and an auto-repeated key-up never
    // arrive.
    void Key(Which which, bool realInput, uint16_t message, int qtKey, WPARAM virtualKey, bool autoRepeat)
    {
        const HWND origin = model.WindowOf(which);
        if (!realInput) {
            if (message == WM_KEYDOWN)
                model.KeyDown(which, virtualKey);
            else
                model.KeyUp(which, virtualKey);
            SendMessage(origin, message, virtualKey, autoRepeat ? 0x40000001 : 1);
            return;
        }
        Which receiver;
        const bool delivered = qtKey != UnmappedQtKey && !(message == WM_KEYUP && autoRepeat);
        if (delivered && model.IsControl(model.Focus, receiver)) {
            if (message == WM_KEYDOWN)
                model.KeyDown(receiver, virtualKey);
            else
                model.KeyUp(receiver, virtualKey);
        }
        QKeyEvent event(message == WM_KEYDOWN ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(),
                        autoRepeat);
        QCoreApplication::sendEvent(SurfaceOf(origin), &event);
    }

    Scene scene;
    Model model;
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt gets a command line of its own, so it cannot take libFuzzer's flags for its own. The
    // application lives for the whole run; libFuzzer ends the process without returning here.
    static int qtArgumentCount = 1;
    static char* qtArguments[] = {(*argv)[0], nullptr};
    new QApplication(qtArgumentCount, qtArguments);
    // Qt and fontconfig fill their caches once, at the first window and paint; doing that here
    // keeps their one-time allocations out of the leak check that follows every input.
    constexpr uint8_t WarmUp[] = {0x40, 45, 45, 0x42, 45, 45, 0xC0, 45, 45, 0xCF, 45, 45, 0xC2, 45, 45};
    LLVMFuzzerTestOneInput(WarmUp, sizeof WarmUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    {
        Run run;
        run.Check(0);
        const std::size_t steps = std::min(size / StepBytes, MaxSteps);
        for (std::size_t step = 0; step < steps; ++step) {
            run.Apply(data + step * StepBytes);
            run.Check(step + 1);
        }
    }
    // What the input made goes now: the window system's queued events about the windows (shown,
    // exposed, activated), their Qt objects, and the layer's record of paints. Kept, they would
    // grow with every input and set off libFuzzer's leak check each time. No timer runs any more,
    // so the queue can be run here without a tick arriving behind the model's back.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetPaintRecord();
    return 0;
}
