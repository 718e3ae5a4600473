#pragma once
// The language of the engine's texts. The engine composes its sentences from whole formats
// with numbered placeholders, "{0}" to "{9}", and looks each format up by its English through
// a lookup the program installs at start (the program's message catalogue); without one, or
// for a format the lookup does not know, the English stands, byte for byte.
//
//   FormatText("summer time begins {0}", {"Mar 28"})      == "summer time begins Mar 28"
//   SetTextLookup(&Translated);                            // the program's catalogue
//   FormatInLanguage("summer time begins {0}", {"28. März"}) == "Sommerzeit ab 28. März"

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a constant table for the catalogue template; what shows it looks it up.
constexpr const char* MarkedText(const char* english) { return english; }

// The text of `english` in the user's language, or `english` itself.
using TextLookup = std::string_view (*)(std::string_view english);

// Installs the lookup for every later text (nullptr: English). Set once at start; tests set
// and restore it.
void SetTextLookup(TextLookup lookup);
TextLookup CurrentTextLookup();

// `format` with each "{n}" replaced by arguments[n]; a placeholder without its argument, and
// every other brace, stays as it is. The engine's single-byte texts are code page 1252 and a
// translation is UTF-8: when the format or an argument is UTF-8 with a multi-byte character,
// the other pieces are made UTF-8 too, so that the text is one or the other, never a mix.
//   FormatText("{0}: {1}", {"Z\xFCrich", "9 Stunden sp\xC3\xA4ter"}) == "Z\xC3\xBCrich: 9 Stunden sp\xC3\xA4ter"
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments);

// The text in the user's language.
std::string_view TextInLanguage(std::string_view english);

// FormatText over the format in the user's language.
std::string FormatInLanguage(std::string_view english, std::initializer_list<std::string_view> arguments);
