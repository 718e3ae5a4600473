#pragma once
// Counting and cutting a text by its characters. The engine's and the settings' single-byte
// texts are code page 1252, one byte a character; a translated text (and a name written in
// UTF-8) is UTF-8, where a character takes one to four bytes. A text counts as UTF-8 when it is
// valid UTF-8 holding a multi-byte character (a last sequence that an earlier cut left
// incomplete is set aside for the decision and never kept); any other text is code page 1252,
// counted and cut byte for byte. No cut ever falls inside a UTF-8 character.
//
//   CharacterCount("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0") == 6   ("Москва")
//   CharacterCount("Caf\xE9") == 4                                           (code page 1252)
//   FirstCharacters("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", 2) == "\xD0\x9C\xD0\xBE"   ("Мо")
//   LastCharacters("Z\xC3\xBCrich", 5) == "\xC3\xBCrich"                      ("ürich")

#include <cstddef>
#include <string_view>

// The number of characters of `text`.
std::size_t CharacterCount(std::string_view text);

// The longest start of `text` of at most `count` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// The longest end of `text` of at most `count` characters (an incomplete last sequence not kept).
std::string_view LastCharacters(std::string_view text, std::size_t count);

// The columns `text` takes in a line of a fixed count: one a character, two for the wide
// characters of Chinese, Japanese and Korean (their ideographs, kana, hangul and full-width
// forms), which take about twice the room of a Latin letter in the dialogs' face.
//
//   ColumnCount("\xE6\x99\x82\xE8\xA8\x88 OK") == 7   ("時計 OK")
std::size_t ColumnCount(std::string_view text);

// The longest start of `text` of at most `columns` columns; at least its first character when
// `columns` is not 0, so that a wrap always moves on.
std::string_view FirstColumns(std::string_view text, std::size_t columns);
