#include "platform/ui/gdi/internal/font_metrics.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/ui/gdi/internal/font_faces.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/gdi/internal/gdi_registry.h"

namespace {

// The OS/2 and head values of three faces, and the widths of their letters and digits in ems.
constexpr WindowsFontMetrics Liberation{2048, 1854, 434, ArialLetterWidth, ArialDigitWidth};
// The values are units per em, ascent, descent, letter width and digit width. Widths are font
// units divided by the units per em, the letters' total also by 52, so DejaVu's letters average
// 0.618 em and its digits 0.636 em.
constexpr WindowsFontMetrics DejaVu{2048, 1901, 483, 65813.0 / 2048 / 52, 1303.0 / 2048};
constexpr WindowsFontMetrics Nimbus{1000, 1075, 299, 30339.0 / 1000 / 52, 0.556};

TEST(FontMetrics, ACellHeightGivesTheEmByTheWindowsAscentAndDescent)
{
    const struct {
        const char* Face;
        WindowsFontMetrics Metrics;
        int CellHeight;
        int Em;
    } cases[] = {
        {"Liberation Sans", Liberation, 16, 14}, // 14.32
        {"Liberation Sans", Liberation, 13, 12}, // 11.64
        {"Liberation Sans", Liberation, 1, 1},
        {"DejaVu Sans", DejaVu, 16, 14},         // 13.74
        {"Nimbus Sans", Nimbus, 16, 12},         // 11.64: tall accents in its Windows ascent
        {"no metrics", {}, 16, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EmOfCellHeight(c.CellHeight, c.Metrics), c.Em) << c.Face << " cell " << c.CellHeight;
        // The way back is exact only to a pixel, since the em was rounded and both parts of the
        // cell are rounded again: cell 13 gives em 12, whose parts of 10.86 and 2.54 become 11 and
        // 3, a cell of 14. Metrics without units per em have no scale to go back by.
        if (c.Metrics.UnitsPerEm > 0 && c.CellHeight > 1) {
            EXPECT_NEAR(CellHeightAtEm(c.Em, c.Metrics), c.CellHeight, 1) << c.Face << ": the em's cell is the cell";
        }
    }
    EXPECT_EQ(CellHeightAtEm(14, Liberation), 16) << "13 above the baseline (12.67) and 3 below (2.97)";
    EXPECT_EQ(CellHeightAtEm(11, Liberation), 12);
    EXPECT_EQ(CellHeightAtEm(11, DejaVu), 13) << "10.21 and 2.59, each rounded";
}

TEST(FontMetrics, AStandInWiderThanArialIsSizedDownByItsWiderLettersOrDigits)
{
    // The larger of the letter and digit ratios decides, and the quotient is cut, not rounded: 14
    // / 1.2 is 11.67 and gives 11, since 12 would come out wider than Arial at 14. A narrower face
    // is not enlarged, and the weight picks which Arial letters to compare with.
    const struct {
        const char* Face;
        WindowsFontMetrics Metrics;
        QFont::Weight Weight;
        int Em;
        int Expected;
    } cases[] = {
        {"Liberation Sans", Liberation, QFont::Normal, 14, 14},
        {"Nimbus Sans: Arial's widths within rounding", Nimbus, QFont::Normal, 12, 12},
        {"DejaVu Sans: digits 1.14 times as wide", DejaVu, QFont::Normal, 14, 12},
        {"letters 1.2 times as wide", {2048, 1854, 434, ArialLetterWidth * 1.2, ArialDigitWidth}, QFont::Normal, 14, 11},
        {"narrower", {2048, 1854, 434, ArialLetterWidth * 0.8, ArialDigitWidth * 0.8}, QFont::Normal, 14, 14},
        {"bold letters against Arial Bold's", {2048, 1854, 434, ArialBoldLetterWidth, ArialDigitWidth}, QFont::Bold, 16, 16},
        {"no widths known", {2048, 1854, 434, 0, 0}, QFont::Normal, 14, 14},
        {"never below 1", DejaVu, QFont::Normal, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoWiderThanArial(c.Em, c.Metrics, c.Weight), c.Expected) << c.Face;
}

TEST(FontMetrics, TheFacesOfThisMachineAreReadFromTheirTables)
{
    const std::optional<WindowsFontMetrics>& liberation = WindowsMetricsOfFace("Liberation Sans", QFont::Normal);
    ASSERT_TRUE(liberation.has_value()) << "scripts/setup.sh installs fonts-liberation2";
    EXPECT_EQ(liberation->UnitsPerEm, 2048);
    EXPECT_EQ(liberation->WinAscent, 1854);
    EXPECT_EQ(liberation->WinDescent, 434);
    EXPECT_NEAR(liberation->LetterWidth, ArialLetterWidth, 1e-6) << "Arial's widths";
    EXPECT_NEAR(liberation->DigitWidth, ArialDigitWidth, 1e-6);
    const std::optional<WindowsFontMetrics>& bold = WindowsMetricsOfFace("Liberation Sans", QFont::Bold);
    ASSERT_TRUE(bold.has_value());
    EXPECT_NEAR(bold->LetterWidth, ArialBoldLetterWidth, 1e-6);

    const std::optional<WindowsFontMetrics>& dejaVu = WindowsMetricsOfFace("DejaVu Sans", QFont::Normal);
    ASSERT_TRUE(dejaVu.has_value());
    EXPECT_EQ(dejaVu->WinAscent + dejaVu->WinDescent, 1901 + 483);
    EXPECT_GT(dejaVu->DigitWidth, ArialDigitWidth * 1.1);

    EXPECT_FALSE(WindowsMetricsOfFace("Nimbus Sans [urw]", QFont::Normal).has_value()) << "Type 1: no OS/2 table";
    const std::string nimbus = InstalledFace("Nimbus Sans");
    EXPECT_TRUE(WindowsMetricsOfFace(QString::fromStdString(nimbus), QFont::Normal).has_value())
        << nimbus << ": the upright OpenType version, which has one, is preferred";
    // QFontInfo tells of the font that was matched; QFont itself would only repeat the request,
    // which did not ask for italic.
    const QFont upright(QString::fromStdString(nimbus));
    EXPECT_FALSE(QFontInfo(upright).italic()) << nimbus;
}

// A face whose Windows cell is several ems tall (a math face, which fontconfig may hand out
// for a family it lacks) is sized as Arial's cell would size it: a 16-pixel cell keeps a text of
// about 14 pixels, and 8-point dialog units stay about 13 pixels tall.
TEST(FontMetrics, AFaceWithAnImplausibleCellIsSizedByArialsCell)
{
    const std::string math = InstalledFace("DejaVu Math TeX Gyre");
    if (math.empty())
        GTEST_SKIP() << "no math face here";
    const std::optional<WindowsFontMetrics>& metrics = WindowsMetricsOfFace(QString::fromStdString(math), QFont::Normal);
    ASSERT_TRUE(metrics.has_value());
    EXPECT_TRUE(PlausibleCell(*metrics));
    // Liberation Sans gets the same sizes in the first test, so the face's own tall cell no longer
    // shows in the metrics handed out.
    EXPECT_EQ(EmOfCellHeight(16, *metrics), 14);
    EXPECT_EQ(CellHeightAtEm(11, *metrics), 12);

    // A positive height means a cell height, as in Windows, so the stored font must carry the em
    // of 14 and not 16.
    HFONT font = CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, math);
    const GdiObject* drawn = FindGdiObject(font);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Font.pixelSize(), 14);
    DeleteObject(font);
}

}
