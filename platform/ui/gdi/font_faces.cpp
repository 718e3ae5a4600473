/*
 * Looks up face names among the families that Qt's font database lists, and picks a replacement
 * when a face is missing. InstalledFace does the matching; FirstAvailableFace and StandInFace call
 * it for one candidate after another, taking an empty string as "not installed", and end with the
 * caller's fallback, which is returned unchecked.
 */
#include "platform/ui/gdi/internal/font_faces.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

#include "platform/ui/gdi/internal/font_metrics.h"

namespace {

bool HasUprightStyle(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return std::ranges::any_of(styles, [&](const QString& style) { return !QFontDatabase::italic(family, style); });
}

}

std::string InstalledFace(std::string_view face)
{
    const QString wanted = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    if (wanted.isEmpty())
        return {};
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
        if (family.compare(wanted, Qt::CaseInsensitive) == 0)
            return family.toStdString();
    // Of the foundries' versions, an upright one with Windows metrics (OpenType rather than
    // Type 1), so that it is sized as the others are.
    QString first;
    for (const QString& family : families) {
        // The space and bracket admit a foundry suffix and nothing else: "Nimbus Sans" matches
        // "Nimbus Sans [UKWN]" but not "Nimbus Sans Narrow [UKWN]".
        if (!family.startsWith(wanted + QStringLiteral(" ["), Qt::CaseInsensitive))
            continue;
        if (HasUprightStyle(family) && WindowsMetricsOfFace(family, QFont::Normal))
            return family.toStdString();
        // Remembered in case no version passes the test above; it stays empty, so the face counts
        // as missing, when no family matched.
        if (first.isEmpty())
            first = family;
    }
    return first.toStdString();
}

std::string FirstAvailableFace(std::initializer_list<std::string_view> faces, std::string_view fallback)
{
    for (std::string_view face : faces)
        if (std::string installed = InstalledFace(face); !installed.empty())
            return installed;
    return std::string(fallback);
}

std::string StandInFace(std::string_view face, std::string_view fallback)
{
    if (std::string installed = InstalledFace(face); !installed.empty())
        return installed;
    for (std::string_view standIn : ArialWidthFaces)
        if (std::string installed = InstalledFace(standIn); !installed.empty())
            return installed;
    return std::string(fallback);
}
