#pragma once
// The drawing objects behind the handles. Internal to platform/ui.

#include <QColor>
#include <QFont>
#include <QImage>

#include <optional>

#include "platform/ui/gdi_objects.h"

enum class GdiKind { Pen, Brush, Font, Bitmap };

struct GdiObject {
    GdiKind Kind = GdiKind::Pen;
    bool Stock = false;
    bool Null = false;     // the null pen or brush: draws nothing
    QColor Color;          // pens and brushes
    QFont Font;            // fonts
    QImage Image;          // bitmaps, at ratio 1
};

GdiObject* FindGdiObject(HGDIOBJ handle);

// How many created (not stock) objects are alive.
std::size_t GdiObjectCount();

// The kind of the object behind a handle, or none for an unknown handle. The system font's
// kind is known from its number, so selecting it back into a context does not make it.
std::optional<GdiKind> KindOfGdiObject(HGDIOBJ handle);
