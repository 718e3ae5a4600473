#pragma once
// Which font faces the machine has, for a program that prefers some faces over others.
//
//   FirstAvailableFace({"Liberation Sans", "Nimbus Sans"}, "MX2Font")
//       // "Nimbus Sans [UKWN]" on a machine that has only the second, named as fontconfig names it
//   StandInFace("Helv", "Sans Serif")
//       // "Helv" where the machine has it, else the first of ArialWidthFaces it has, else "Sans Serif"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// Sans-serif faces with Arial's character widths, best first. The faces the program names but
// no machine has ("MX2Font", "Helv") become the first of these the machine has: the texts of the
// templates and of the main window were laid out for such widths (about 6 pixels a character at
// 8 points), and the desktop's usual sans-serif is wider, so labels would be cut off.
inline constexpr std::array<std::string_view, 5> ArialWidthFaces = {"Liberation Sans", "Arimo", "Nimbus Sans", "Arial",
                                                                    "Helvetica"};

// The family the machine has under that name (case-insensitive), also where fontconfig adds
// the foundry ("Nimbus Sans [UKWN]"), then preferring a version with Windows metrics (OpenType
// over Type 1); empty when it has none.
std::string InstalledFace(std::string_view face);

// The first face of the list the machine has, by its installed name; `fallback` when it has none.
std::string FirstAvailableFace(std::initializer_list<std::string_view> faces, std::string_view fallback);

// `face` where the machine has it, else the first of ArialWidthFaces it has, else `fallback`.
std::string StandInFace(std::string_view face, std::string_view fallback);
