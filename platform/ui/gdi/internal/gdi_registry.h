#pragma once
// The drawing objects behind the handles. Internal to platform/ui.

#include <QColor>
#include <QFont>
#include <QImage>

#include <map>
#include <optional>

#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/gdi/internal/font_metrics.h"

enum class GdiKind { Pen, Brush, Font, Bitmap };

struct CompiledPicture;

// A font's face at its size and the face's own advances (nothing when it gives none), read
// when the widest a text can be is first asked for (TextWidthAtMost).
struct FontAdvances {
    QRawFont Face;
    std::optional<FaceAdvances> Advances;
};

struct GdiObject {
    GdiKind Kind = GdiKind::Pen;
    bool Stock = false;
    bool Null = false;     // the null pen or brush: draws nothing
    QColor Color;          // pens and brushes
    QFont Font;            // fonts
    QImage Image;          // bitmaps, at ratio 1
    // Fonts: the advance of texts drawn lately (see TextWidth), so that a text drawn again, as a
    // place name is at every minute, is not shaped again only to be measured.
    mutable std::map<QString, int> TextWidths;
    mutable std::optional<FontAdvances> Advances; // fonts
    // A bitmap of the program's compiled pictures not made yet: BitmapImage makes Image from it.
    const CompiledPicture* Picture = nullptr;
};

// A bitmap's image, made from its compiled picture on the first call. Empty should the
// picture name a colour past its palette (which the pictures' tests rule out for the build's own).
QImage& BitmapImage(GdiObject& bitmap);

// The advance of `text` in a font object, kept for the texts it was asked for lately (at most a
// few dozen; the oldest are forgotten all at once when the table is full).
int TextWidth(const GdiObject& font, const QString& text);

// No less than TextWidth, found without shaping the text or loading its glyphs: each glyph's
// own advance in the face's tables, rounded up, and a pixel more each for hinting and
// kerning. Nothing when the face cannot tell (its tables are missing, or a character it lacks
// would be drawn in another face). So a text can be known to fit a box without measuring it.
std::optional<int> TextWidthAtMost(const GdiObject& font, const QString& text);

GdiObject* FindGdiObject(HGDIOBJ handle);

// How many created (not stock) objects are alive.
std::size_t GdiObjectCount();

// The kind of the object behind a handle, or none for an unknown handle. The system font's
// kind is known from its number, so selecting it back into a context does not make it.
std::optional<GdiKind> KindOfGdiObject(HGDIOBJ handle);
