/*
 * Keeps pens, brushes, fonts and bitmaps in one process-wide table and hands out 16-bit handles to
 * them. Created objects go through Add and live until DeleteObject; stock objects sit at fixed low
 * handles and are made when first looked up. CreateFont chooses an installed family, then an em
 * from its metrics, and stores the finished QFont. LoadBitmap stores either a reference to a
 * compiled picture, which BitmapImage later turns into pixels, or an image read from the bitmap
 * folder. Measured text widths are kept with their font object.
 */
#include "platform/ui/gdi/gdi_objects.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "platform/ui/gdi/compiled_pictures.h"
#include "platform/ui/gdi/internal/font_faces.h"
#include "platform/ui/gdi/internal/font_metrics.h"
#include "platform/ui/gdi/internal/font_size_search.h"
#include "platform/ui/gdi/internal/gdi_registry.h"
#include "platform/ui/gdi/internal/gdi_testing.h"

namespace {

// The first created object gets 101. Stock handles end at 14, so a created handle cannot take the
// place of a stock object that is not made yet.
constexpr HGDIOBJ FirstCreatedHandle = 100;
// The cell height of the system font, and of a CreateFont of height 0.
constexpr int SystemFontHeight = 16;

struct GdiTable {
    // A pointer to an object stays valid while others are added or deleted, until its own entry is
    // erased.
    std::map<HGDIOBJ, std::unique_ptr<GdiObject>> Objects;
    HGDIOBJ LastHandle = FirstCreatedHandle;
    std::string Folder; // empty: the compiled pictures
};

GdiTable& Table()
{
    static GdiTable table;
    return table;
}

HGDIOBJ Add(GdiObject object)
{
    GdiTable& table = Table();
    HGDIOBJ handle = table.LastHandle;
    // After 65535 the handle wraps to 0, which means no object, so counting restarts at 101 and
    // skips handles still in use. Counting on from the last handle, not from the lowest free one,
    // puts off the reuse of a deleted handle.
    do {
        ++handle;
        if (handle == 0)
            handle = FirstCreatedHandle + 1;
    } while (table.Objects.contains(handle));
    table.LastHandle = handle;
    table.Objects.emplace(handle, std::make_unique<GdiObject>(std::move(object)));
    return handle;
}

GdiObject StockObject(int16_t which)
{
    auto brush = [](QColor color, bool null = false) { return GdiObject{GdiKind::Brush, true, null, color, {}, {}, {}, {}}; };
    auto pen = [](QColor color, bool null = false) { return GdiObject{GdiKind::Pen, true, null, color, {}, {}, {}, {}}; };
    switch (which) {
    case WHITE_BRUSH: return brush(QColor(255, 255, 255));
    case LTGRAY_BRUSH: return brush(QColor(192, 192, 192));
    case GRAY_BRUSH: return brush(QColor(128, 128, 128));
    case DKGRAY_BRUSH: return brush(QColor(64, 64, 64));
    case BLACK_BRUSH: return brush(QColor(0, 0, 0));
    case NULL_BRUSH: return brush(QColor(), true);
    case WHITE_PEN: return pen(QColor(255, 255, 255));
    case BLACK_PEN: return pen(QColor(0, 0, 0));
    case NULL_PEN: return pen(QColor(), true);
    default: return {};
    }
}

// Accepts 0 to 8 and 13; the numbers 9 to 12 between them have no object here.
bool IsStockNumber(int16_t which) { return (which >= WHITE_BRUSH && which <= NULL_PEN) || which == SYSTEM_FONT; }

// The family that draws a face: the face itself where the machine has it, else the same
// stand-in as a dialog's font.
struct DrawingFace {
    QString Family;
    bool StandIn = false; // the machine lacks the face asked for
};

DrawingFace FaceOrFallback(std::string_view face)
{
    if (std::string installed = InstalledFace(face); !installed.empty())
        return {QString::fromStdString(installed), false};
    return {QString::fromStdString(StandInFace(face, "Sans Serif")), true};
}

// The em in pixels of a CreateFont height by the face's Windows metrics: a positive height is
// the cell height, a negative one the em. A face without those metrics (Type 1) is sized by
// its line height instead. A stand-in wider than Arial gets a smaller em, so that the texts
// laid out for Arial's widths still fit their boxes.
int EmOfFontHeight(const DrawingFace& face, int height, QFont::Weight weight)
{
    const std::optional<WindowsFontMetrics>& metrics = WindowsMetricsOfFace(face.Family, weight);
    // A height of -14 is already an em of 14; a positive height is converted below.
    int em = -height;
    if (height > 0)
        em = metrics ? EmOfCellHeight(height, *metrics) : PixelSizeOfCellHeight(face.Family, height, weight);
    if (metrics && face.StandIn)
        em = NoWiderThanArial(em, *metrics, weight);
    return std::max(em, 1);
}

QFont FontOfHeight(const DrawingFace& face, int height, int weight)
{
    // Weights are reduced to two, bold from 700 up and normal below. The same value must reach the
    // sizing, because metrics and widths differ by weight.
    const auto fontWeight = weight >= FW_BOLD ? QFont::Bold : QFont::Normal;
    QFont font(face.Family);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(fontWeight);
    font.setPixelSize(EmOfFontHeight(face, height, fontWeight));
    return font;
}

HBITMAP LoadBitmapFile(const QString& stem)
{
    if (Table().Folder.empty()) {
        // A compiled picture becomes an image when it is first selected or drawn: a window
        // loads all its pictures when it is made and shows a few of them at a time.
        const CompiledPicture* picture = FindCompiledPicture(stem.toStdString());
        // Checked before a handle is given out, so that the caller learns of the failure here and
        // not at the first drawing.
        if (!picture || !CompiledPictureFits(*picture))
            return 0;
        GdiObject bitmap {GdiKind::Bitmap, false, false, {}, {}, {}, {}, {}};
        // Image stays empty until BitmapImage fills it, so code that needs the pixels must go
        // through that function.
        bitmap.Picture = picture;
        return Add(std::move(bitmap));
    }
    QImage image;
    image.load(QString::fromStdString(Table().Folder) + "/" + stem + ".xpm");
    if (image.isNull())
        return 0;
    return Add({GdiKind::Bitmap, false, false, {}, {}, image.convertToFormat(QImage::Format_RGB32), {}, {}});
}

}

