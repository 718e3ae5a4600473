#pragma once
// A face's Windows metrics and the sizes they give. A positive CreateFont height is the cell
// height: the face's usWinAscent + usWinDescent (its OS/2 table), internal leading included,
// scaled to pixels; a negative height is the em itself. The cell height of a font is its
// ascent and descent, each rounded to the nearest pixel, added.
//
//   constexpr WindowsFontMetrics arial{2048, 1854, 434};   // Arial and Liberation Sans
//   EmOfCellHeight(16, arial) == 14      // 16 * 2048 / 2288 = 14.32
//   CellHeightAtEm(11, arial) == 12      // round(9.96) + round(2.33)
//   EmOfCellHeight(16, {2048, 1901, 483}) == 14   // DejaVu Sans: 13.74

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>

#include <optional>

struct WindowsFontMetrics {
    int UnitsPerEm = 0; // head table's unitsPerEm [16:16384]
    int WinAscent = 0;  // OS/2 usWinAscent: font units above the baseline, the tallest glyph's top
    int WinDescent = 0; // OS/2 usWinDescent: font units below the baseline, the deepest glyph's bottom
    double LetterWidth = 0; // average advance of a-z and A-Z, in ems
    double DigitWidth = 0;  // average advance of 0-9, in ems
};

// The em in pixels whose cell height is cellHeight, to the nearest pixel; at least 1.
constexpr int EmOfCellHeight(int cellHeight, const WindowsFontMetrics& metrics)
{
    const int cell = metrics.WinAscent + metrics.WinDescent;
    if (cellHeight <= 0 || cell <= 0 || metrics.UnitsPerEm <= 0)
        return 1;
    const long long em = (2LL * cellHeight * metrics.UnitsPerEm + cell) / (2LL * cell);
    return em < 1 ? 1 : static_cast<int>(em);
}

// The cell height in pixels of the face at an em of `em` pixels.
constexpr int CellHeightAtEm(int em, const WindowsFontMetrics& metrics)
{
    if (em <= 0 || metrics.UnitsPerEm <= 0)
        return 0;
    auto rounded = [&](int units) {
        return static_cast<int>((2LL * em * units + metrics.UnitsPerEm) / (2LL * metrics.UnitsPerEm));
    };
    return rounded(metrics.WinAscent) + rounded(metrics.WinDescent);
}

static_assert(EmOfCellHeight(16, {2048, 1854, 434}) == 14);
static_assert(CellHeightAtEm(14, {2048, 1854, 434}) == 16);
static_assert(CellHeightAtEm(11, {2048, 1854, 434}) == 12);
static_assert(EmOfCellHeight(16, {1000, 1075, 299}) == 12); // Nimbus Sans: 11.64

// Arial's cell (and Liberation Sans's): 2048 units to the em, 1854 above the baseline, 434 below.
inline constexpr WindowsFontMetrics ArialCell {2048, 1854, 434};

// True when the face's Windows cell is one a text face can have: between 0.9 and 2 ems tall
// (Arial 1.12, DejaVu Sans 1.16, Nimbus Sans 1.37, the CJK faces about 1.5). A math face's
// cell makes room for its tallest formulas, three ems and more: sized by it, a 16-pixel cell
// would give a 4-pixel text, and dialogs laid out in its units would be taller than a screen.
constexpr bool PlausibleCell(const WindowsFontMetrics& metrics)
{
    const long long cell = static_cast<long long>(metrics.WinAscent) + metrics.WinDescent;
    return metrics.UnitsPerEm > 0 && 10 * cell >= 9LL * metrics.UnitsPerEm && cell <= 2LL * metrics.UnitsPerEm;
}

// The metrics a face is sized by: its own, or, when its cell is not plausible, Arial's cell
// with the face's own widths.
//   SizingMetrics({1000, 3000, 1300}).WinAscent == 1854
constexpr WindowsFontMetrics SizingMetrics(const WindowsFontMetrics& metrics)
{
    if (PlausibleCell(metrics))
        return metrics;
    return {ArialCell.UnitsPerEm, ArialCell.WinAscent, ArialCell.WinDescent, metrics.LetterWidth, metrics.DigitWidth};
}
static_assert(PlausibleCell(ArialCell) && PlausibleCell({2048, 1901, 483}) && PlausibleCell({1000, 1075, 299}));
static_assert(!PlausibleCell({1000, 3000, 1300}) && !PlausibleCell({2048, 600, 100}));
static_assert(EmOfCellHeight(16, SizingMetrics({1000, 3000, 1300})) == 14);

// Arial's average advances in ems (Liberation Sans has the same widths), normal and bold.
inline constexpr double ArialLetterWidth = 62138.0 / 2048 / 52;
inline constexpr double ArialBoldLetterWidth = 65314.0 / 2048 / 52;
inline constexpr double ArialDigitWidth = 1139.0 / 2048;

// The em at which a face standing in for an Arial-metric one is no wider than Arial at `em`:
// `em` for a face of Arial's widths or a narrower one, smaller for a wider one, by whichever of
// its letters and its digits are wider; at least 1.
//   NoWiderThanArial(14, dejaVuSans, QFont::Normal) == 12   // its digits are 1.14 times Arial's
int NoWiderThanArial(int em, const WindowsFontMetrics& metrics, QFont::Weight weight);

// A face's own advances in font units, unhinted, from its hhea and hmtx tables: a glyph's
// width without loading the glyph.
struct FaceAdvances {
    QByteArray Metrics;  // hmtx: (advance, left side bearing) pairs, 16 bits each, big-endian
    int LongMetrics = 0; // hhea numberOfHMetrics: the pairs; later glyphs take the last advance [1:]
    int UnitsPerEm = 0;  // head unitsPerEm

    // The advance of glyph `glyph` in font units.
    int Advance(quint32 glyph) const;
};

// The advances of the face, or nothing when it has no such tables (a Type 1 font).
std::optional<FaceAdvances> ReadFaceAdvances(const QRawFont& face);

// The family's Windows metrics and widths, read from its OS/2, head and hmtx tables once per
// family and weight for the life of the process, its cell made sane by SizingMetrics; nothing
// for a face without an OS/2 table (a Type 1 font).
const std::optional<WindowsFontMetrics>& WindowsMetricsOfFace(const QString& family, QFont::Weight weight);
