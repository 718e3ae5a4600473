/*
 * Resolves wanted faces to family names as Qt's font database spells them. InstalledFace does the
 * matching; the other two functions try it on candidates in order, take the first hit, and return
 * the fallback unchecked when all miss.
 */
#include "platform/ui/font_faces.h"

#include <QFontDatabase>
#include <QStringList>

std::string InstalledFace(std::string_view face)
{
    const QString wanted = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    if (wanted.isEmpty())
        return {};
    const QStringList families = QFontDatabase::families();
    // A whole pass for exact names comes first, so a plain family wins over a bracketed one listed
    // earlier.
    for (const QString& family : families)
        if (family.compare(wanted, Qt::CaseInsensitive) == 0)
            return family.toStdString();
    // The " [" keeps "Nimbus Sans" from matching "Nimbus Sans Narrow".
    for (const QString& family : families)
        if (family.startsWith(wanted + QStringLiteral(" ["), Qt::CaseInsensitive))
            return family.toStdString();
    return {};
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
