/*
 * Builds the font a template names, with substitutes for missing faces, and measures that same
 * font for the dialog's base units.
 */
#include "platform/ui/dialog_units.h"

#include <QFontMetrics>

#include "platform/ui/dialog_font.h"
#include "platform/ui/font_faces.h"

QFont DialogFont(std::string_view face, int16_t pointSize)
{
    QFont font(QString::fromStdString(StandInFace(face, "Sans Serif")));
    font.setStyleHint(QFont::SansSerif);
    // Qt accepts only sizes above 0, so 0 or less becomes 8.
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

DialogBaseUnits DialogFontBaseUnits(std::string_view face, int16_t pointSize)
{
    const QFontMetrics metrics(DialogFont(face, pointSize));
    return {static_cast<int16_t>(metrics.averageCharWidth()), static_cast<int16_t>(metrics.height())};
}
