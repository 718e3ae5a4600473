// The compiled-in pictures: each is its XPM source pixel for pixel, loads at its size, keeps to
// the 16 VGA colours, and the faces carry the edges and glyphs that the controls rely on.

#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/gdi/compiled_pictures.h"
#include "resources/picture_names.h"

namespace {

// The entries are plain RGB with no alpha byte, so a pixel has to pass through Colour() before it
// is looked up here.
constexpr std::array<QRgb, 16> VgaColours {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb DarkGrey = 0x808080;
constexpr QRgb LightGrey = 0xC0C0C0;

// A name with no readable picture behind it gives a null image, so callers check isNull() or the
// size before they ask for pixels.
QImage Load(std::string_view name)
{
    return QImage(QString::fromStdString(PictureResourcePath(name)));
}

// Masking drops the alpha byte: an opaque 0xFFC0C0C0 becomes 0xC0C0C0 and compares equal to
// LightGrey. A see-through pixel loses its transparency the same way, so where that matters
// IsTransparent() must be asked first.
QRgb Colour(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

bool IsTransparent(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

std::string Hex(QRgb colour)
{
    // Short values are padded, so 0x80 reads "000080". A value that still carries its alpha byte
    // is not cut and shows eight digits, such as "ffc0c0c0".
    return QString::number(colour, 16).rightJustified(6, u'0').toStdString();
}

TEST(Pictures, EveryPictureLoadsAtItsSizeInTheSixteenColours)
{
    for (const PictureInfo& picture : Pictures) {
        SCOPED_TRACE(std::string(picture.Name));
        const QImage image = Load(picture.Name);
        // A fatal assertion leaves the whole test, so the pictures after a failed one go unchecked
        // in that run.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), picture.Width);
        EXPECT_EQ(image.height(), picture.Height);
        int transparentPixels = 0;
        // A set, so that a wrong colour is reported once per picture however many pixels have it.
        std::set<QRgb> strayColours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (IsTransparent(image, x, y)) {
                    ++transparentPixels;
                    continue;
                }
                // Colour() hides the alpha, so a half-transparent pixel with a palette colour
                // would slip through without the separate test for 255. Pixels of alpha 0 were
                // counted and skipped above.
                if (qAlpha(image.pixel(x, y)) != 255 || std::ranges::find(VgaColours, Colour(image, x, y)) == VgaColours.end())
                    strayColours.insert(image.pixel(x, y));
            }
        }
        for (QRgb stray : strayColours)
            ADD_FAILURE() << "colour outside the palette: " << Hex(stray);
        // The transparent pixels are counted over the whole picture because an opaque one may not
        // have a single see-through pixel, wherever it lies.
        if (picture.Background == PictureBackground::Opaque) {
            EXPECT_EQ(transparentPixels, 0);
        } else {
            // A round icon: see-through corners, a solid middle.
            EXPECT_TRUE(IsTransparent(image, 0, 0));
            EXPECT_TRUE(IsTransparent(image, picture.Width - 1, picture.Height - 1));
            EXPECT_FALSE(IsTransparent(image, picture.Width / 2, picture.Height / 2));
        }
    }
}

TEST(Pictures, ResourceFolderHoldsExactlyTheTablesPictures)
{
    std::vector<std::string> stored;
    for (const QString& file : QDir(":/pictures").entryList(QDir::Files))
        stored.push_back(file.toStdString());
    std::vector<std::string> expected;
    for (const PictureInfo& picture : Pictures)
        expected.push_back(std::string(picture.Name) + ".xpm");
    // Neither list comes in a promised order, so both are sorted the same way before they are
    // compared. As they are vectors and not sets, a name entered twice in the table also makes
    // them differ.
    std::ranges::sort(stored);
    std::ranges::sort(expected);
    EXPECT_EQ(stored, expected);
    const PictureInfo* pressedFace = FindPicture("2004");
    ASSERT_NE(pressedFace, nullptr);
    EXPECT_EQ(pressedFace->Width, ButtonFaceWidth);
    EXPECT_EQ(FindPicture("1104"), nullptr);
}

// Qt's own XPM reader is the judge of the build's picture compiler: every pixel the program
// draws is the colour, or the transparency, that the XPM text gives it.
TEST(Pictures, TheProgramDrawsEachXpmSourcePixelForPixel)
{
    // The names are compared first because the pixel loop below walks the table alone: a compiled
    // picture that the table does not list would otherwise go unnoticed.
    std::vector<std::string> compiled;
    for (const CompiledPicture& picture : CompiledPictures())
        compiled.emplace_back(picture.Name);
    std::vector<std::string> expected;
    for (const PictureInfo& picture : Pictures)
        expected.emplace_back(picture.Name);
    std::ranges::sort(compiled);
    std::ranges::sort(expected);
    EXPECT_EQ(compiled, expected);

    for (const PictureInfo& info : Pictures) {
        SCOPED_TRACE(std::string(info.Name));
        const CompiledPicture* picture = FindCompiledPicture(info.Name);
        ASSERT_NE(picture, nullptr);
        const QImage drawn = CompiledPictureImage(*picture);
        // Both images are read as unpremultiplied ARGB, so equal pixels have equal 32-bit values,
        // alpha included.
        const QImage source = Load(info.Name).convertToFormat(QImage::Format_ARGB32);
        // The sizes must agree before the loops start, since they run over the source's size and
        // read the drawn image at the same coordinates.
        ASSERT_EQ(drawn.size(), source.size());
        EXPECT_EQ(drawn.hasAlphaChannel(), info.Background == PictureBackground::Transparent);
        int differing = 0;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb want = source.pixel(x, y);
                const QRgb got = drawn.pixel(x, y);
                // Two fully transparent pixels count as the same whatever colour bits they carry,
                // so 0x00000000 matches 0x00FFFFFF. Any other pixel must match in alpha as well as
                // in colour.
                const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
                // The short circuit matters: the counter moves on for differing pixels alone, and
                // its old value is 0 just once, so one message is printed while the count goes on
                // for the check after the loops.
                if (!same && differing++ == 0)
                    ADD_FAILURE() << "first differing pixel " << x << "," << y << ": " << Hex(got) << " for " << Hex(want);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(Pictures, ACompiledPictureThatDoesNotAddUpGivesNoImage)
{
    constexpr uint32_t colours[] = {0xFF000000, 0xFFFFFFFF};
    constexpr uint8_t fourPixels[] = {0, 1, 1, 0};
    // With two colours the valid indices are 0 and 1, so the 2 is the first value past the end.
    constexpr uint8_t strayIndex[] = {0, 1, 2, 0};
    // Each failing row breaks one rule and keeps the rest plausible: 3 x 2 needs six pixels and
    // gets four, and the stray index comes with the right number of pixels.
    const struct {
        const char* What;
        CompiledPicture Picture;
        bool Drawn;
    } cases[] {
        {"a 2 x 2 chequer", {"ok", 2, 2, colours, fourPixels}, true},
        {"fewer pixels than its size", {"short", 3, 2, colours, fourPixels}, false},
        {"an index past its palette", {"stray", 2, 2, colours, strayIndex}, false},
        {"no size", {"empty", 0, 0, colours, {}}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.What);
        const QImage image = CompiledPictureImage(row.Picture);
        EXPECT_EQ(!image.isNull(), row.Drawn);
        if (row.Drawn) {
            // Pixels are stored row by row: (1, 0) is entry 1, which holds index 1, white; (1, 1)
            // is entry 1 * 2 + 1 = 3, which holds index 0, black.
            EXPECT_EQ(image.pixel(1, 0), 0xFFFFFFFFu);
            EXPECT_EQ(image.pixel(1, 1), 0xFF000000u);
        }
    }
}

// The colours of one edge ring: inset 0 is the outermost pixel line.
struct Ring {
    int Inset;
    QRgb TopLeft;     // the top line and the left line
    QRgb BottomRight; // the bottom line and the right line
};

// The first pixel of a line that is not the expected colour, as "x,y = colour", or "".
std::string FirstStray(const QImage& image, int x, int y, int stepX, int stepY, int length, QRgb expected)
{
    // The walk ends at the first mismatch. A length of zero or less checks nothing and gives "",
    // which the caller takes as a pass.
    for (int i = 0; i < length; ++i, x += stepX, y += stepY) {
        if (Colour(image, x, y) != expected)
            return std::to_string(x) + "," + std::to_string(y) + " = " + Hex(Colour(image, x, y));
    }
    return "";
}

// Checks each line of a ring away from its corners, where the two colours meet.
void ExpectRing(const QImage& image, const Ring& ring)
{
    SCOPED_TRACE("inset " + std::to_string(ring.Inset));
    const int near = ring.Inset;
    const int farX = image.width() - 1 - near;
    const int farY = image.height() - 1 - near;
    // Two pixels are left out at each end of a line. On a face 20 wide at inset 1 the ring spans
    // columns 1 to 18, across is 20 - 2 - 4 = 14, and columns 3 to 16 are checked.
    const int across = image.width() - 2 * near - 4;
    const int down = image.height() - 2 * near - 4;
    EXPECT_EQ(FirstStray(image, near + 2, near, 1, 0, across, ring.TopLeft), "") << "top line";
    EXPECT_EQ(FirstStray(image, near, near + 2, 0, 1, down, ring.TopLeft), "") << "left line";
    EXPECT_EQ(FirstStray(image, near + 2, farY, 1, 0, across, ring.BottomRight), "") << "bottom line";
    EXPECT_EQ(FirstStray(image, farX, near + 2, 0, 1, down, ring.BottomRight), "") << "right line";
}

struct FaceCase {
    std::vector<std::string> Names;
    std::vector<Ring> Rings;
};

TEST(Pictures, FacesAreRaisedOrSunkenAsTheirStateDemands)
{
    const std::vector<Ring> raised {{0, White, DarkGrey}, {1, White, DarkGrey}};
    const std::vector<Ring> sunken {{0, Black, Black}, {1, DarkGrey, White}};
    // Focus puts a black frame on the outermost line; the line inside it keeps the colours of a
    // raised face.
    const std::vector<Ring> focused {{0, Black, Black}, {1, White, DarkGrey}};
    const std::vector<FaceCase> cases {
        {{"1001", "1002", "1003", "1004", "1005", "1006", "1101", "1102"}, raised},
        {{"2001", "2002", "2003", "2004", "2005", "2006", "2101", "2102"}, sunken},
        {{"3001", "3002", "3003", "3004", "3005", "3006", "3101", "3102"}, focused},
        {{"BMP_DSTOFF", "BMP_DSTON", "BMP_DSTCHECK", "BMP_TRIM"}, {{0, White, DarkGrey}, {1, LightGrey, LightGrey}}},
    };
    for (const FaceCase& faceCase : cases) {
        for (const std::string& name : faceCase.Names) {
            SCOPED_TRACE(name);
            const QImage image = Load(name);
            ASSERT_FALSE(image.isNull());
            for (const Ring& ring : faceCase.Rings)
                ExpectRing(image, ring);
        }
    }
}

// A row's black pixels inside the two-pixel edges of an arrow face, as one run.
struct BlackRun {
    int Left = -1; // -1: no black in the row
    int Width = 0; // -1: the black pixels do not form one run
    bool operator==(const BlackRun&) const = default;
};

std::vector<BlackRun> BlackRuns(const QImage& image)
{
    std::vector<BlackRun> runs;
    // The edges are skipped, so entry 0 of the result is image row 2. CentredGlyph() and the row
    // numbers in the failure messages count on this offset.
    for (int y = 2; y < image.height() - 2; ++y) {
        BlackRun run;
        int count = 0;
        int right = -1;
        for (int x = 2; x < image.width() - 2; ++x) {
            if (Colour(image, x, y) == Black) {
                if (run.Left < 0)
                    run.Left = x;
                right = x;
                ++count;
            }
        }
        // The pixels form one run exactly when their count equals the span from first to last.
        // Black at 6, 7 and 9 gives a count of 3 over a span of 4, hence -1.
        if (count > 0)
            run.Width = count == right - run.Left + 1 ? count : -1;
        runs.push_back(run);
    }
    return runs;
}

// The glyph's rows from its top, centred on the face and starting on row 6, so that its
// eight rows sit in the middle of the 20 x 20 face.
std::vector<BlackRun> CentredGlyph(const std::vector<int>& widths)
{
    // One entry for each row between the edges: 16 for a face of 20, standing for image rows 2 to
    // 17. Rows that are not filled in keep the default, which means no black.
    std::vector<BlackRun> runs(ArrowFaceSize - 4);
    for (std::size_t row = 0; row < widths.size(); ++row) {
        // Glyph row 0 belongs on image row 6, which is entry 4. A width of 8 starts at column 10 -
        // 4 = 6 and ends at 13; the widths must be even to sit exactly in the middle. A width of 0
        // is skipped because it would set Left to 10 where BlackRuns() reports -1.
        if (widths[row] > 0)
            runs[row + 4] = {ArrowFaceSize / 2 - widths[row] / 2, widths[row]};
    }
    return runs;
}

TEST(Pictures, ArrowGlyphsHaveTheirRowsInPlaceInEveryState)
{
    // A tip that widens to 8, then two bars of 8 with a blank row before each. The down glyph is
    // the same list reversed.
    const std::vector<BlackRun> up = CentredGlyph({2, 4, 6, 8, 0, 8, 0, 8});
    const std::vector<BlackRun> down = CentredGlyph({8, 0, 8, 0, 8, 6, 4, 2});
    const struct {
        std::string Name;
        const std::vector<BlackRun>& Rows;
    } cases[] {
        {"1101", up}, {"2101", up}, {"3101", up}, {"1102", down}, {"2102", down}, {"3102", down},
    };
    for (const auto& arrow : cases) {
        SCOPED_TRACE(arrow.Name);
        const QImage image = Load(arrow.Name);
        ASSERT_FALSE(image.isNull());
        const std::vector<BlackRun> runs = BlackRuns(image);
        for (std::size_t row = 0; row < runs.size(); ++row) {
            EXPECT_EQ(runs[row].Left, arrow.Rows[row].Left) << "row " << row + 2;
            EXPECT_EQ(runs[row].Width, arrow.Rows[row].Width) << "row " << row + 2;
        }
    }
}

// The two-pixel edges are left out because they differ between states anyway; what is compared is
// the content of the face. The loops take their size from the first image, so the second must be
// at least as large.
bool InteriorsMatch(const QImage& a, const QImage& b)
{
    for (int y = 2; y < a.height() - 2; ++y) {
        for (int x = 2; x < a.width() - 2; ++x) {
            if (Colour(a, x, y) != Colour(b, x, y))
                return false;
        }
    }
    return true;
}

// Raised and sunken faces both have white in their edges, so counting over the whole face would
// find white even where the content has none.
int CountInside(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x)
            count += Colour(image, x, y) == colour ? 1 : 0;
    }
    return count;
}

// Where the focused face's interior differs from the normal face's.
std::vector<QPoint> InteriorDifferences(const QImage& normal, const QImage& focused)
{
    std::vector<QPoint> points;
    for (int y = 2; y < normal.height() - 2; ++y)
        for (int x = 2; x < normal.width() - 2; ++x)
            if (Colour(normal, x, y) != Colour(focused, x, y))
                points.emplace_back(x, y);
    return points;
}

// The bounding box of the normal face's digit: what is not the face's grey right of the middle.
QRect DigitBox(const QImage& normal)
{
    // The box starts out null, and uniting a null rectangle with another gives the other, so the
    // first pixel found sets it. If there is none it stays null, and the contains() test on it
    // then fails.
    QRect box;
    for (int y = 2; y < normal.height() - 2; ++y)
        for (int x = normal.width() / 2; x < normal.width() - 2; ++x)
            if (Colour(normal, x, y) != LightGrey)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The focused face is the normal one with a dotted black rectangle around the digit, and
// nothing else changed: no two dots touch, all lie on the rectangle's edges, the digit is inside.
testing::AssertionResult HasDottedFocusRectangleAroundTheDigit(const QImage& normal, const QImage& focused)
{
    const std::vector<QPoint> dots = InteriorDifferences(normal, focused);
    // Two equal faces give an empty list, and the loops below would pass over it without checking
    // anything.
    if (dots.size() < 20)
        return testing::AssertionFailure() << "only " << dots.size() << " pixels differ from the normal face";
    QRect box;
    for (QPoint dot : dots)
        box |= QRect(dot, QSize(1, 1));
    for (QPoint dot : dots) {
        if (Colour(focused, dot.x(), dot.y()) != Black)
            return testing::AssertionFailure() << "a mark that is not black at " << dot.x() << "," << dot.y();
        // QRect's right() and bottom() are the last column and row inside the box, so they can be
        // compared with dot positions directly.
        const bool onEdge = dot.x() == box.left() || dot.x() == box.right() || dot.y() == box.top() || dot.y() == box.bottom();
        if (!onEdge)
            return testing::AssertionFailure() << "a mark inside the rectangle at " << dot.x() << "," << dot.y();
        // A distance of 1 is a direct neighbour across or down. The dot itself is at 0 and a
        // diagonal neighbour at 2, so neither counts as touching.
        for (QPoint other : dots)
            if ((other - dot).manhattanLength() == 1)
                return testing::AssertionFailure() << "the rectangle is not dotted at " << dot.x() << "," << dot.y();
    }
    // The digit is measured on the normal face, because on the focused one the dots would be taken
    // for part of it.
    const QRect digit = DigitBox(normal);
    // Taking one pixel off each side removes the dotted line itself, so a digit that reaches onto
    // the line fails too.
    if (!box.adjusted(1, 1, -1, -1).contains(digit))
        return testing::AssertionFailure() << "the rectangle does not enclose the digit";
    return testing::AssertionSuccess();
}

TEST(Pictures, ButtonFacesShowTheirOwnDigitAndStateContent)
{
    // Each normal face is compared with those of the buttons before it, so by the sixth button
    // each pair has been compared once.
    std::vector<QImage> normals;
    for (int button = 1; button <= 6; ++button) {
        SCOPED_TRACE("button " + std::to_string(button));
        const QImage normal = Load(std::to_string(1000 + button));
        const QImage pressed = Load(std::to_string(2000 + button));
        const QImage focused = Load(std::to_string(3000 + button));
        // The helpers below take their loop bounds from one image and read another, so all three
        // must have loaded first.
        ASSERT_FALSE(normal.isNull() || pressed.isNull() || focused.isNull());
        EXPECT_TRUE(HasDottedFocusRectangleAroundTheDigit(normal, focused));
        EXPECT_FALSE(InteriorsMatch(normal, pressed));
        EXPECT_GT(CountInside(normal, White), 0) << "the dial's white fill";
        EXPECT_EQ(CountInside(pressed, White), 0) << "the pressed dial is unfilled, its digit has no outline";
        for (const QImage& earlier : normals)
            EXPECT_FALSE(InteriorsMatch(earlier, normal)) << "same content as an earlier button";
        normals.push_back(normal);
    }
}

} // namespace
