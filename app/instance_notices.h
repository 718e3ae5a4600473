#pragma once
// The notices of the claim on the settings file (one clock per file): five lines each for the
// message dialog, every line short enough to show whole.
//
//   UnansweredStartLines()
//   -> {"Meridex Is Already Running", "A clock on this settings file runs,", "but it did not answer in time.",
//       "No second clock was started.", "Close that clock or try again."}

#include <array>
#include <string>
#include <string_view>

// A start that found another clock on its file but could not reach it: it makes no window.
std::array<std::string, 5> UnansweredStartLines();

// A run that holds its file, but whose meeting socket could not be made: later starts on the
// file cannot bring this window forward (they say so). `reason` says what failed.
std::array<std::string, 5> UnreachableClockLines(std::string_view reason);

// A run that cannot tell whether another clock holds its file: it runs unguarded.
std::array<std::string, 5> UnguardedClockLines(std::string_view reason);
