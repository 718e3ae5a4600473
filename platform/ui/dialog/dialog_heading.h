#pragma once
// What a screen reader says of a dialog after its name and role ("Meridex dialog"): its
// heading, the words that tell a sighted user which dialog this is. Every dialog of the
// program has the same caption, so without it a reader says only "Meridex dialog". Set it
// in the dialog's set-up; Windows ANSI text. A notice has none: its lines are its text.
//
//   SetDialogHeading(dialog, "International Location Selection, Display Field 2");
//   // the dialog's accessible description is now that heading

#include <string>

#include "platform/ui/window/window_types.h"

void SetDialogHeading(HWND dialog, const std::string& heading);
