/*
 * Draws through device contexts and reads the resulting pixels back: shapes, text, fonts, bitmaps,
 * clipping and lines at high pixel densities. Tests that need a paint hand their drawing to
 * PaintWith, which invalidates the canvas and runs the message queue until the paint is done;
 * others draw or measure at once through GetDC. The paint record is shared by the tests, so it is
 * reset before anything is counted from it. The density tests build their own windows, because the
 * pixel ratio has to be set before a window is created.
 */
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/window_harness.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/gdi/internal/gdi_registry.h"
#include "platform/ui/gdi/internal/gdi_testing.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_operations.h"

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
// The colour the canvas is erased to, so it marks pixels that nothing drew on.
const QColor LightGray(192, 192, 192);

// A shown child window on a light-gray class background whose paint runs a test's drawing.
class TCanvas : public TWindow {
public:
    explicit TCanvas(TWindow* parent) : TWindow(parent)
    {
        Attr.W = 60;
        Attr.H = 40;
    }
    // Stays set after a paint and runs again at the next one. While it is empty, a paint shows
    // just what erasing left.
    std::function<void(HDC)> Draw;
    int Paints = 0;
    RECT LastArea;
    bool LastErase = false;
    std::string_view GetClassName() const override { return "TestCanvas"; }
    void GetWindowClass(WindowClassAttributes& attributes) const override
    {
        // The base fills in the attributes first, so that the background set below is not
        // overwritten.
        TWindow::GetWindowClass(attributes);
        attributes.Background = GetStockObject(LTGRAY_BRUSH);
    }

protected:
    void Paint(HDC dc, bool erase, const RECT& area) override
    {
        ++Paints;
        LastArea = area;
        LastErase = erase;
        if (Draw)
            Draw(dc);
    }
};

// Starts each test with a shown 60 x 40 canvas that has already painted once, and with its count
// and the paint record cleared.
struct CanvasFixture : testing::Test {
    void SetUp() override
    {
        top.Attr.W = 100;
        top.Attr.H = 100;
        // Creating the parent creates the canvas as well; nothing here calls Create on the child.
        ASSERT_TRUE(top.Create());
        ShowWindow(top.HWindow, SW_SHOW);
        RunUntilIdle();
        EXPECT_EQ(canvas.Paints, 1) << "a child made while its parent was hidden paints when shown";
        // Lets tests count from their own first paint: after one PaintWith, Paints is 1.
        canvas.Paints = 0;
        ResetPaintRecord();
    }
    // Repaints the whole canvas (erased to light gray) with `draw` and returns its window.
    HWND PaintWith(std::function<void(HDC)> draw)
    {
        // The drawing stays installed, so whatever it captures by reference must outlive later
        // paints too.
        canvas.Draw = std::move(draw);
        InvalidateRect(canvas.HWindow, nullptr, true);
        // The invalidation only queues the paint. Without this the caller would read the old
        // pixels.
        RunUntilIdle();
        return canvas.HWindow;
    }
    // Declared before the canvas, whose constructor takes its address. Members are destroyed in
    // reverse order, so the canvas goes first.
    TWindow top{nullptr, "Top"};
    TCanvas canvas{&top};
};

TEST_F(CanvasFixture, RectangleOutlinesInsideAndLineToStopsBeforeItsEnd)
{
    const HWND window = PaintWith([](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, 2, 2, 6, 5);   // outline x 2..5, y 2..4
        SelectObject(dc, GetStockObject(WHITE_PEN));
        // LineTo moves the current point to its end without drawing that pixel. So (14, 10) is
        // drawn only as the start of the second line, and (14, 13) not at all.
        MoveTo(dc, 10, 10);
        LineTo(dc, 14, 10);          // x 10..13
        LineTo(dc, 14, 13);          // from the corner down to y 12
    });
    struct Pixel {
        int X, Y;
        QColor Expected;
        const char* Why;
    };
    const Pixel pixels[] = {
        {2, 2, Black, "outline top-left"},       {5, 4, Black, "outline bottom-right, inside the rectangle"},
        {6, 2, LightGray, "right is exclusive"}, {2, 5, LightGray, "bottom is exclusive"},
        {3, 3, White, "brush inside"},           {4, 3, White, "brush inside"},
        {10, 10, White, "line start"},           {13, 10, White, "last pixel of the first line"},
        {14, 10, White, "start of the second line"}, {14, 12, White, "last pixel of the second line"},
        {14, 13, LightGray, "end point excluded"},   {9, 10, LightGray, "before the start"},
    };
    for (const Pixel& pixel : pixels)
        EXPECT_EQ(WindowPixel(window, pixel.X, pixel.Y), pixel.Expected) << pixel.Why;
}

