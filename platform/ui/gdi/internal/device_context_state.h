#pragma once
// The drawing state behind an HDC. Internal to platform/ui.

#include <QImage>
#include <QRegion>

#include <optional>

#include "platform/ui/gdi/device_context.h"

class DeviceContext {
public:
    DeviceContext(HWND window, QImage* target);
    HWND Window = NoWindow;       // the window drawn on; 0 for a memory context
    QImage* Target = nullptr;     // the window's backing image, or the selected bitmap's image
    std::optional<QRegion> Clip;  // painting draws only inside the invalid region
    HPEN Pen;
    HBRUSH Brush;
    HFONT Font;
    HBITMAP Bitmap = 0;
    COLORREF TextColor = RGB(0, 0, 0);
    COLORREF BackColor = RGB(255, 255, 255);
    int16_t BackMode = OPAQUE;
    uint16_t TextAlign = TA_LEFT;
    POINT Position;
    QRegion Drawn;                // what a window context changed, to show at once
};
