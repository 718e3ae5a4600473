#pragma once
// Invalidation and painting.
//
// InvalidateRect adds to the window's invalid region (and, when asked, to the part to erase).
// The paint comes when the queue holds nothing else: WM_PAINT reaches the window, whose
// BeginPaint erases with the class background where asked, hands out a context clipped to the
// invalid region and validates it; EndPaint shows the backing image. A window context from
// GetDC draws into the backing image at once, outside painting, and shows it.

#include "platform/ui/window/window_types.h"

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    bool fErase = false; // true when BeginPaint erased (some of) the background
    RECT rcPaint;        // the bounding rectangle of the region being painted
};

// A null rectangle means the whole client area. False for a stale handle.
bool InvalidateRect(HWND window, const RECT* rect, bool erase);
bool ValidateRect(HWND window, const RECT* rect);

HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
void EndPaint(HWND window, const PAINTSTRUCT& paint);

// The window's own context: unclipped client area, drawn and shown at once. Null for a stale handle.
HDC GetDC(HWND window);
int16_t ReleaseDC(HWND window, HDC dc);