std::size_t GdiObjectCount()
{
    std::size_t count = 0;
    // Stock objects are left out because a mere look-up can make them and DeleteObject refuses
    // them; the count drops back once the created objects are deleted.
    for (const auto& [handle, object] : Table().Objects)
        count += object->Stock ? 0 : 1;
    return count;
}

int TextWidth(const GdiObject& font, const QString& text)
{
    constexpr std::size_t KeptWidths = 48;
    if (auto found = font.TextWidths.find(text); found != font.TextWidths.end())
        return found->second;
    // The whole cache is dropped when a 49th text arrives, which bounds its size without tracking
    // which texts are in use.
    if (font.TextWidths.size() >= KeptWidths)
        font.TextWidths.clear();
    const int width = QFontMetrics(font.Font).horizontalAdvance(text);
    font.TextWidths.emplace(text, width);
    return width;
}

// Estimates the width from the face's unhinted advances, without measuring the text, or returns
// the measured width if TextWidth has it cached. An empty result means no estimate is possible,
// not a width of 0.
std::optional<int> TextWidthAtMost(const GdiObject& font, const QString& text)
{
    if (const auto found = font.TextWidths.find(text); found != font.TextWidths.end())
        return found->second;
    // Read once per font object. A face without usable tables is remembered as well, so they are
    // not tried again.
    if (!font.Advances) {
        QRawFont face = QRawFont::fromFont(font.Font);
        std::optional<FaceAdvances> advances = face.isValid() ? ReadFaceAdvances(face) : std::nullopt;
        font.Advances = FontAdvances {std::move(face), std::move(advances)};
    }
    const FontAdvances& known = *font.Advances;
    if (!known.Advances)
        return std::nullopt;
    const double pixelsPerUnit = known.Face.pixelSize() / known.Advances->UnitsPerEm;
    int width = 0;
    for (const quint32 glyph : known.Face.glyphIndexesForString(text)) {
        // Glyph 0 means the face lacks the character; another font may then draw it, with an
        // advance these tables do not hold.
        if (glyph == 0)
            return std::nullopt;
        // Each glyph is rounded up and given one pixel more, so the estimate errs on the wide
        // side: an advance of 1139 units of 2048 at 14 pixels is 7.79, counted as 8 + 1 = 9.
        width += static_cast<int>(std::ceil(known.Advances->Advance(glyph) * pixelsPerUnit)) + 1;
    }
    return width;
}

GdiObject* FindGdiObject(HGDIOBJ handle)
{
    GdiTable& table = Table();
    // StockObjectHandle gives out handles without making the object, so a stock handle can arrive
    // here first; the object is made now. Handles 10 to 13 belong to no stock object and give
    // null.
    if (handle != 0 && handle <= SYSTEM_FONT + 1 && !table.Objects.contains(handle)) {
        const auto which = static_cast<int16_t>(handle - 1);
        if (!IsStockNumber(which))
            return nullptr;
        GetStockObject(which);
    }
    auto found = table.Objects.find(handle);
    return found == table.Objects.end() ? nullptr : found->second.get();
}

