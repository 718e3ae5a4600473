#include "platform/ui/system_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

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
