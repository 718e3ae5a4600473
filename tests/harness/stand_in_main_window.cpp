/*
 * Creates and shows the owner window, then runs the queue so tests start with it settled.
 */
#include "tests/harness/stand_in_main_window.h"

#include "tests/harness/window_harness.h"
#include "platform/ui/window/window_operations.h"

MainWindow::MainWindow()
{
    window.Attr.W = 363;
    window.Attr.H = 230;
    window.Create();
    ShowWindow(window.HWindow, SW_SHOW);
    RunUntilIdle();
}
