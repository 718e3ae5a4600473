#pragma once
// What meridex-texts prints: the window's texts in nine lines, fields separated by one TAB,
// each text exactly as the window holds it (leading spaces kept, empty fields empty):
//
//   Row1<TAB>RowWeekday[1]<TAB>RowClock[1]<TAB>RowName[1]     (and Row2 .. Row6)
//   LocalLine<TAB>Local: 12:05 a.m.
//   LocalDate<TAB>Fri / Jan 1, 1993
//   CaptionText<TAB>12:05 a.m.

#include <string>

#include "engine/display_texts.h"

std::string TextsReport(const DisplayTexts& texts, const SettingsRecord& settings);