TEST_F(CanvasFixture, ACreatedBrushAndPenDrawInTheirOwnColourUntilDeleted)
{
    const QColor shade(255, 236, 179);
    const QColor line(0, 90, 160);
    const HBRUSH brush = CreateSolidBrush(RGB(255, 236, 179));
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 90, 160));
    const HWND window = PaintWith([&](HDC dc) {
        // The guards live only as long as the drawing, so neither object is still selected when it
        // is deleted below.
        SelectionGuard keptPen(dc, pen);
        SelectionGuard keptBrush(dc, brush);
        Rectangle(dc, 2, 2, 8, 6);
        FillRect(dc, {20, 2, 24, 6}, brush);
    });
    EXPECT_EQ(WindowPixel(window, 2, 2), line) << "the pen's outline";
    EXPECT_EQ(WindowPixel(window, 4, 3), shade) << "the brush inside";
    EXPECT_EQ(WindowPixel(window, 21, 3), shade) << "FillRect with the brush";
    EXPECT_EQ(WindowPixel(window, 24, 3), LightGray) << "right is exclusive";
    // DeleteObject takes either kind, so the two handles must differ to name one object each.
    EXPECT_NE(brush, pen);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(brush)) << "a deleted brush is gone";
}

TEST_F(CanvasFixture, TextIsAlignedAtItsTopLeftOrEndsAtItsRightX)
{
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, "MX2Font");
    ASSERT_NE(font, 0);
    POINT extent{};
    const HWND window = PaintWith([&](HDC dc) {
        SelectionGuard guard(dc, font);
        extent = GetTextExtent(dc, "WW");
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        SetTextAlign(dc, TA_RIGHT);
        // With TA_RIGHT the x of 50 is where the text ends, so its ink reaches column 49 at most.
        TextOut(dc, 50, 10, "WW");
    });
    EXPECT_EQ(extent.y, 16) << "a cell height of 16 pixels";
    // Smoothed edges blend black into a gray of lightness 192, so a limit of 96 counts a pixel as
    // dark when about half of it is covered.
    auto darkInColumn = [&](int x) {
        for (int y = 0; y < 40; ++y)
            if (WindowPixel(window, x, y).lightness() < 96)
                return true;
        return false;
    };
    // Both start out of reach: if no column is dark, rightmost stays -1 and the check against 46
    // fails.
    int rightmost = -1, leftmost = 100;
    for (int x = 0; x < 60; ++x)
        if (darkInColumn(x)) {
            rightmost = std::max(rightmost, x);
            leftmost = std::min(leftmost, x);
        }
    EXPECT_LT(rightmost, 50) << "right-aligned text ends before its x";
    // Allows up to three empty columns, 47 to 49, beside the last letter.
    EXPECT_GE(rightmost, 46);
    // The measured width must cover the ink, with one column to spare for smoothing.
    EXPECT_GE(leftmost, 50 - extent.x - 1);
    // The cell starts at y 10, so row 9 must still be bare background.
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(WindowPixel(window, x, 9), LightGray) << "nothing above the cell top, x " << x;
    DeleteObject(font);
}

