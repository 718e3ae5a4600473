#pragma once
// Which catalogues the user's locale asks for, in the order to try them, read as gettext reads
// the environment: the locale of messages is LC_ALL, else LC_MESSAGES, else LANG (the first
// that is set and not empty); under the C or POSIX locale (or none) every text is English and
// LANGUAGE is not read. Otherwise LANGUAGE, a colon-separated list, comes first when it is set,
// and the locale of messages after it. Each entry gives its language with territory and then
// the language alone (codeset and modifier dropped); English ends the list, since the
// program's own texts are English.
//
//   LANG=de_DE.UTF-8                       -> {"de_DE", "de"}
//   LANGUAGE=pt_BR:fr LANG=pt_BR.UTF-8     -> {"pt_BR", "pt", "fr"}
//   LANG=C LANGUAGE=de                     -> {}             (English)
//   LANG=fr_FR LANGUAGE=en_GB:fr           -> {}             (English comes first)

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/display_check.h"

// The environment is read through the seam the display check reads it through
// (EnvironmentLookup, ProcessEnvironment for the real one), so that tests hand in their own.
std::vector<std::string> CatalogueLanguages(const EnvironmentLookup& environment);
