/*
 * Finds the largest pixel size whose measured line height fits a cell height.
 * PixelSizeOfCellHeight answers from a map keyed by family, cell height and weight, and runs the
 * search on a miss.
 */
#include "platform/ui/gdi/internal/font_size_search.h"

#include <QFontMetrics>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using SearchKey = std::tuple<QString, int, int>;

std::map<SearchKey, int>& FoundSizes()
{
    static std::map<SearchKey, int> sizes;
    return sizes;
}

int SearchPixelSize(const QString& family, int cellHeight, QFont::Weight weight)
{
    auto fits = [&](int pixelSize) { return LineHeightAtPixelSize(family, pixelSize, weight) <= cellHeight; };
    const int heightAtCell = LineHeightAtPixelSize(family, cellHeight, weight);
    if (heightAtCell <= cellHeight)
        return cellHeight;
    // Line height grows with the pixel size in proportion, give or take a pixel of rounding, so
    // the proportional size is within a step or two of the answer.
    int size = std::clamp(cellHeight * cellHeight / std::max(heightAtCell, 1), 1, cellHeight - 1);
    // A cell of 16 that measures 19 at size 16 starts at 256 / 19 = 13. Going up, the loop stops
    // short of cellHeight, already known to be too tall.
    if (fits(size)) {
        while (size + 1 < cellHeight && fits(size + 1))
            ++size;
        return size;
    }
    while (size > 1 && !fits(size - 1))
        --size;
    // The size below the last one tried is the one that fits; 1 is returned even if it is too
    // tall.
    return std::max(size - 1, 1);
}

}

int LineHeightAtPixelSize(const QString& family, int pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

int PixelSizeOfCellHeight(const QString& family, int cellHeight, QFont::Weight weight)
{
    // Also keeps the search's clamp valid: its upper bound, cellHeight - 1, must not fall below 1.
    if (cellHeight <= 1)
        return 1;
    const SearchKey key{family, cellHeight, static_cast<int>(weight)};
    if (auto found = FoundSizes().find(key); found != FoundSizes().end())
        return found->second;
    const int size = SearchPixelSize(family, cellHeight, weight);
    FoundSizes().emplace(key, size);
    return size;
}
