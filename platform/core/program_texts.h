#pragma once
// The program's texts in the user's language: one catalogue, chosen once at start from the
// locale, through which every text a user sees is looked up by its English. With none chosen
// (the C, POSIX and English locales, or a language without a catalogue) every text is its
// English, byte for byte.
//
//   ChooseProgramTexts(ProcessEnvironment);     // LANG=de_DE.UTF-8: the German catalogue
//   Translated("&Exit") == "&Beenden"
//   Translated("Not in any catalogue") == "Not in any catalogue"
//
// A translation whose placeholders ({0} .. {9}) differ from its English is left out when the
// catalogue is installed, so a broken entry shows the English, never a text missing a value.

#include <span>
#include <string>
#include <string_view>

#include "platform/core/message_catalogue.h"
#include "platform/core/message_language.h"

// Marks a text of a constant table for the catalogue template; what shows it looks it up.
//   constexpr MenuItemTemplate Items[] = {{Marked("E&xit"), CM_EXIT}};
constexpr const char* Marked(const char* english) { return english; }

// A catalogue the program carries: its language ("de", "pt_BR") and its bytes in msgfmt's form.
struct BuiltInCatalogue {
    std::string_view Language;
    std::string_view Bytes;
};

// The catalogues compiled into the program, in no particular order.
std::span<const BuiltInCatalogue> BuiltInCatalogues();

// The placeholder numbers a text uses, as a bit set: "{0} of {1}" -> 0b11, "none" -> 0.
unsigned PlaceholderSet(std::string_view text);

// Installs `catalogue`, the texts of `language`, for every later lookup, leaving out the
// entries whose placeholders differ from their English's; an empty catalogue gives English
// throughout.
void InstallProgramTexts(const MessageCatalogue& catalogue, std::string_view language);

// Chooses the catalogue of the first language `environment` asks for that `catalogues` holds
// and installs it (or none: English). Returns the language chosen, empty for English. A
// catalogue that is no catalogue is passed over, as if it were absent.
std::string ChooseProgramTexts(const EnvironmentLookup& environment,
                               std::span<const BuiltInCatalogue> catalogues = BuiltInCatalogues());

// The language installed: "de", or empty for English.
const std::string& ProgramTextsLanguage();

// The text in the installed language, or `english` itself when the catalogue lacks it. The
// view stays valid until another catalogue is installed.
std::string_view Translated(std::string_view english);
