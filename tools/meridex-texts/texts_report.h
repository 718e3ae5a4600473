#pragma once
// What meridex-texts prints: the window's texts in nine lines, fields separated by one TAB,
// each text exactly as the window holds it (leading spaces kept, empty fields empty):
//
//   Row1<TAB>RowWeekday[1]<TAB>RowClock[1]<TAB>RowName[1]     (and Row2 .. Row6)
//   LocalLine<TAB>Local: 12:05 a.m.
//   LocalDate<TAB>Fri / Jan 1, 1993
//   CaptionText<TAB>12:05 a.m.
//
// A control character in a text (a TAB or other in a hand-edited custom name) is printed as
// a blank, so that every line keeps its fields.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_texts.h"

std::string TextsReport(const DisplayTexts& texts, const SettingsRecord& settings);

// The text with every control character (0x00-0x1F, 0x7F) as a blank.
std::string PrintableField(std::string_view text);

// With --details, one line per row after the nine: "Detail1<TAB>" and the row's details on
// one line (empty for an empty row), at the local reading and its moment, for the built-in
// texts `shown`. A reading the local zone skips has no moment: its rows' details then leave
// out today's time-zone database.
std::string DetailsReport(const ClockReading& reading, std::optional<std::chrono::sys_seconds> moment,
    const SettingsRecord& settings, const DisplayTexts& shown);
