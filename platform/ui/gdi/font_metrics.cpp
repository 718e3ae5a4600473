#include "platform/ui/gdi/internal/font_metrics.h"

#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Offsets of the fields read, in bytes from the start of their table.
constexpr qsizetype HeadUnitsPerEm = 18;
constexpr qsizetype HheaLongMetrics = 34;
constexpr qsizetype Os2WinAscent = 74;
constexpr qsizetype Os2WinDescent = 76;

// The tables are the same at every size; they are read at the em a 16-pixel cell usually gets,
// so that the engine loaded here is the one that then draws the main window's texts.
constexpr int ReadingPixelSize = 14;

// Width in ems that a face may exceed Arial's by and still count as Arial's (rounding of the
// advances in font units).
constexpr double WidthTolerance = 1.002;

const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString Digits = QStringLiteral("0123456789");

std::optional<int> UnsignedField(const QByteArray& table, qsizetype offset)
{
    if (offset < 0 || table.size() < offset + 2)
        return std::nullopt;
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// The average advance of the text's characters in ems, as the face's tables give it.
double AverageWidth(const QRawFont& font, const FaceAdvances& advances, const QString& text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    double total = 0;
    for (const quint32 glyph : glyphs)
        total += advances.Advance(glyph);
    return glyphs.isEmpty() ? 0 : total / advances.UnitsPerEm / static_cast<double>(glyphs.size());
}

std::optional<WindowsFontMetrics> ReadMetrics(const QString& family, QFont::Weight weight)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    font.setPixelSize(ReadingPixelSize);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return std::nullopt;
    const QByteArray os2 = raw.fontTable("OS/2");
    const std::optional<int> ascent = UnsignedField(os2, Os2WinAscent);
    const std::optional<int> descent = UnsignedField(os2, Os2WinDescent);
    const std::optional<FaceAdvances> advances = ReadFaceAdvances(raw);
    if (!advances || !ascent || !descent || *ascent + *descent <= 0)
        return std::nullopt;
    return SizingMetrics(WindowsFontMetrics{advances->UnitsPerEm, *ascent, *descent,
                                            AverageWidth(raw, *advances, Letters), AverageWidth(raw, *advances, Digits)});
}

}

int FaceAdvances::Advance(quint32 glyph) const
{
    const qsizetype pair = std::min<qsizetype>(glyph, LongMetrics - 1);
    return UnsignedField(Metrics, 4 * pair).value_or(0);
}

std::optional<FaceAdvances> ReadFaceAdvances(const QRawFont& face)
{
    FaceAdvances advances {face.fontTable("hmtx"), 0, 0};
    const std::optional<int> unitsPerEm = UnsignedField(face.fontTable("head"), HeadUnitsPerEm);
    const std::optional<int> longMetrics = UnsignedField(face.fontTable("hhea"), HheaLongMetrics);
    if (!unitsPerEm || *unitsPerEm <= 0 || !longMetrics || *longMetrics <= 0
        || advances.Metrics.size() < qsizetype {4} * *longMetrics)
        return std::nullopt;
    advances.LongMetrics = *longMetrics;
    advances.UnitsPerEm = *unitsPerEm;
    return advances;
}

int NoWiderThanArial(int em, const WindowsFontMetrics& metrics, QFont::Weight weight)
{
    const double arialLetters = weight >= QFont::Bold ? ArialBoldLetterWidth : ArialLetterWidth;
    double ratio = 1;
    if (metrics.LetterWidth > 0)
        ratio = std::max(ratio, metrics.LetterWidth / arialLetters);
    if (metrics.DigitWidth > 0)
        ratio = std::max(ratio, metrics.DigitWidth / ArialDigitWidth);
    if (ratio <= WidthTolerance)
        return em;
    return std::max(1, static_cast<int>(em / ratio));
}

const std::optional<WindowsFontMetrics>& WindowsMetricsOfFace(const QString& family, QFont::Weight weight)
{
    static std::map<std::pair<QString, int>, std::optional<WindowsFontMetrics>> faces;
    const std::pair<QString, int> key{family, static_cast<int>(weight)};
    if (auto found = faces.find(key); found != faces.end())
        return found->second;
    return faces.emplace(key, ReadMetrics(family, weight)).first->second;
}
