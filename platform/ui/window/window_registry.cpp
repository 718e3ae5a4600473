/*
 * Keeps one record per window in a map keyed by handle, beside the focus and capture handles, all
 * in one static object. The map owns the records, so pointers and references handed out hold only
 * until RemoveWindowRecord. No messages are sent from here; notifying windows is left to the
 * callers.
 */
#include "platform/ui/window/internal/window_registry.h"

namespace {

struct Registry {
    std::map<HWND, std::unique_ptr<WindowRecord>> Records;
    HWND LastHandle = NoWindow;
    HWND Focus = NoWindow;
    HWND Capture = NoWindow;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

bool IsReserved(HWND handle) { return handle == NoWindow || handle == HWND_BROADCAST || handle == HWND_NOTOPMOST; }

}

WindowRecord* FindWindowRecord(HWND window)
{
    auto& records = TheRegistry().Records;
    auto found = records.find(window);
    return found == records.end() ? nullptr : found->second.get();
}

// Counts on from the last handle given out, so a freed one is not reused at once: after 5 comes 6,
// if not in use, even when 3 is free.
WindowRecord& NewWindowRecord()
{
    Registry& registry = TheRegistry();
    HWND handle = registry.LastHandle;
    do {
        ++handle;
    } while (IsReserved(handle) || registry.Records.contains(handle));
    registry.LastHandle = handle;
    auto record = std::make_unique<WindowRecord>();
    record->Handle = handle;
    // Taken before the move empties `record`; the object itself stays put on the heap.
    WindowRecord& result = *record;
    registry.Records.emplace(handle, std::move(record));
    return result;
}

void RemoveWindowRecord(HWND window)
{
    Registry& registry = TheRegistry();
    if (registry.Focus == window)
        registry.Focus = NoWindow;
    if (registry.Capture == window)
        registry.Capture = NoWindow;
    registry.Records.erase(window);
}

void ForEachWindowRecord(const std::function<void(const WindowRecord&)>& visit)
{
    for (const auto& [handle, record] : TheRegistry().Records)
        visit(*record);
}

// A copy in ascending handle order, not stacking order; the caller may remove windows while
// walking it.
std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> result;
    for (const auto& [handle, record] : TheRegistry().Records)
        if (record->Parent == NoWindow && !record->Destroying)
            result.push_back(handle);
    return result;
}

// If 7 is a child of 5 and 5 has no parent, 7 gives 5; if 5 has no record, 7 gives itself.
HWND TopLevelOf(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    while (record && record->Parent != NoWindow) {
        WindowRecord* parent = FindWindowRecord(record->Parent);
        if (!parent)
            break;
        record = parent;
    }
    return record ? record->Handle : NoWindow;
}

HeldWindowState StateHeldFor(HWND window)
{
    HeldWindowState held;
    // Without the first test, NoWindow would match an unset focus.
    held.Focus = window != NoWindow && TheRegistry().Focus == window;
    held.Capture = window != NoWindow && TheRegistry().Capture == window;
    const WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return held;
    held.Record = true;
    held.Timers = !record->Timers.empty();
    held.KeyExtension = static_cast<bool>(record->KeyExtension);
    held.AccessibleTexts = record->Accessible.has_value();
    return held;
}

HWND& FocusWindowState() { return TheRegistry().Focus; }
HWND& CaptureWindowState() { return TheRegistry().Capture; }
