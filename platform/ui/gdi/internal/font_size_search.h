#pragma once
// The pixel size of a font whose line height (ascent + descent) fits a cell height: how a face
// without Windows metrics (a Type 1 font, see font_metrics.h) is sized.
//
//   PixelSizeOfCellHeight("Liberation Sans", 16, QFont::Bold)
//       // 13 where 14 pixels give a line height of 17 and 13 give 16
//
// cellHeight is in pixels, at least 1; the result is in [1, cellHeight]: the largest size whose
// line height is at most cellHeight, or 1 when none fits.

#include <QFont>
#include <QString>

// The largest fitting size, found from the size that the line height at cellHeight predicts and
// confirmed against its neighbour above, so that a start measures three sizes instead of one per
// pixel. Results are kept per family, weight and cell height for the life of the process.
int PixelSizeOfCellHeight(const QString& family, int cellHeight, QFont::Weight weight);

// The line height of the family at that pixel size, as Qt's font matching gives it.
int LineHeightAtPixelSize(const QString& family, int pixelSize, QFont::Weight weight);
