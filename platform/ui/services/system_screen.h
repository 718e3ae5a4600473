#pragma once
// The primary screen's size in device-independent pixels, read when asked (screens come
// and go while the program runs). Without a screen both extents are 0, which the program's
// start-up check refuses with its message rather than laying a window out on nothing.
//
//   a 1920 x 1080 screen at device pixel ratio 2 reads ScreenWidth() == 960, ScreenHeight() == 540

#include "platform/core/system_services.h"

class SystemScreenMetrics final : public ScreenMetrics {
public:
    int16_t ScreenWidth() const override;
    int16_t ScreenHeight() const override;
    // Every screen's available geometry (QScreen::availableGeometry).
    std::vector<RECT> ScreenAreas() const override;
    // False on Wayland, whose compositor places every window itself.
    bool PlacesWindows() const override;
};
