#pragma once
// A screen of a fixed size.

#include "platform/core/system_services.h"

class FakeScreen : public ScreenMetrics {
public:
    FakeScreen(int16_t width, int16_t height) : Width(width), Height(height) {}
    int16_t ScreenWidth() const override { return Width; }
    int16_t ScreenHeight() const override { return Height; }
    int16_t Width;
    int16_t Height;
};