// A positive height is the cell by the face's Windows metrics, a negative one the em; a face
// the machine lacks stands in with Liberation Sans, at its size, while a face the machine has
// keeps its own widths. Each pair of fonts must measure the same text alike.
TEST_F(CanvasFixture, AFontsHeightIsItsCellOrWhenNegativeItsEm)
{
    struct Font {
        int16_t Height;
        const char* Face;
    };
    const struct {
        Font First;
        Font Second;
        const char* Why;
    } cases[] = {
        {{16, "Liberation Sans"}, {-14, "Liberation Sans"}, "a 16-pixel cell is an em of 14 (14.32)"},
        {{16, "MX2Font"}, {16, "Liberation Sans"}, "a face the machine lacks becomes Liberation Sans"},
        {{16, "DejaVu Sans"}, {-14, "DejaVu Sans"}, "a wider face the machine has keeps its em (13.74)"},
        {{0, "Liberation Sans"}, {16, "Liberation Sans"}, "height 0 is the default of 16"},
    };
    // Measuring needs a context but no paint, so the window's own is borrowed and released at the
    // end.
    HDC dc = GetDC(canvas.HWindow);
    auto measure = [&](const Font& font) {
        HFONT handle = CreateFont(font.Height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, font.Face);
        POINT extent{};
        {
            // The inner block ends the guard before the font is deleted.
            SelectionGuard guard(dc, handle);
            // A long text makes a difference of one pixel in the em add up to a clearly different
            // width.
            extent = GetTextExtent(dc, "Local: 12:00 p.m. Wed / Sep 30, 2026");
        }
        DeleteObject(handle);
        return extent;
    };
    for (const auto& c : cases)
        EXPECT_EQ(measure(c.First), measure(c.Second)) << c.Why;
    // Shows that the equal pairs above are no accident. The 16-pixel cell has an em of 14, and an
    // em of 13 or 15 measures narrower or wider.
    EXPECT_LT(measure({-13, "Liberation Sans"}).x, measure({16, "Liberation Sans"}).x);
    EXPECT_LT(measure({16, "Liberation Sans"}).x, measure({-15, "Liberation Sans"}).x);
    ReleaseDC(canvas.HWindow, dc);
}

TEST_F(CanvasFixture, InvalidationPaintsOnlyTheRegionAndErasesOnlyWhenAsked)
{
    PaintWith([](HDC dc) { FillRect(dc, RECT{0, 0, 60, 40}, GetStockObject(WHITE_BRUSH)); });
    // Nothing is drawn from here on, so a white pixel can turn gray only by being erased.
    canvas.Draw = nullptr;
    // Keeps the white fill's own invalidation and paint out of the counts checked at the end.
    ResetPaintRecord();

    const RECT part{10, 10, 20, 15};
    InvalidateRect(canvas.HWindow, &part, false);
    EXPECT_EQ(canvas.Paints, 1) << "the paint waits for the queue";
    RunUntilIdle();
    EXPECT_EQ(canvas.Paints, 2);
    EXPECT_FALSE(canvas.LastErase);
    EXPECT_EQ(WindowPixel(canvas.HWindow, 12, 12), White) << "not erased";

    InvalidateRect(canvas.HWindow, &part, true);
    InvalidateRect(canvas.HWindow, &part, true);
    RunUntilIdle();
    EXPECT_EQ(canvas.Paints, 3) << "invalidations merge into one paint";
    EXPECT_TRUE(canvas.LastErase);
    EXPECT_EQ(canvas.LastArea, part);
    EXPECT_EQ(WindowPixel(canvas.HWindow, 12, 12), LightGray) << "erased with the class background";
    EXPECT_EQ(WindowPixel(canvas.HWindow, 25, 12), White) << "outside the region stays";

    const PaintRecord& record = ThePaintRecord();
    ASSERT_EQ(record.Paints.size(), 2u);
    // The part is 10 x 5 pixels. The merged pair still counts as two invalidations, which makes
    // three for two paints.
    EXPECT_EQ(record.Paints[0].PixelCount, 50);
    EXPECT_EQ(record.Invalidations.size(), 3u);
}

TEST_F(CanvasFixture, PaintingIsClippedToTheInvalidRegion)
{
    PaintWith([](HDC dc) { FillRect(dc, RECT{0, 0, 60, 40}, GetStockObject(WHITE_BRUSH)); });
    // Fills the whole canvas, while only a 5 x 5 corner is invalid. Right and bottom are
    // exclusive, so (4, 4) is the last pixel to turn black.
    canvas.Draw = [](HDC dc) { FillRect(dc, RECT{0, 0, 60, 40}, GetStockObject(BLACK_BRUSH)); };
    const RECT part{0, 0, 5, 5};
    InvalidateRect(canvas.HWindow, &part, false);
    RunUntilIdle();
    EXPECT_EQ(WindowPixel(canvas.HWindow, 4, 4), Black);
    EXPECT_EQ(WindowPixel(canvas.HWindow, 5, 5), White);
}

