/*
 * Lays out the computed window texts as lines of a label and TAB-separated fields, with the row
 * details as separate lines that main appends on request. Texts and details pass through
 * PrintableField, so one choice of characters, which main makes from LocaleIsUtf8, governs the
 * report.
 */
#include "tools/meridex-texts/texts_report.h"

#include <langinfo.h>

#include <clocale>

#include "engine/row_details.h"
#include "engine/row_names.h"
#include "exact/exact_row_details.h"
#include "platform/core/windows_text.h"

std::string PrintableField(std::string_view text, PrintedCharacters characters)
{
    // Controls are dealt with first because a TAB or newline left inside a text would read as a
    // new field or line.
    std::string printable = WithControlsBlank(text);
    return characters == PrintedCharacters::Utf8 ? Utf8Text(DecodeWindowsText(printable)) : printable;
}

bool LocaleIsUtf8()
{
    // nl_langinfo describes the current locale, so the environment's must be set first; if that
    // fails, main prints the texts as held.
    if (!std::setlocale(LC_CTYPE, ""))
        return false;
    const std::string_view set = nl_langinfo(CODESET);
    return set == "UTF-8" || set == "utf8";
}

std::string TextsReport(const DisplayTexts& texts, const SettingsRecord& settings, PrintedCharacters characters)
{
    std::string report;
    // The TAB goes before each field, so an empty text still keeps its place in the line.
    auto field = [&report, characters](std::string_view text) {
        report += '\t';
        report += PrintableField(text, characters);
    };
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        report += "Row" + std::to_string(row);
        field(texts.RowWeekday[row].View());
        field(texts.RowClock[row].View());
        field(RowName(settings, row).View());
        report += '\n';
    }
    report += "LocalLine";
    field(texts.LocalLine.View());
    report += "\nLocalDate";
    field(texts.LocalDate.View());
    report += "\nCaptionText";
    field(texts.CaptionText.View());
    report += '\n';
    return report;
}

std::string DetailsReport(const ClockReading& reading, std::optional<std::chrono::sys_seconds> moment,
    const SettingsRecord& settings, const DisplayTexts& shown, PrintedCharacters characters)
{
    std::string report;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        // The moment is missing only when the local zone skips the --at reading; main has already
        // refused that for exact zones.
        const RowDetails details = moment ? CurrentRowDetails(reading, *moment, settings, row, shown)
                                          : BuiltInRowDetails(reading, settings, row);
        report += "Detail" + std::to_string(row) + '\t' + PrintableField(DetailsLine(details), characters) + '\n';
    }
    return report;
}
