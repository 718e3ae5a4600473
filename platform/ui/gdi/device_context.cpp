#include "platform/ui/gdi/device_context.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <cstring>

#include "platform/ui/gdi/internal/device_context_state.h"
#include "platform/ui/gdi/internal/gdi_registry.h"

namespace {

QColor ColorOf(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

const GdiObject* Selected(HGDIOBJ handle, GdiKind kind)
{
    const GdiObject* object = FindGdiObject(handle);
    return object && object->Kind == kind ? object : nullptr;
}

// Where logical pixels land on a target of device pixel ratio `Ratio`. At a whole ratio every
// logical pixel is Ratio x Ratio device pixels. At a fractional one (1.25, 1.5) the logical
// pixels cannot all be alike: an edge at logical c falls on device pixel ceil(c * Ratio - 0.5),
// as Qt's own fills put it, so areas meet without gaps; but a line (one or two logical pixels
// across) takes the same number of device pixels wherever it lies, round(width * Ratio),
// from the device pixel its logical start falls on, so that every line of a width looks alike.
struct DeviceGrid {
    qreal Ratio = 1;

    bool Fractional() const { return Ratio != std::floor(Ratio); }
    int Edge(int logical) const { return static_cast<int>(std::ceil(logical * Ratio - 0.5)); }
    int LineWidth(int logical) const { return std::max(1, static_cast<int>(std::lround(logical * Ratio))); }
    static constexpr int ThinnestArea = 3; // logical pixels: anything narrower is a line
    // The device pixels [first, end) of the logical run [start, start + length).
    std::pair<int, int> Span(int start, int length) const
    {
        const int first = Edge(start);
        return {first, length < ThinnestArea ? first + LineWidth(length) : Edge(start + length)};
    }
};

// A painter on the context's target with its clip; no antialiasing, so one logical pixel is
// exactly devicePixelRatio x devicePixelRatio device pixels. Drawing that is known to reach no
// further than `reach` needs no clip when the clip holds all of it: clipping to a region of
// many rectangles makes every fill dearer.
class ContextPainter {
public:
    explicit ContextPainter(DeviceContext& dc, const QRect& reach = QRect())
        : Context(dc), Painter(dc.Target), Grid {dc.Target->devicePixelRatio()}
    {
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (dc.Clip && !(reach.isValid() && QRegion(reach).subtracted(*dc.Clip).isEmpty()))
            Painter.setClipRegion(*dc.Clip);
    }
    void Fill(int x, int y, int width, int height, const QColor& color)
    {
        if (width <= 0 || height <= 0)
            return;
        if (!Grid.Fractional()) {
            Painter.fillRect(QRect(x, y, width, height), color);
            Touched(QRect(x, y, width, height));
            return;
        }
        const auto [left, right] = Grid.Span(x, width);
        const auto [top, bottom] = Grid.Span(y, height);
        FillDevice(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), color);
        // A line kept at its device width may reach one device pixel past its logical pixels.
        Touched(QRect(x, y, width + 1, height + 1));
    }
    // Fills device pixels, whatever the target's ratio.
    void FillDevice(const QRect& device, const QColor& color)
    {
        if (device.isEmpty())
            return;
        Painter.save();
        const qreal ratio = Grid.Ratio;
        Painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        Painter.fillRect(device, color);
        Painter.restore();
    }
    const DeviceGrid& Pixels() const { return Grid; }
    QPainter& Raw() { return Painter; }
    // A paint context shows its whole clip when it ends (it counts as drawn from the start), so
    // only a window context outside painting keeps count of what it changed.
    void Touched(const QRect& area)
    {
        if (!Context.Clip)
            Context.Drawn += area;
    }

private:
    DeviceContext& Context;
    QPainter Painter;
    DeviceGrid Grid;
};

bool Usable(HDC dc) { return dc && dc->Target && !dc->Target->isNull(); }

// True when nothing drawn inside `area` could show: a paint context draws only inside its
// invalid region, so drawing that lies wholly outside it is left out, saving the work of
// drawing pixels that the clip would throw away.
bool OutsideClip(const DeviceContext& dc, const QRect& area) { return dc.Clip && !dc.Clip->intersects(area); }

// Where a text's glyphs can put ink: its cell (the advance by the line height) with a line's
// height of room on every side, for overhangs and accents above the ascent.
QRect InkBound(int left, int top, int width, int lineHeight)
{
    return QRect(left - lineHeight, top - lineHeight, width + 2 * lineHeight, 3 * lineHeight);
}

// The widest a text aligned at x can reach, before it is measured: right of x for a text
// aligned left, left of x for one aligned right, anywhere for one centred.
QRect UnmeasuredInkBound(uint16_t align, int x, int top, int lineHeight)
{
    constexpr int Far = 1 << 20;
    if ((align & TA_CENTER) == TA_CENTER)
        return InkBound(-Far, top, 2 * Far, lineHeight);
    if (align & TA_RIGHT)
        return InkBound(-Far, top, x + Far, lineHeight);
    return InkBound(x, top, Far, lineHeight);
}

// True when the target already holds the source's pixels at `at`: the copy would change nothing,
// so it is left out and nothing is shown again (the main window draws its two pictures on every
// paint). Only same-format, same-ratio images at ratio 1 are compared; any other copy is drawn.
bool HoldsAlready(const QImage& target, QPoint at, const QImage& source, const QRect& from)
{
    if (target.format() != source.format() || target.depth() != 32 || target.devicePixelRatio() != 1
        || source.devicePixelRatio() != 1 || !source.rect().contains(from)
        || !target.rect().contains(QRect(at, from.size())))
        return false;
    const auto rowBytes = static_cast<std::size_t>(from.width()) * 4;
    for (int row = 0; row < from.height(); ++row) {
        const uchar* want = source.constScanLine(from.top() + row) + static_cast<std::size_t>(from.left()) * 4;
        const uchar* have = target.constScanLine(at.y() + row) + static_cast<std::size_t>(at.x()) * 4;
        if (std::memcmp(want, have, rowBytes) != 0)
            return false;
    }
    return true;
}

}

