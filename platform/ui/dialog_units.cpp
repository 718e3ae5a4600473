#include "platform/ui/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "platform/ui/dialog_font.h"

QFont DialogFont(std::string_view face, int16_t pointSize)
{
    const QString wanted = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    QFont font(!wanted.isEmpty() && QFontDatabase::families().contains(wanted, Qt::CaseInsensitive)
                   ? wanted
                   : QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

DialogBaseUnits DialogFontBaseUnits(std::string_view face, int16_t pointSize)
{
    const QFontMetrics metrics(DialogFont(face, pointSize));
    return {static_cast<int16_t>(metrics.averageCharWidth()), static_cast<int16_t>(metrics.height())};
}
