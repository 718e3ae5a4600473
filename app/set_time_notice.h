#pragma once
// The notice shown when the computer's clock could not be set: what happened, that the clock
// was left as it was (or may still change), and the system's reason on the lines that remain.
//
//   ClockNotChangedLines("You are not allowed to set the clock.")
//     == {"Meridex Clock Notice", "The computer's clock was not changed.",
//         "You are not allowed to set the clock.", "", ""}

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// `text` on at most `lineCount` lines of at most `width` characters [4:80], broken at spaces
// (a word longer than a line is broken inside, between two characters). A UTF-8 text counts
// its characters, not its bytes; a code page 1252 text one byte a character. Text that needs more lines ends the last one
// with "...". Runs of spaces between words count as one.
//   WrapNoticeText("one two three", 7, 3) == {"one two", "three"}
//   WrapNoticeText("one two three", 7, 1) == {"one ..."}
//   WrapNoticeText("\xD0\xA7\xD0\xB0\xD1\x81\xD1\x8B \xD0\xBD\xD0\xB5", 7, 3) == {"\xD0\xA7\xD0\xB0\xD1\x81\xD1\x8B \xD0\xBD\xD0\xB5"}  ("Часы не")
std::vector<std::string> WrapNoticeText(std::string_view text, std::size_t width, std::size_t lineCount);

// What became of the clock: left as it was, or perhaps changed after all (the time service did
// not answer in time, and may still apply the change).
enum class ClockLeft { NotMade, MayStillHappen };

// The five lines of the notice; the reason is wrapped to NoticeLineWidth on lines 3 to 5.
//   ClockNotChangedLines("...", ClockLeft::MayStillHappen)[1] == "The computer's clock may still change."
std::array<std::string, 5> ClockNotChangedLines(std::string_view reason, ClockLeft change = ClockLeft::NotMade);
