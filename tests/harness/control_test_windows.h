#pragma once
// The windows the control tests and the control fuzzer put around the controls they drive: a
// shown top-level window standing in for the controls' parent (the main window's button bar,
// the set-time dialog) that keeps every command it receives, and a child that can take the
// focus or the mouse capture away from them. Header only, over the window core's public
// headers, so the fuzzer uses them without the harness's QApplication and GoogleTest.
//
//   TCommandRecorder parent {"Parent", 363, 120};
//   TBitButton button {&parent, 204, 180, 0, 1004, 2004, 3004};
//   TBystander bystander {&parent};
//   // created and shown, a click on the button and a run of the queue later:
//   // parent.Commands == {{204, MakeLParam(button.HWindow, 0)}}

#include <cstdint>
#include <vector>

#include "platform/ui/window/window.h"

// A top-level window that records the WM_COMMAND messages it receives, in order.
class TCommandRecorder : public TWindow {
public:
    struct Command {
        WPARAM Id;
        LPARAM LParam;
    };

    TCommandRecorder(const char* title, int16_t width, int16_t height) : TWindow(nullptr, title)
    {
        Attr.W = width;
        Attr.H = height;
    }

    std::vector<Command> Commands;

protected:
    void DefWndProc(TMessage& message) override
    {
        if (message.Message == WM_COMMAND)
            Commands.push_back({message.WParam, message.LParam});
        TWindow::DefWndProc(message);
    }
};

// A 30 x 30 child at (100, 60), clear of the controls the tests place, that takes the focus or
// the capture away from them.
class TBystander : public TWindow {
public:
    explicit TBystander(TWindow* parent) : TWindow(parent)
    {
        Attr.X = 100;
        Attr.Y = 60;
        Attr.W = 30;
        Attr.H = 30;
    }
};
