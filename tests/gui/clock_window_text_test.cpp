// The main window's text: the size it is drawn at, and that every text it can show fits its box
// without running into its neighbour. The fit tests run a second time with only DejaVu's faces
// (tests/CMakeLists.txt), a face much wider than the one the window was laid out for.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QFont>
#include <QFontInfo>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/time_texts.h"
#include "engine/zone_tables.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/gdi/internal/font_faces.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/painting.h"

namespace {

// The family that really draws the window's texts.
std::string DrawingFamily()
{
    const QFont font(QString::fromStdString(StandInFace("MX2Font", "Sans Serif")));
    return QFontInfo(font).family().toStdString();
}

// Where the dark pixels of a box's inside lie (black text on the white box).
struct Ink {
    int Top = 1000;
    int Bottom = -1;
    int Left = 1000;
    int Right = -1;
    int Rows() const { return Bottom - Top + 1; }
    int Columns() const { return Right - Left + 1; }
};

// The ink inside a box of the window's image, in the image's device pixels.
Ink InkIn(const QImage& image, const RECT& box)
{
    const int ratio = qRound(image.devicePixelRatio());
    Ink ink;
    for (int y = (box.top + 1) * ratio; y < (box.bottom - 1) * ratio; ++y)
        for (int x = (box.left + 1) * ratio; x < (box.right - 1) * ratio; ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
            }
    return ink;
}

TEST_F(ClockWindowTest, RowTextHasAnEmOf14PixelsWithLiberationSans)
{
    ASSERT_EQ(DrawingFamily(), "Liberation Sans") << "scripts/setup.sh installs fonts-liberation2";
    SettingsRecord settings = DefaultSettings();
    settings.EnableCustom[1] = 1;
    settings.Custom[1] = "HHHHHHHHHH";
    LayDownFiles(settings);

    // Liberation Sans's H (in font units of a 2048 em): advance 1479, ink from x 168 to 1312,
    // cap height 1409. Ten of them span nine advances and one H's ink.
    constexpr double SpanInEms = (9 * 1479 + 1312 - 168) / 2048.0;
    constexpr double CapHeightInEms = 1409 / 2048.0;
    for (int ratio : {1, 2}) {
        SCOPED_TRACE("device pixel ratio " + std::to_string(ratio));
        OverrideDevicePixelRatio(ratio);
        TClockWindow& window = Start();
        const Ink ink = InkIn(WindowImage(window.HWindow), Probe(window).Geometry().NameRect[1]);
        OverrideDevicePixelRatio(0);
        EXPECT_NEAR(ink.Columns() / SpanInEms, 14.0 * ratio, 0.5) << ink.Columns() << " device pixels wide";
        EXPECT_NEAR(ink.Rows(), 14 * ratio * CapHeightInEms, 1.0) << "hinting moves a capital's top by a pixel at most";
        if (ratio == 1) {
            EXPECT_EQ(ink.Left, Probe(window).Geometry().NameRect[1].left + 6 + 1) << "the H's left bearing, one pixel at 14 pixels";
            EXPECT_EQ(ink.Bottom, Probe(window).Geometry().NameRect[1].top + 2 + 13 - 1) << "the baseline: the text's top, 2, plus its ascent";
        }
        DestroyWindow(window.HWindow);
        Window.reset();
    }
}

// The widest of the texts by the window's own font.
struct TextWidths {
    explicit TextWidths(TClockWindow& window) : Window(window.HWindow), Dc(GetDC(Window)) { SelectObject(Dc, Probe(window).DisplayFont()); }
    ~TextWidths() { ReleaseDC(Window, Dc); }
    TextWidths(const TextWidths&) = delete;
    TextWidths& operator=(const TextWidths&) = delete;

    POINT Extent(std::string_view text) { return GetTextExtent(Dc, text); }
    int Widest(const std::vector<std::string>& texts, std::string& which)
    {
        int widest = 0;
        for (const std::string& text : texts)
            if (const int width = Extent(text).x; width > widest) {
                widest = width;
                which = text;
            }
        return widest;
    }