DeviceContext::DeviceContext(HWND window, QImage* target)
    : Window(window), Target(target), Pen(GetStockObject(BLACK_PEN)), Brush(GetStockObject(WHITE_BRUSH)),
      Font(StockObjectHandle(SYSTEM_FONT))
{
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    const std::optional<GdiKind> kind = KindOfGdiObject(object);
    if (!dc || !kind)
        return 0;
    HGDIOBJ previous = 0;
    switch (*kind) {
    case GdiKind::Pen: previous = std::exchange(dc->Pen, object); break;
    case GdiKind::Brush: previous = std::exchange(dc->Brush, object); break;
    case GdiKind::Font: previous = std::exchange(dc->Font, object); break;
    case GdiKind::Bitmap: {
        if (dc->Window != NoWindow)
            return 0;
        previous = std::exchange(dc->Bitmap, object);
        dc->Target = &BitmapImage(*FindGdiObject(object));
        break;
    }
    }
    return previous;
}

namespace {

// Rectangle on a fractional grid: the outline one line wide on every side, its right and bottom
// edges ending where the rectangle ends, and the brush filling what lies between.
void FractionalRectangle(ContextPainter& painter, const RECT& rect, const GdiObject* pen, const GdiObject* brush)
{
    const DeviceGrid& grid = painter.Pixels();
    const int left = grid.Edge(rect.left);
    const int top = grid.Edge(rect.top);
    const int right = grid.Edge(rect.right);
    const int bottom = grid.Edge(rect.bottom);
    const int line = pen ? grid.LineWidth(1) : 0;
    auto device = [](int x0, int y0, int x1, int y1) { return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)); };
    if (brush) {
        // Without an outline the brush leaves the last column and row, as Rectangle does.
        const int fillRight = pen ? right - line : grid.Edge(rect.right - 1);
        const int fillBottom = pen ? bottom - line : grid.Edge(rect.bottom - 1);
        painter.FillDevice(device(left + line, top + line, fillRight, fillBottom), brush->Color);
    }
    if (pen) {
        painter.FillDevice(device(left, top, right, top + line), pen->Color);
        painter.FillDevice(device(left, bottom - line, right, bottom), pen->Color);
        painter.FillDevice(device(left, top, left + line, bottom), pen->Color);
        painter.FillDevice(device(right - line, top, right, bottom), pen->Color);
    }
    painter.Touched(QRect(rect.left, rect.top, Width(rect), Height(rect)));
}

}

bool Rectangle(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    if (!Usable(dc))
        return false;
    const GdiObject* pen = Selected(dc->Pen, GdiKind::Pen);
    const GdiObject* brush = Selected(dc->Brush, GdiKind::Brush);
    const bool outline = pen && !pen->Null;
    const int width = right - left;
    const int height = bottom - top;
    if (width > 0 && height > 0 && OutsideClip(*dc, QRect(left, top, width, height)))
        return true;
    ContextPainter painter(*dc, QRect(left, top, width, height));
    if (painter.Pixels().Fractional() && width > 0 && height > 0) {
        FractionalRectangle(painter, {left, top, right, bottom}, outline ? pen : nullptr,
                            brush && !brush->Null ? brush : nullptr);
        return true;
    }
    if (brush && !brush->Null) {
        if (outline)
            painter.Fill(left + 1, top + 1, width - 2, height - 2, brush->Color);
        else
            painter.Fill(left, top, width - 1, height - 1, brush->Color);
    }
    if (outline) {
        painter.Fill(left, top, width, 1, pen->Color);
        painter.Fill(left, bottom - 1, width, 1, pen->Color);
        painter.Fill(left, top, 1, height, pen->Color);
        painter.Fill(right - 1, top, 1, height, pen->Color);
    }
    return true;
}