QImage& BitmapImage(GdiObject& bitmap)
{
    // Clearing Picture makes the conversion happen once; later calls return the same Image,
    // including what was drawn on it since.
    if (const CompiledPicture* picture = std::exchange(bitmap.Picture, nullptr))
        bitmap.Image = CompiledPictureImage(*picture).convertToFormat(QImage::Format_RGB32);
    return bitmap.Image;
}

std::optional<GdiKind> KindOfGdiObject(HGDIOBJ handle)
{
    // Answered without a look-up, which would make the system font just to tell its kind.
    if (handle == StockObjectHandle(SYSTEM_FONT))
        return GdiKind::Font;
    const GdiObject* object = FindGdiObject(handle);
    return object ? std::optional<GdiKind>(object->Kind) : std::nullopt;
}

HGDIOBJ GetStockObject(int16_t which)
{
    if (!IsStockNumber(which))
        return 0;
    // Stock objects have the fixed handles 1 + their number.
    const HGDIOBJ handle = StockObjectHandle(which);
    GdiTable& table = Table();
    if (!table.Objects.contains(handle)) {
        // The system font is fontconfig's own sans-serif at its own widths: it stands in for
        // no face of Arial's.
        GdiObject object = which == SYSTEM_FONT
            ? GdiObject{GdiKind::Font, true, false, {}, FontOfHeight({QStringLiteral("Sans Serif"), false}, SystemFontHeight, FW_BOLD), {}, {}, {}}
            : StockObject(which);
        // Stored directly under its fixed handle, not through Add, which would number it among the
        // created objects.
        table.Objects.emplace(handle, std::make_unique<GdiObject>(std::move(object)));
    }
    return handle;
}

HFONT CreateFont(int16_t height, int16_t, int16_t, int16_t, int16_t weight, uint8_t italic, uint8_t underline,
                 uint8_t strikeOut, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, std::string_view face)
{
    // A height of 0 must be replaced before sizing: EmOfFontHeight would take it as an em of 0 and
    // return 1.
    QFont font = FontOfHeight(FaceOrFallback(face), height == 0 ? SystemFontHeight : height, weight);
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    return Add({GdiKind::Font, false, false, {}, font, {}, {}, {}});
}

HBITMAP LoadBitmap(int16_t resourceId) { return LoadBitmapFile(QString::number(resourceId)); }

HBITMAP LoadBitmap(std::string_view resourceName)
{
    return LoadBitmapFile(QString::fromLatin1(resourceName.data(), static_cast<qsizetype>(resourceName.size())));
}

int16_t GetObject(HBITMAP bitmap, BITMAP& info)
{
    GdiObject* object = FindGdiObject(bitmap);
    if (!object || object->Kind != GdiKind::Bitmap)
        return 0;
    // An unconverted picture gives its own size, so asking for it does not force the conversion.
    const QSize size = object->Picture ? QSize(object->Picture->Width, object->Picture->Height) : object->Image.size();
    info.bmType = 0;
    info.bmWidth = static_cast<int16_t>(size.width());
    info.bmHeight = static_cast<int16_t>(size.height());
    // Bytes per row at 4 bits a pixel, rounded up to whole 16-bit words: a width of 59 gives (236
    // + 15) / 16 = 15 words, 30 bytes. The image held here is RGB32, so this is not its real row
    // length.
    info.bmWidthBytes = static_cast<int16_t>(((size.width() * 4 + 15) / 16) * 2);
    info.bmPlanes = 1;
    info.bmBitsPixel = 4; // the pictures are 16-colour art
    return 14;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return Add({GdiKind::Brush, false, false, QColor(GetRValue(color), GetGValue(color), GetBValue(color)), {}, {}, {}, {}});
}

HPEN CreatePen(int16_t, int16_t, COLORREF color)
{
    return Add({GdiKind::Pen, false, false, QColor(GetRValue(color), GetGValue(color), GetBValue(color)), {}, {}, {}, {}});
}

bool DeleteObject(HGDIOBJ object)
{
    GdiObject* found = FindGdiObject(object);
    if (!found || found->Stock)
        return false;
    // Frees the object at once; pointers to it from FindGdiObject must not be used afterwards.
    Table().Objects.erase(object);
    return true;
}

// Affects later loads; bitmaps already loaded keep their picture or image. An empty folder brings
// back the compiled pictures.
void SetBitmapFolder(std::string folder) { Table().Folder = std::move(folder); }

std::string BitmapFolder() { return Table().Folder; }
