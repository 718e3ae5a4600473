#pragma once
// What meridex-texts prints: the window's texts in nine lines, fields separated by one TAB,
// each text exactly as the window holds it (leading spaces kept, empty fields empty):
//
//   Row1<TAB>RowWeekday[1]<TAB>RowClock[1]<TAB>RowName[1]     (and Row2 .. Row6)
//   LocalLine<TAB>Local: 12:05 a.m.
//   LocalDate<TAB>Fri / Jan 1, 1993
//   CaptionText<TAB>12:05 a.m.

#include <optional>
#include <string>

#include "engine/display_texts.h"

std::string TextsReport(const DisplayTexts& texts, const SettingsRecord& settings);

// With --details, one line per row after the nine: "Detail1<TAB>" and the row's details on
// one line, empty for an empty row, at the local reading `at` (without it, now), for the
// built-in texts `shown`. Control characters print as blanks.
std::string DetailsReport(const std::optional<ClockReading>& at, const SettingsRecord& settings,
    const DisplayTexts& shown);
