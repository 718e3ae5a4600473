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
// a blank, so that every line keeps its fields. The texts are printed as the window holds them
// (code page 1252, or UTF-8 for a name written in UTF-8), or all in UTF-8 for a terminal whose
// locale's character set is UTF-8: "Z\xFCrich" prints as "Zürich" there.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_texts.h"

enum class PrintedCharacters { AsHeld, Utf8 };

std::string TextsReport(const DisplayTexts& texts, const SettingsRecord& settings,
    PrintedCharacters characters = PrintedCharacters::AsHeld);

// The text with every control character (0x00-0x1F, 0x7F) as a blank, in the characters asked for.
//   PrintableField("Z\xFCrich\t", PrintedCharacters::Utf8) == "Z\xC3\xBCrich "
std::string PrintableField(std::string_view text, PrintedCharacters characters = PrintedCharacters::AsHeld);

// Whether the locale's character set (LC_CTYPE, from the environment) is UTF-8.
bool LocaleIsUtf8();

// With --details, one line per row after the nine: "Detail1<TAB>" and the row's details on
// one line (empty for an empty row), at the local reading and its moment, for the built-in
// texts `shown`. A reading the local zone skips has no moment: its rows' details then leave
// out today's time-zone database.
std::string DetailsReport(const ClockReading& reading, std::optional<std::chrono::sys_seconds> moment,
    const SettingsRecord& settings, const DisplayTexts& shown,
    PrintedCharacters characters = PrintedCharacters::AsHeld);
