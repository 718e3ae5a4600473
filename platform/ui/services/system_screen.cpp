/*
 * Answers questions about screen size and window placement by asking QGuiApplication at each call;
 * nothing is cached here. Qt's int pixels are narrowed to 16 bits by clamping, so an oversized
 * value stops at the limit instead of wrapping round.
 */
#include "platform/ui/services/system_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QRect>
#include <QSize>
#include <QString>

#include <algorithm>
#include <limits>

namespace {

QSize PrimaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(0, 0);
}

// A screen wider than the 16-bit metrics can hold reads as the largest they can.
int16_t ToExtent(int pixels)
{
    return static_cast<int16_t>(std::clamp(pixels, 0, int { std::numeric_limits<int16_t>::max() }));
}

}

int16_t SystemScreenMetrics::ScreenWidth() const { return ToExtent(PrimaryScreenSize().width()); }

int16_t SystemScreenMetrics::ScreenHeight() const { return ToExtent(PrimaryScreenSize().height()); }

std::vector<RECT> SystemScreenMetrics::ScreenAreas() const
{
    // Unlike ToExtent this keeps the sign: a screen to the left of the primary one has negative
    // coordinates.
    auto coordinate = [](int value) {
        return static_cast<int16_t>(std::clamp(value, int { std::numeric_limits<int16_t>::min() },
                                               int { std::numeric_limits<int16_t>::max() }));
    };
    std::vector<RECT> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // Right and bottom lie one past the last pixel: left 1920 and width 1280 give 3200, where
        // QRect::right() would give 3199.
        areas.push_back({coordinate(area.left()), coordinate(area.top()), coordinate(area.left() + area.width()),
                         coordinate(area.top() + area.height())});
    }
    return areas;
}

bool SystemScreenMetrics::PlacesWindows() const
{
    // A prefix test, so "wayland-egl" counts as well.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}
