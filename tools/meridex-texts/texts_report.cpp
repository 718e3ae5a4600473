#include "texts_report.h"

#include "engine/row_names.h"

std::string TextsReport(const DisplayTexts& texts, const SettingsRecord& settings)
{
    std::string report;
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        report += "Row" + std::to_string(field);
        report += '\t';
        report += texts.RowWeekday[field].View();
        report += '\t';
        report += texts.RowClock[field].View();
        report += '\t';
        report += RowName(settings, field).View();
        report += '\n';
    }
    report += "LocalLine\t";
    report += texts.LocalLine.View();
    report += "\nLocalDate\t";
    report += texts.LocalDate.View();
    report += "\nCaptionText\t";
    report += texts.CaptionText.View();
    report += '\n';
    return report;
}