    HWND Window;
    HDC Dc;
};

// Every time text the window can show, in both clock formats: the rows' and the local line's.
std::vector<std::string> TimeTexts(TimeTextKind kind)
{
    std::vector<std::string> texts;
    for (int format : {TwelveHourFormat, TwentyFourHourFormat})
        for (int hour = 0; hour < 24; ++hour)
            for (int minute = 0; minute < 60; ++minute) {
                TimeText text;
                FormatTimeText(kind, format, hour, minute, text);
                texts.emplace_back(text.View());
            }
    return texts;
}

std::vector<std::string> DateTexts()
{
    std::vector<std::string> texts;
    for (int weekday = 0; weekday < 7; ++weekday)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                DateText text;
                FormatDateText(weekday, month, day, 2026, text);
                texts.emplace_back(text.View());
            }
    return texts;
}

// The checks that run again with DejaVu's faces alone.
class TextFit : public ClockWindowTest {};

// Texts start 6 pixels inside their box (right-aligned ones end 6 inside) and must end before
// the box's one-pixel frame; two texts of one box keep a pixel between them.
TEST_F(TextFit, EveryTextTheWindowCanShowFitsItsBoxWithoutTouchingItsNeighbour)
{
    if (const char* expected = std::getenv("MERIDEX_EXPECTED_FACE")) {
        ASSERT_EQ(DrawingFamily(), expected) << "the font configuration of this run";
    }
    LayDownFiles();
    TClockWindow& window = Start();
    TextWidths widths(window);
    constexpr int Inset = 6;
    constexpr int Frame = 1;
    constexpr int Gap = 1;
    const int boxWidth = Width(Probe(window).Geometry().NameRect[1]);
    const int timeBoxWidth = Width(Probe(window).Geometry().TimeRect[1]);
    const int localBoxWidth = Width(Probe(window).Geometry().LocalRect);

    std::string widestName, widestWeekday, widestTime, widestLocal, widestDate;
    const std::vector<std::string> names(LocationNames.begin(), LocationNames.end());
    const int name = widths.Widest(names, widestName);
    const int weekday = widths.Widest({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}, widestWeekday);
    const int time = widths.Widest(TimeTexts(TimeTextKind::Caption), widestTime);
    const int local = widths.Widest(TimeTexts(TimeTextKind::LocalLine), widestLocal);
    const int date = widths.Widest(DateTexts(), widestDate);
    SCOPED_TRACE(DrawingFamily());
    EXPECT_LE(Inset + name, boxWidth - Frame) << "\"" << widestName << "\" is cut by its name box";
    EXPECT_LE(Inset + weekday + Gap + time + Inset, timeBoxWidth)
        << "\"" << widestWeekday << "\" runs into \"" << widestTime << "\"";
    EXPECT_LE(Inset + local + Gap + date + Inset, localBoxWidth)
        << "\"" << widestLocal << "\" runs into \"" << widestDate << "\"";
    EXPECT_LE(2 + widths.Extent("Wy").y, Height(Probe(window).Geometry().NameRect[1]) - Frame) << "the text is cut at the bottom";
}

// Every text is cut at its own box: a custom name of 39 of the widest letters in red, and a
// time box's texts, put no ink outside the box they belong to (the grey panel between the
// boxes, the box beside), whatever the face.
TEST_F(ClockWindowTest, EveryTextIsCutAtItsOwnBox)
{
    SettingsRecord settings = DefaultSettings();
    settings.EnableCustom[1] = 1;
    settings.Custom[1] = CustomName(std::string(39, 'W'));
    settings.Color[1] = 3; // red: no frame or panel pixel is red
    LayDownFiles(settings);
    TClockWindow& window = Start();
    const QImage image = WindowImage(window.HWindow);
    const int ratio = qRound(image.devicePixelRatio());
    auto redIn = [&](int left, int top, int right, int bottom) {
        int red = 0;
        for (int y = top * ratio; y < bottom * ratio; ++y)
            for (int x = left * ratio; x < right * ratio; ++x) {
                const QColor color = image.pixelColor(x, y);
                red += color.red() > 160 && color.green() < 120 && color.blue() < 120;
            }
        return red;
    };
    const RECT name = Probe(window).Geometry().NameRect[1];
    const RECT time = Probe(window).Geometry().TimeRect[1];
    ASSERT_GT(redIn(name.left + 1, name.top + 1, name.right - 1, name.bottom - 1), 0) << "the name is not drawn";
    EXPECT_EQ(redIn(name.right - 1, name.top, time.left + 1, name.bottom), 0) << "the name runs over its frame";
    // The time box's own texts of row 1 are red too; they start 6 pixels inside it.
    EXPECT_EQ(redIn(time.left + 1, time.top + 1, time.left + 5, time.bottom - 1), 0) << "the name runs into the time box";
}

}
