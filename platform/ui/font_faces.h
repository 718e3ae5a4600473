#pragma once
// Which font faces the machine has, for a program that prefers some faces over others.
//
//   FirstAvailableFace({"Liberation Sans", "Nimbus Sans"}, "MX2Font")
//       // "Nimbus Sans [urw]" on a machine that has only the second, named as fontconfig names it

#include <initializer_list>
#include <string>
#include <string_view>

// The family the machine has under that name (case-insensitive), also where fontconfig adds
// the foundry ("Nimbus Sans [urw]"); empty when it has none.
std::string InstalledFace(std::string_view face);

// The first face of the list the machine has, by its installed name; `fallback` when it has none.
std::string FirstAvailableFace(std::initializer_list<std::string_view> faces, std::string_view fallback);