POINT MoveTo(HDC dc, int16_t x, int16_t y)
{
    if (!dc)
        return {};
    return std::exchange(dc->Position, POINT{x, y});
}

bool LineTo(HDC dc, int16_t x, int16_t y)
{
    if (!Usable(dc))
        return false;
    const POINT from = std::exchange(dc->Position, POINT{x, y});
    const GdiObject* pen = Selected(dc->Pen, GdiKind::Pen);
    if (!pen || pen->Null)
        return true;
    const QRect span = QRect(QPoint(from.x, from.y), QPoint(x, y)).normalized();
    if (OutsideClip(*dc, span))
        return true;
    ContextPainter painter(*dc, span);
    // A level or upright line is one run of pixels: the span without its end point.
    if (from.y == y || from.x == x) {
        if (from.x < x)
            painter.Fill(from.x, y, x - from.x, 1, pen->Color);
        else if (from.x > x)
            painter.Fill(x + 1, y, from.x - x, 1, pen->Color);
        else if (from.y < y)
            painter.Fill(x, from.y, 1, y - from.y, pen->Color);
        else if (from.y > y)
            painter.Fill(x, y + 1, 1, from.y - y, pen->Color);
        return true;
    }
    // Bresenham from the start point, stopping before the end point.
    int currentX = from.x;
    int currentY = from.y;
    const int deltaX = std::abs(x - currentX);
    const int deltaY = -std::abs(y - currentY);
    const int stepX = currentX < x ? 1 : -1;
    const int stepY = currentY < y ? 1 : -1;
    int error = deltaX + deltaY;
    while (currentX != x || currentY != y) {
        painter.Fill(currentX, currentY, 1, 1, pen->Color);
        const int twice = 2 * error;
        if (twice >= deltaY) {
            error += deltaY;
            currentX += stepX;
        }
        if (twice <= deltaX) {
            error += deltaX;
            currentY += stepY;
        }
    }
    return true;
}

