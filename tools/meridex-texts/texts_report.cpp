#include "texts_report.h"

#include <chrono>

#include "engine/row_details.h"
#include "engine/row_names.h"
#include "exact/exact_row_details.h"
#include "exact/local_clock.h"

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

std::string DetailsReport(const std::optional<ClockReading>& at, const SettingsRecord& settings,
    const DisplayTexts& shown)
{
    const auto now = std::chrono::system_clock::now();
    const std::optional<std::chrono::system_clock::time_point> moment = at ? LocalInstant(*at) : now;
    const ClockReading reading = at ? *at : LocalClockAt(now).Reading;
    std::string report;
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        // A reading the local zone skips has no moment to ask the database about.
        const RowDetails details = moment ? CurrentRowDetails(reading, *moment, settings, field, shown)
                                          : BuiltInRowDetails(reading, settings, field);
        std::string line = DetailsLine(details);
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = ' ';
        report += "Detail" + std::to_string(field) + '\t' + line + '\n';
    }
    return report;
}
