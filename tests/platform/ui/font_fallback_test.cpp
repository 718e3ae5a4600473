// The faces the window's characters fall back to: Chinese, Japanese and Korean characters,
// which Liberation Sans lacks, come from the face of the locale's own Han forms; every other
// character stays Liberation Sans's.

#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <map>
#include <string>

#include "platform/ui/gdi/fallback_faces.h"
#include "platform/ui/gdi/internal/font_faces.h"

namespace {

TEST(FallbackFaces, TheLocalesHanFormsComeFirst)
{
    const struct {
        const char* Tag;
        const char* First;
    } cases[] = {
        {"ja_JP", "Noto Sans CJK JP"}, {"ja", "Noto Sans CJK JP"}, {"zh_CN", "Noto Sans CJK SC"},
        {"zh_SG", "Noto Sans CJK SC"}, {"zh_TW", "Noto Sans CJK TC"}, {"zh_HK", "Noto Sans CJK HK"},
        {"ko_KR", "Noto Sans CJK KR"}, {"de_DE", "Noto Sans CJK JP"}, {"zhx_XX", "Noto Sans CJK JP"},
        {"", "Noto Sans CJK JP"},
    };
    for (const auto& row : cases) {
        const std::vector<std::string_view> order = FallbackFaceOrder(row.Tag);
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.front(), row.First) << '"' << row.Tag << '"';
        EXPECT_EQ(order.back(), "WenQuanYi Zen Hei") << "WenQuanYi's faces stand in where no Noto face is installed";
    }
}

TEST(FallbackFaces, OnlyTheHanLanguagesChooseTheirOwnOrder)
{
    const struct {
        const char* Tag;
        bool Han;
    } cases[] = {{"ja_JP", true}, {"ja", true}, {"zh_TW", true}, {"ko-KR", true}, {"de_DE", false},
                 {"ru_RU", false}, {"", false}, {"C", false}, {"jam_JM", false}, {"kok_IN", false}};
    for (const auto& row : cases)
        EXPECT_EQ(WritesHanCharacters(row.Tag), row.Han) << '"' << row.Tag << '"';
}

// Removes the substitutions a test made, so that no other test sees them.
class SubstitutionGuard {
public:
    ~SubstitutionGuard()
    {
        for (std::string_view face : ArialWidthFaces)
            if (std::string installed = InstalledFace(face); !installed.empty())
                QFont::removeSubstitutions(QString::fromStdString(installed));
    }
};

// The face that draws each character of the text in the window's face, as Qt shapes it. The
// toolkit keeps the faces it matched for a font of each size, so each case takes a size of its own.
std::map<std::string, std::string> FacesDrawing(const QString& text, int pixelSize)
{
    QFont font(QString::fromStdString(StandInFace("MX2Font", "Sans Serif")));
    font.setPixelSize(pixelSize);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::map<std::string, std::string> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const std::string family = run.rawFont().familyName().toStdString();
        for (const quint32 glyph : run.glyphIndexes())
            faces[family] += std::to_string(glyph) + " ";
    }
    return faces;
}

TEST(FallbackFaces, OnlyTheCharactersLiberationSansLacksFallBack)
{
    ASSERT_EQ(InstalledFace("Liberation Sans"), "Liberation Sans") << "scripts/setup.sh installs fonts-liberation2";
    ASSERT_FALSE(InstalledFace("Noto Sans CJK SC").empty()) << "scripts/setup.sh installs fonts-noto-cjk";
    SubstitutionGuard guard;
    const struct {
        const char* Tag;
        const char* HanFace;
        int PixelSize;
    } cases[] = {{"zh_CN", "Noto Sans CJK SC", 21}, {"ja_JP", "Noto Sans CJK JP", 22}, {"zh_TW", "Noto Sans CJK TC", 23},
                 {"ko_KR", "Noto Sans CJK KR", 24}, {"zh_CN", "Noto Sans CJK SC", 25}};
    for (const auto& row : cases) {
        UseFallbackFaces(row.Tag);
        const std::map<std::string, std::string> latin = FacesDrawing(QStringLiteral("Mo., пн"), row.PixelSize);
        const std::map<std::string, std::string> mixed = FacesDrawing(QString::fromUtf8("Mo., пн 周一"), row.PixelSize);
        EXPECT_EQ(latin.size(), 1u) << row.Tag;
        EXPECT_TRUE(latin.contains("Liberation Sans")) << row.Tag;
        ASSERT_EQ(mixed.size(), 2u) << row.Tag;
        EXPECT_TRUE(mixed.contains("Liberation Sans")) << row.Tag;
        EXPECT_TRUE(mixed.contains(row.HanFace)) << row.Tag << ": " << mixed.rbegin()->first;
    }
}

// Under the other languages nothing is substituted, and fontconfig's own fallback draws the
// Han characters, in the Japanese forms, while the rest stays Liberation Sans's.
TEST(FallbackFaces, OtherLanguagesFallBackThroughFontconfig)
{
    ASSERT_FALSE(InstalledFace("Noto Sans CJK JP").empty()) << "scripts/setup.sh installs fonts-noto-cjk";
    SubstitutionGuard guard;
    const struct {
        const char* Tag;
        int PixelSize;
    } cases[] = {{"de_DE", 26}, {"ru_RU", 27}, {"", 28}};
    for (const auto& row : cases) {
        UseFallbackFaces(row.Tag);
        EXPECT_TRUE(QFont::substitutes(QStringLiteral("Liberation Sans")).isEmpty()) << row.Tag;
        const std::map<std::string, std::string> mixed = FacesDrawing(QString::fromUtf8("Mo., пн 周一"), row.PixelSize);
        ASSERT_EQ(mixed.size(), 2u) << row.Tag;
        EXPECT_TRUE(mixed.contains("Liberation Sans")) << row.Tag;
        EXPECT_TRUE(mixed.contains("Noto Sans CJK JP")) << row.Tag << ": " << mixed.rbegin()->first;
    }
}

}
