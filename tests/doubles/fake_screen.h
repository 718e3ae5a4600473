#pragma once
// A screen of a fixed size; Areas, when given, are the screens windows may use instead of
// the one primary screen at 0, 0.

#include <vector>

#include "platform/core/system_services.h"

class FakeScreen : public ScreenMetrics {
public:
    FakeScreen(int16_t width, int16_t height) : Width(width), Height(height) {}
    int16_t ScreenWidth() const override { return Width; }
    int16_t ScreenHeight() const override { return Height; }
    std::vector<RECT> ScreenAreas() const override
    {
        return Areas.empty() ? ScreenMetrics::ScreenAreas() : Areas;
    }
    bool PlacesWindows() const override { return Places; }
    int16_t Width;
    int16_t Height;
    std::vector<RECT> Areas;
    bool Places = true;
};
