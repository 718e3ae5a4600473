#include "platform/ui/gdi/fallback_faces.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

#include "platform/ui/gdi/internal/font_faces.h"

namespace {

constexpr std::string_view Japanese = "Noto Sans CJK JP";
constexpr std::string_view Simplified = "Noto Sans CJK SC";
constexpr std::string_view Traditional = "Noto Sans CJK TC";
constexpr std::string_view HongKong = "Noto Sans CJK HK";
constexpr std::string_view Korean = "Noto Sans CJK KR";
// WenQuanYi's faces draw Simplified Chinese forms, but have kana and hangul too.
constexpr std::array<std::string_view, 2> LastResort {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei"};

struct LanguageOrder {
    std::string_view Prefix; // a language, or a language and territory
    std::array<std::string_view, 5> Faces;
};
// Longest prefixes first: "zh_TW" before "zh".
constexpr std::array<LanguageOrder, 6> Orders {{
    {"zh_TW", {Traditional, HongKong, Simplified, Japanese, Korean}},
    {"zh_HK", {HongKong, Traditional, Simplified, Japanese, Korean}},
    {"zh_MO", {HongKong, Traditional, Simplified, Japanese, Korean}},
    {"zh", {Simplified, Traditional, HongKong, Japanese, Korean}},
    {"ko", {Korean, Japanese, Simplified, Traditional, HongKong}},
    {"", {Japanese, Simplified, Traditional, HongKong, Korean}},
}};

bool StartsWithLanguage(std::string_view tag, std::string_view prefix)
{
    if (prefix.empty())
        return true;
    if (!tag.starts_with(prefix))
        return false;
    return tag.size() == prefix.size() || tag[prefix.size()] == '_' || tag[prefix.size()] == '-';
}

// The languages that write Han characters in forms of their own; the last order is the others'.
constexpr std::array<std::string_view, 3> HanLanguages {"zh", "ja", "ko"};

}

bool WritesHanCharacters(std::string_view localeTag)
{
    return std::ranges::any_of(HanLanguages, [&](std::string_view language) { return StartsWithLanguage(localeTag, language); });
}

std::vector<std::string_view> FallbackFaceOrder(std::string_view localeTag)
{
    const auto order = std::ranges::find_if(Orders, [&](const LanguageOrder& entry) { return StartsWithLanguage(localeTag, entry.Prefix); });
    std::vector<std::string_view> faces(order->Faces.begin(), order->Faces.end());
    faces.insert(faces.end(), LastResort.begin(), LastResort.end());
    return faces;
}

void UseFallbackFaces(std::string_view localeTag)
{
    // Elsewhere fontconfig's own fallback already gives the Japanese order, and a substitution
    // would cost every font the program makes a longer match at start (about 3 M instructions).
    if (!WritesHanCharacters(localeTag))
        return;
    // The program draws every text in the stand-in of Arial's widths ("MX2Font" and "Helv" are
    // faces no machine has), so only that family needs the fallbacks. Looking up the other
    // Arial-width faces would open some of them at start (a foundry's version, "Nimbus Sans
    // [UKWN]", is told apart by reading its metrics) for nothing.
    const std::string standIn = StandInFace(ArialWidthFaces.front(), "");
    if (standIn.empty())
        return;
    QStringList fallbacks;
    for (std::string_view face : FallbackFaceOrder(localeTag))
        if (std::string installed = InstalledFace(face); !installed.empty())
            fallbacks << QString::fromStdString(installed);
    if (fallbacks.isEmpty())
        return;
    const QString family = QString::fromStdString(standIn);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, fallbacks);
}
