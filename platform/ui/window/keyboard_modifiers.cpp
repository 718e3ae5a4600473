// The modifier keys of the last input event, noted by the windows' and the controls' input and
// read by GetKeyState.

#include "platform/ui/window/internal/window_internal.h"

namespace {

Qt::KeyboardModifiers& Modifiers()
{
    static Qt::KeyboardModifiers modifiers;
    return modifiers;
}

}

void NoteModifiers(Qt::KeyboardModifiers modifiers) { Modifiers() = modifiers; }

Qt::KeyboardModifiers NotedModifiers() { return Modifiers(); }