// A paint of part of the window leaves out what lies wholly outside that part; every pixel must
// still be the one a paint of the whole window gives inside the part, and untouched outside it.
TEST_F(CanvasFixture, APartialPaintDrawsInsideItsRegionWhatAWholePaintDraws)
{
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, "MX2Font");
    ASSERT_NE(font, 0);
    // Mixes boxes, lines in several directions and text in three alignments, so that each part
    // cuts through different kinds of drawing.
    const auto scene = [font](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, 2, 2, 30, 12);
        Rectangle(dc, 34, 26, 58, 38);
        MoveTo(dc, 1, 20);
        LineTo(dc, 59, 20); // level, rightwards
        LineTo(dc, 59, 1);  // upright, upwards
        LineTo(dc, 31, 1);  // level, leftwards
        LineTo(dc, 3, 39);  // slanting
        SelectionGuard guard(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        TextOut(dc, 4, 22, "Wg");
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        TextOut(dc, 58, 4, "Ay");
        SetTextAlign(dc, TA_CENTER | TA_TOP);
        TextOut(dc, 30, 12, "M");
        // An opaque background fills the letter's cell as well, so this text changes pixels beyond
        // its strokes.
        SetBkMode(dc, OPAQUE);
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        TextOut(dc, 36, 24, "i");
    };
    PaintWith(scene);
    // The reference is read pixel by pixel now, before the cases paint over the window.
    QImage whole(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            whole.setPixelColor(x, y, WindowPixel(canvas.HWindow, x, y));

    // The case with two parts checks that painting keeps to the separate rectangles and does not
    // fill the box around them.
    const struct {
        const char* What;
        std::vector<RECT> Parts;
    } cases[] {
        {"the middle", {{20, 10, 40, 30}}},
        {"a column through every row", {{28, 0, 33, 40}}},
        {"two corners", {{0, 0, 12, 9}, {50, 30, 60, 40}}},
        {"a sliver right of the left text", {{24, 22, 27, 38}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.What);
        // White differs from the gray of erasing, so a pixel wrongly erased outside the parts
        // shows up.
        PaintWith([](HDC dc) { FillRect(dc, RECT{0, 0, 60, 40}, GetStockObject(WHITE_BRUSH)); });
        // Set directly, since PaintWith would repaint the whole canvas.
        canvas.Draw = scene;
        for (const RECT& part : row.Parts)
            InvalidateRect(canvas.HWindow, &part, true);
        RunUntilIdle();
        QRegion region;
        // QRect takes a width and height where RECT holds exclusive right and bottom edges: {20,
        // 10, 40, 30} becomes 20 x 20 at (20, 10).
        for (const RECT& part : row.Parts)
            region += QRect(part.left, part.top, part.right - part.left, part.bottom - part.top);
        int differing = 0;
        int drawnInside = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                const bool inside = region.contains(QPoint(x, y));
                const QColor expected = inside ? whole.pixelColor(x, y) : White;
                // Counts reference pixels that are neither background nor brush. Without any, a
                // case could pass by comparing empty areas.
                drawnInside += inside && expected != LightGray && expected != White ? 1 : 0;
                // The increment is reached only for a pixel that differs, and its old value is 0
                // only once. So the first difference prints its position and the others are just
                // counted.
                if (WindowPixel(canvas.HWindow, x, y) != expected && differing++ == 0)
                    ADD_FAILURE() << "first differing pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawnInside, 0) << "the part shows some of the drawing";
    }
    DeleteObject(font);
}

// The widths a font keeps for texts it drew lately are the texts' own, also once the kept
// widths have been forgotten to make room.
TEST(TextWidths, AKeptWidthIsTheTextsOwnAdvance)
{
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, "MX2Font");
    // The object behind the handle gives both the font to measure with and the store of kept
    // widths.
    GdiObject* object = FindGdiObject(font);
    ASSERT_NE(object, nullptr);
    const QFontMetrics metrics(object->Font);
    // The number at the end makes the 120 texts distinct: i = 0 gives "a0", i = 8 gives "ii8".
    std::vector<QString> texts;
    for (int i = 0; i < 120; ++i)
        texts.push_back(QString(i % 7 + 1, QChar(u'a' + i % 26)) + QString::number(i));
    // With at most 48 of the 120 widths kept, the second pass also meets texts whose widths were
    // dropped and have to be measured again.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& text : texts)
            ASSERT_EQ(TextWidth(*object, text), metrics.horizontalAdvance(text)) << text.toStdString() << ", pass " << pass;
    }
    EXPECT_LE(object->TextWidths.size(), 48u) << "the kept widths stay few";
    DeleteObject(font);
}

