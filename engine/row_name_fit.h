#pragma once
// A place's name shortened to fit a row's box where a reader can tell: whole words up to an
// ellipsis, never a word or letter cut ("Springfield, Massachusetts, USA" in a narrow box
// -> "Springfield, Massachusetts..."). `fits` says whether a text fits the box; a name that
// fits is kept as it is. A first word that does not fit with the ellipsis is cut by letters
// (whole characters of a UTF-8 name, never half of one).
//
//   FittedRowName("Springfield, Illinois, United States", fitsTwentyCharacters)
//       == "Springfield..."

#include <functional>
#include <string>
#include <string_view>

std::string FittedRowName(std::string_view name, const std::function<bool(std::string_view)>& fits);
