#include "texts_report.h"

#include "engine/row_details.h"
#include "engine/row_names.h"
#include "exact/exact_row_details.h"

std::string PrintableField(std::string_view text)
{
    std::string printable(text);
    for (char& c : printable) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F)
            c = ' ';
    }
    return printable;
}

std::string TextsReport(const DisplayTexts& texts, const SettingsRecord& settings)
{
    std::string report;
    auto field = [&report](std::string_view text) {
        report += '\t';
        report += PrintableField(text);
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
    const SettingsRecord& settings, const DisplayTexts& shown)
{
    std::string report;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const RowDetails details = moment ? CurrentRowDetails(reading, *moment, settings, row, shown)
                                          : BuiltInRowDetails(reading, settings, row);
        report += "Detail" + std::to_string(row) + '\t' + PrintableField(DetailsLine(details)) + '\n';
    }
    return report;
}