// The widest a text can be, found from the face's tables, is never less than its shaped width:
// a text found to fit its box by it does fit. Every character of the code page, alone and in
// runs, the longest names and times, at the window's size and others.
TEST(TextWidths, TheWidestATextCanBeIsNeverLessThanItsWidth)
{
    // These five must stay first, because the check for a tight bound below picks them by index.
    std::vector<QString> texts = {QStringLiteral("Wednesday, September 30, 1998"), QStringLiteral("Local: 12:59 p.m."),
                                  QStringLiteral("Rio de Janeiro, Brazil WWWW"), QStringLiteral("AVAVAV To Ty Yo LT ff fi fl"),
                                  QStringLiteral("11:11 a.m.  iiiiii  llll  ....")};
    QString every;
    // Leaves out 0x7F to 0x9F, which are control codes in Latin-1. The remaining 95 + 96
    // characters, the five named texts and the string of all characters make 197 texts.
    for (int code = 0x20; code <= 0xFF; ++code)
        if (code < 0x7F || code >= 0xA0) {
            // Three in a row, so that the spacing between equal neighbours counts too.
            texts.push_back(QString(3, QChar(code)));
            every += QChar(code);
        }
    texts.push_back(every);
    // The positive heights are cells and -11 is an em, so both ways of sizing a font are tried.
    for (const int16_t height : {16, 12, 20, -11}) {
        HFONT font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, "MX2Font");
        GdiObject* object = FindGdiObject(font);
        ASSERT_NE(object, nullptr);
        int bounded = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QString& text = texts[i];
            const std::optional<int> widest = TextWidthAtMost(*object, text);
            const int width = QFontMetrics(object->Font).horizontalAdvance(text);
            // No value means that the tables give no bound for this text. That is allowed, so the
            // text is skipped and left out of the count.
            if (!widest)
                continue;
            ++bounded;
            EXPECT_GE(*widest, width) << text.toStdString() << " at height " << height;
            // The named texts hold no character drawn without a width (a soft hyphen).
            if (i < 5) {
                // The slack is 3 pixels a character: the 17 characters of "Local: 12:59 p.m." may
                // come out up to 51 pixels too wide.
                EXPECT_LE(*widest, width + 3 * text.size()) << "a bound too loose to spare a measure";
            }
        }
        // Of 197 texts. Without this check, giving no bound at all would pass.
        EXPECT_GT(bounded, 100) << "the face's tables tell most texts' widths";
        DeleteObject(font);
    }
}

TEST_F(CanvasFixture, AWindowContextDrawsAtOnceWithoutAPaint)
{
    const int paintsBefore = canvas.Paints;
    ResetPaintRecord();
    HDC dc = GetDC(canvas.HWindow);
    ASSERT_NE(dc, nullptr);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // PATCOPY fills with the selected brush. 3 x 2 pixels from (30, 20) cover x 30 to 32 and y 20
    // to 21.
    PatBlt(dc, 30, 20, 3, 2, PATCOPY);
    ReleaseDC(canvas.HWindow, dc);
    // Read before the queue runs, which shows that the drawing did not wait for a paint.
    EXPECT_EQ(WindowPixel(canvas.HWindow, 32, 21), Black);
    EXPECT_NE(WindowPixel(canvas.HWindow, 33, 21), Black);
    // Gives a wrongly queued paint the chance to happen before the counts are compared.
    RunUntilIdle();
    EXPECT_EQ(canvas.Paints, paintsBefore);
    EXPECT_TRUE(ThePaintRecord().Paints.empty());
}

