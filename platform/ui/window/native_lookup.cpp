/*
 * Finds the frame widget around any window, null when its top-level window has no record.
 */
#include "platform/ui/window/internal/native_lookup.h"

#include "platform/ui/window/internal/window_registry.h"

QWidget* FrameWidgetOf(HWND window)
{
    const WindowRecord* record = FindWindowRecord(TopLevelOf(window));
    return record ? record->Frame.data() : nullptr;
}

