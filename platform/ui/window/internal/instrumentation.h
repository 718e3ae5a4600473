#pragma once
// What tests and benchmarks read of the windows: the backing images and a record of
// invalidations and paints. The record is kept only while a ScopedPaintRecording lives (the
// test harness and the benchmarks make one); the program itself never makes one, so a window
// left open for months keeps no record at all.

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/window/window_types.h"

struct PaintEntry {
    HWND Window = NoWindow;
    int64_t PixelCount = 0; // logical pixels of the painted region
    RECT Bounds;
};

struct InvalidationEntry {
    HWND Window = NoWindow;
    RECT Area;   // clipped to the client area
    bool Erase = false;
};

struct PaintRecord {
    std::vector<InvalidationEntry> Invalidations;
    std::vector<PaintEntry> Paints;
};

const PaintRecord& ThePaintRecord();
void ResetPaintRecord();

// Records invalidations and paints for its lifetime (guards may nest); the record is emptied
// when the last one goes.
//   { ScopedPaintRecording recording; InvalidateRect(w, nullptr, false); }   // 1 entry, then none
class ScopedPaintRecording {
public:
    ScopedPaintRecording();
    ~ScopedPaintRecording();
    ScopedPaintRecording(const ScopedPaintRecording&) = delete;
    ScopedPaintRecording& operator=(const ScopedPaintRecording&) = delete;
};

// A copy of the window's backing image (null image for a stale handle).
QImage BackingImage(HWND window);

// The colour of a logical pixel of the backing image (its top-left device pixel).
QColor BackingPixel(HWND window, int x, int y);

// Replaces the screen's device pixel ratio for new and resized backing images (0 restores it).
void OverrideDevicePixelRatio(double ratio);

// What the layer holds at this moment, for checks that nothing grows while the program runs:
// live window handles, created drawing objects (stock ones aside), running timers and Qt widgets.
struct LayerObjectCounts {
    std::size_t Windows = 0;
    std::size_t DrawingObjects = 0;
    std::size_t Timers = 0;
    std::size_t Widgets = 0;
    bool operator==(const LayerObjectCounts&) const = default;
};
LayerObjectCounts CountLayerObjects();
