#pragma once
// A shown top-level window standing in for the main window as the owner of the dialogs under
// test: titled "Meridex", the main window's outer size (363 x 230, the button bar shown).
//
//   MainWindow main;
//   auto dialog = std::make_unique<TSetTimeDialog>(&main.window, SetTimeDialogTemplate, 12, 9, 5);

#include "platform/ui/window/window.h"

struct MainWindow {
    MainWindow();
    TWindow window {nullptr, "Meridex"};
};
