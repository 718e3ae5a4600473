#include "platform/ui/gdi/internal/font_size_search.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/gdi/internal/font_faces.h"

namespace {

// What the size search must agree with: every size from the cell height down, one at a time.
int SizeByEverySize(const QString& family, int cellHeight, QFont::Weight weight)
{
    for (int pixelSize = cellHeight; pixelSize > 1; --pixelSize)
        if (LineHeightAtPixelSize(family, pixelSize, weight) <= cellHeight)
            return pixelSize;
    return 1;
}

// The faces the program asks for, as they stand in on this machine, and the generic fallback.
TEST(FontSizeSearch, AgreesWithTryingEverySizeForThisMachinesFaces)
{
    const std::string faces[] = {StandInFace("MX2Font", "Sans Serif"), StandInFace("Helv", "Sans Serif"),
                                 "Sans Serif", "Serif", "Monospace"};
    for (const std::string& face : faces) {
        const QString family = QString::fromStdString(face);
        for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            for (int cellHeight = 1; cellHeight <= 48; ++cellHeight) {
                const int expected = SizeByEverySize(family, cellHeight, weight);
                EXPECT_EQ(PixelSizeOfCellHeight(family, cellHeight, weight), expected)
                    << face << " weight " << weight << " cell " << cellHeight;
                // The second answer comes from what the first found.
                EXPECT_EQ(PixelSizeOfCellHeight(family, cellHeight, weight), expected);
            }
        }
    }
}

TEST(FontSizeSearch, TheFoundSizeFitsAndTheNextDoesNot)
{
    const QString family = QString::fromStdString(StandInFace("MX2Font", "Sans Serif"));
    const int size = PixelSizeOfCellHeight(family, 16, QFont::Bold);
    ASSERT_GE(size, 2);
    EXPECT_LE(LineHeightAtPixelSize(family, size, QFont::Bold), 16);
    if (size < 16) {
        EXPECT_GT(LineHeightAtPixelSize(family, size + 1, QFont::Bold), 16);
    }
}

}