TEST_F(CanvasFixture, BitmapsCopyThroughAMemoryContext)
{
    const char* sourceDir = std::getenv("MERIDEX_TEST_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr) << "run through ctest, which names the test sources";
    // The folder is a global setting. It is put back before the assertion on the loaded picture,
    // so a failed load does not leave it changed for later tests.
    const std::string folder = BitmapFolder();
    SetBitmapFolder(std::string(sourceDir) + "/platform/ui/pictures");
    HBITMAP face = LoadBitmap("FACE");
    EXPECT_EQ(LoadBitmap(1234), 0) << "a missing picture";
    SetBitmapFolder(folder);
    ASSERT_NE(face, 0);
    BITMAP info;
    ASSERT_EQ(GetObject(face, info), 14);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 3);

    HDC dc = GetDC(canvas.HWindow);
    HDC memory = CreateCompatibleDC(dc);
    // The memory context stands for the bitmap selected into it. The previous one is selected back
    // before the context and the picture are deleted.
    const HGDIOBJ previous = SelectObject(memory, face);
    // The picture is 4 x 3, so this block reaches exactly its last column and row: 1 + 3 = 4 and 1
    // + 2 = 3.
    BitBlt(dc, 7, 8, 3, 2, memory, 1, 1, SRCCOPY); // the source's 3 x 2 from (1, 1): "ggb", "bbb"
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(canvas.HWindow, dc);
    EXPECT_EQ(WindowPixel(canvas.HWindow, 7, 8), QColor(0, 255, 0));
    EXPECT_EQ(WindowPixel(canvas.HWindow, 9, 8), QColor(0, 0, 255));
    EXPECT_EQ(WindowPixel(canvas.HWindow, 7, 9), QColor(0, 0, 255));
    EXPECT_NE(WindowPixel(canvas.HWindow, 10, 8), QColor(0, 0, 255)) << "only width x height is copied";
    EXPECT_TRUE(DeleteObject(face));
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN))) << "stock objects stay";
}

TEST(HighDensity, APixelLineBecomesTwoDevicePixelsAtRatioTwo)
{
    // The window takes its ratio when it is created, so the override comes first and is lifted
    // with 0 right after Create. CanvasFixture does not suit here, because its window exists
    // before the test body runs.
    OverrideDevicePixelRatio(2);
    TWindow top(nullptr, "Top");
    top.Attr.W = 50;
    top.Attr.H = 50;
    TCanvas canvas(&top);
    ASSERT_TRUE(top.Create());
    OverrideDevicePixelRatio(0);
    ShowWindow(top.HWindow, SW_SHOW);
    canvas.Draw = [](HDC dc) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        MoveTo(dc, 0, 3);
        LineTo(dc, 10, 3);
    };
    InvalidateRect(canvas.HWindow, nullptr, true);
    RunUntilIdle();
    const QImage image = WindowImage(canvas.HWindow);
    // The canvas is 60 logical pixels wide. Row 3 becomes device rows 6 and 7, and x 0 to 9 become
    // device columns 0 to 19.
    EXPECT_EQ(image.width(), 120);
    EXPECT_EQ(image.pixelColor(0, 6), Black);
    EXPECT_EQ(image.pixelColor(0, 7), Black);
    EXPECT_EQ(image.pixelColor(0, 8), LightGray);
    EXPECT_EQ(image.pixelColor(19, 6), Black);
    EXPECT_EQ(image.pixelColor(20, 6), LightGray);
}

// The runs of black device pixels along a column or a row of the image: (first, length).
std::vector<std::pair<int, int>> BlackRuns(const QImage& image, bool column, int at, int from, int to)
{
    std::vector<std::pair<int, int>> runs;
    int length = 0;
    for (int i = from; i <= to; ++i) {
        // Only pure black counts, so a line with blended edges gives a shorter run and fails the
        // width checks.
        const bool black = (column ? image.pixelColor(at, i) : image.pixelColor(i, at)) == Black;
        if (black) {
            ++length;
        } else if (length > 0) {
            // Here `i` is the first pixel after the run, so the run began at i - length. A run
            // still open at `to` is not added, so callers choose a range that ends past the last
            // line.
            runs.push_back({i - length, length});
            length = 0;
        }
    }
    return runs;
}