bool ExtTextOut(HDC dc, int16_t x, int16_t y, uint16_t options, const RECT* rect, std::string_view text)
{
    if (!(options & ETO_CLIPPED) || !rect || !Usable(dc))
        return TextOut(dc, x, y, text);
    const GdiObject* font = Selected(dc->Font, GdiKind::Font);
    if (!font || text.empty())
        return TextOut(dc, x, y, text);
    // A text whose cell lies across the box's width is drawn as TextOut draws it; only one that
    // runs past the box is drawn under the box's clip. A text aligned left that fits even at
    // its widest is drawn without being measured: measuring shapes it as drawing does, and
    // TextOut draws such a text unmeasured. An aligned text is measured (TextOut needs its
    // width anyway, and the font keeps the widths of texts it drew lately).
    const QString string = FromWindowsText(text);
    if ((dc->TextAlign & (TA_CENTER | TA_RIGHT)) == 0 && x >= rect->left) {
        const std::optional<int> widest = TextWidthAtMost(*font, string);
        if (widest && x + *widest <= rect->right)
            return TextOut(dc, x, y, text);
    }
    const int width = TextWidth(*font, string);
    int left = x;
    if ((dc->TextAlign & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (dc->TextAlign & TA_RIGHT)
        left = x - width;
    if (left >= rect->left && left + width <= rect->right)
        return TextOut(dc, x, y, text);
    // The box narrows the context's clip for this one text; every way TextOut draws honours it.
    const QRect box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    std::optional<QRegion> previous = dc->Clip;
    dc->Clip = previous ? previous->intersected(box) : QRegion(box);
    const bool drawn = TextOut(dc, x, y, text);
    dc->Clip = std::move(previous);
    // A window context outside painting shows what it changed: at most the box.
    if (!dc->Clip)
        dc->Drawn += box;
    return drawn;
}

POINT GetTextExtent(HDC dc, std::string_view text)
{
    const GdiObject* font = dc ? Selected(dc->Font, GdiKind::Font) : nullptr;
    if (!font)
        return {};
    const QFontMetrics metrics(font->Font);
    const QString string = FromWindowsText(text);
    return {static_cast<int16_t>(metrics.horizontalAdvance(string)), static_cast<int16_t>(metrics.height())};
}

bool TextOut(HDC dc, int16_t x, int16_t y, std::string_view text)
{
    if (!Usable(dc))
        return false;
    const GdiObject* font = Selected(dc->Font, GdiKind::Font);
    if (!font || text.empty())
        return font != nullptr;
    const QFontMetrics metrics(font->Font);
    if (OutsideClip(*dc, UnmeasuredInkBound(dc->TextAlign, x, y, metrics.height())))
        return true;
    const QString string = FromWindowsText(text);
    // A paint's text aligned left on a transparent background, starting inside the clip, is drawn
    // without measuring it first: measuring shapes the text as drawing does, and the paint shows
    // its whole clip when it ends, so what the text touched need not be known.
    const bool alignedLeft = (dc->TextAlign & TA_CENTER) == 0;
    if (alignedLeft && dc->BackMode != OPAQUE && dc->Clip && dc->Clip->contains(QPoint(x, y))) {
        ContextPainter painter(*dc);
        QPainter& raw = painter.Raw();
        raw.setFont(font->Font);
        raw.setPen(ColorOf(dc->TextColor));
        raw.drawText(QPoint(x, y + metrics.ascent()), string);
        return true;
    }
    const int width = TextWidth(*font, string);
    int left = x;
    if ((dc->TextAlign & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (dc->TextAlign & TA_RIGHT)
        left = x - width;
    if (OutsideClip(*dc, InkBound(left, y, width, metrics.height())))
        return true;
    ContextPainter painter(*dc);
    if (dc->BackMode == OPAQUE)
        painter.Fill(left, y, width, metrics.height(), ColorOf(dc->BackColor));
    QPainter& raw = painter.Raw();
    raw.setFont(font->Font);
    raw.setPen(ColorOf(dc->TextColor));
    raw.drawText(QPoint(left, y + metrics.ascent()), string);
    painter.Touched(QRect(left - 2, y, width + 4, metrics.height()));
    return true;
}

COLORREF SetTextColor(HDC dc, COLORREF color) { return dc ? std::exchange(dc->TextColor, color) : 0; }
COLORREF SetBkColor(HDC dc, COLORREF color) { return dc ? std::exchange(dc->BackColor, color) : 0; }
int16_t SetBkMode(HDC dc, int16_t mode) { return dc ? std::exchange(dc->BackMode, mode) : 0; }
uint16_t SetTextAlign(HDC dc, uint16_t align) { return dc ? std::exchange(dc->TextAlign, align) : 0; }

bool PatBlt(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height, uint32_t operation)
{
    if (!Usable(dc) || operation != PATCOPY)
        return false;
    const GdiObject* brush = Selected(dc->Brush, GdiKind::Brush);
    if (!brush || brush->Null)
        return true;
    ContextPainter(*dc, QRect(x, y, width, height)).Fill(x, y, width, height, brush->Color);
    return true;
}

bool BitBlt(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height, HDC source, int16_t sourceX,
            int16_t sourceY, uint32_t operation)
{
    if (!Usable(dc) || !Usable(source) || operation != SRCCOPY || width <= 0 || height <= 0)
        return false;
    if (OutsideClip(*dc, QRect(x, y, width, height)) || HoldsAlready(*dc->Target, QPoint(x, y), *source->Target,
                                                                      QRect(sourceX, sourceY, width, height)))
        return true;
    ContextPainter painter(*dc, QRect(x, y, width, height));
    const qreal sourceRatio = source->Target->devicePixelRatio();
    const QRectF sourceRect(sourceX * sourceRatio, sourceY * sourceRatio, width * sourceRatio, height * sourceRatio);
    painter.Raw().drawImage(QRectF(x, y, width, height), *source->Target, sourceRect);
    painter.Touched(QRect(x, y, width, height));
    return true;
}

bool FillRect(HDC dc, const RECT& rect, HBRUSH brush)
{
    const GdiObject* object = Selected(brush, GdiKind::Brush);
    if (!Usable(dc) || !object)
        return false;
    if (!object->Null)
        ContextPainter(*dc, QRect(rect.left, rect.top, Width(rect), Height(rect)))
            .Fill(rect.left, rect.top, Width(rect), Height(rect), object->Color);
    return true;
}

HDC CreateCompatibleDC(HDC) { return new DeviceContext(NoWindow, nullptr); }

bool DeleteDC(HDC dc)
{
    if (!dc || dc->Window != NoWindow)
        return false;
    delete dc;
    return true;
}
