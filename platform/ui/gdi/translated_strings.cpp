/*
 * Looks an English text up in the catalogue and fills its numbered places in one pass over the
 * translation.
 */
#include "platform/ui/gdi/internal/translated_strings.h"

#include "platform/core/program_texts.h"

QString TranslatedString(std::string_view english, std::initializer_list<QString> arguments)
{
    const std::string_view format = Translated(english);
    const QString text = QString::fromUtf8(format.data(), static_cast<qsizetype>(format.size()));
    QString filled;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        // Arguments are copied without being scanned, so one holding "{1}" keeps it; a place
        // without an argument, such as "{3}" when two are given, stays as written.
        if (c == QLatin1Char('{') && at + 2 < text.size() && text[at + 2] == QLatin1Char('}') && text[at + 1].isDigit()) {
            const auto index = static_cast<std::size_t>(text[at + 1].digitValue());
            if (index < arguments.size()) {
                filled += *(arguments.begin() + index);
                at += 2;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}
