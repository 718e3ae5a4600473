#include "platform/ui/dialog/dialog_units.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/ui/dialog/internal/dialog_font.h"
#include "platform/ui/gdi/internal/font_faces.h"
#include "platform/ui/gdi/internal/font_metrics.h"

namespace {

constexpr int PointsPerInch = 72;
constexpr int DefaultLogicalDpi = 96;
constexpr int16_t DefaultPointSize = 8;

// The screen's logical resolution in dots an inch, 96 where no screen tells.
int LogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 0;
    return dpi > 0 ? dpi : DefaultLogicalDpi;
}

const QString Alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

}

int DialogFontEm(int16_t pointSize)
{
    return std::max(1, MulDiv(pointSize > 0 ? pointSize : DefaultPointSize, LogicalDpi(), PointsPerInch));
}

QFont DialogFont(std::string_view face, int16_t pointSize)
{
    QFont font(QString::fromStdString(StandInFace(face, "Sans Serif")));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DialogFontEm(pointSize));
    return font;
}

DialogBaseUnits DialogFontBaseUnits(std::string_view face, int16_t pointSize)
{
    const QFont font = DialogFont(face, pointSize);
    const QFontMetrics metrics(font);
    // The width of the 52 letters over 26, halved with rounding up: the average letter width,
    // which follows a face's real widths better than its declared average character width.
    const int averageWidth = (metrics.horizontalAdvance(Alphabet) / 26 + 1) / 2;
    const std::optional<WindowsFontMetrics>& windows = WindowsMetricsOfFace(font.family(), QFont::Normal);
    const int cellHeight = windows ? CellHeightAtEm(font.pixelSize(), *windows) : metrics.height();
    return {static_cast<int16_t>(averageWidth), static_cast<int16_t>(cellHeight)};
}