// At a ratio that is no whole number the logical pixels cannot all take the same number of
// device pixels; lines still must: a column of boxes 25 pixels apart, and lines at every
// position in a row, each come out round(ratio) device pixels wide, boxes without a gap
// between their outline and their fill.
TEST(HighDensity, EveryOnePixelLineHasOneDeviceWidthAtFractionalRatios)
{
    // These ratios are exact in binary, so the image's ratio can be compared for equality below.
    for (double ratio : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(ratio);
        OverrideDevicePixelRatio(ratio);
        TWindow top(nullptr, "Top");
        top.Attr.W = 302;
        top.Attr.H = 222;
        TCanvas canvas(&top);
        // The usual 60 x 40 is too small: the boxes reach down to y 180 and the lines across to x
        // 290.
        canvas.Attr.W = 300;
        canvas.Attr.H = 200;
        ASSERT_TRUE(top.Create());
        OverrideDevicePixelRatio(0);
        ShowWindow(top.HWindow, SW_SHOW);
        canvas.Draw = [](HDC dc) {
            SelectObject(dc, GetStockObject(BLACK_PEN));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
            // Boxes 25 apart start at different fractions of a device pixel: at 1.25 the first
            // tops fall at 12.5, 43.75, 75 and 106.25.
            for (int row = 0; row < 7; ++row) {
                const auto boxTop = static_cast<int16_t>(10 + 25 * row);
                Rectangle(dc, 10, boxTop, 238, static_cast<int16_t>(boxTop + 20));
            }
            // A step of 3 leaves background between neighbours at each ratio, so the lines can be
            // counted as runs. From 250 to 289 there are 14 of them.
            for (int16_t x = 250; x < 290; x += 3) {
                MoveTo(dc, x, 10);
                LineTo(dc, x, 60);
            }
            for (int16_t y = 70; y < 110; y += 3) {
                MoveTo(dc, 250, y);
                LineTo(dc, 290, y);
            }
        };
        InvalidateRect(canvas.HWindow, nullptr, true);
        RunUntilIdle();
        const QImage image = WindowImage(canvas.HWindow);
        ASSERT_EQ(image.devicePixelRatio(), ratio);
        // 1.25 gives 1 device pixel, 1.5 and 1.75 give 2.
        const int line = static_cast<int>(std::lround(ratio));
        // Truncates, so it gives a place to probe and not the exact position of an edge: 35 at
        // 1.25 is 43.75 and becomes 43.
        auto device = [ratio](int logical) { return static_cast<int>(logical * ratio); };

        // Down the middle of the boxes: each box's top and bottom edge, every one `line` high.
        const std::vector<std::pair<int, int>> edges = BlackRuns(image, true, device(120), 0, device(200) - 1);
        // Seven boxes with two edges each. It is an assertion because the loop below indexes
        // `edges` by row.
        ASSERT_EQ(edges.size(), 14u);
        for (const auto& [first, length] : edges)
            EXPECT_EQ(length, line) << "an edge at device row " << first;
        // Across every box: its left and right edge alike, and white between them and the edges.
        for (int row = 0; row < 7; ++row) {
            // Ten below the top of a box 20 high, so the scan stays clear of its level edges.
            const int middle = device(10 + 25 * row + 10);
            // Stops at 240, past the boxes' last column of 237 and before the upright lines from
            // 250.
            const std::vector<std::pair<int, int>> sides = BlackRuns(image, false, middle, 0, device(240));
            ASSERT_EQ(sides.size(), 2u) << row;
            EXPECT_EQ(sides[0].second, line) << row;
            EXPECT_EQ(sides[1].second, line) << row;
            // Runs from the pixel after the left edge to the one before the right edge. Light gray
            // here would be a gap between outline and fill.
            for (int x = sides[0].first + line; x < sides[1].first; ++x)
                ASSERT_EQ(image.pixelColor(x, middle), White) << "row " << row << ", device column " << x;
            // The runs come from top to bottom, so a box has its top edge at index 2 * row and its
            // bottom edge right after.
            const int topEdge = edges[static_cast<std::size_t>(2 * row)].first;
            EXPECT_EQ(image.pixelColor(device(120), topEdge + line), White) << "the fill meets the top edge";
        }
        // Upright lines at every third position, level ones likewise.
        const std::vector<std::pair<int, int>> upright = BlackRuns(image, false, device(30), device(248), device(292));
        const std::vector<std::pair<int, int>> level = BlackRuns(image, true, device(270), device(68), device(112));
        EXPECT_EQ(upright.size(), 14u);
        EXPECT_EQ(level.size(), 14u);
        for (const auto& [first, length] : upright)
            EXPECT_EQ(length, line) << "an upright line at device column " << first;
        for (const auto& [first, length] : level)
            EXPECT_EQ(length, line) << "a level line at device row " << first;
    }
}

}
