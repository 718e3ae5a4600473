#pragma once
// The layer's own texts (the help viewer's buttons and notes) in the user's language, as Qt's
// strings: looked up by their English in the program's catalogue (platform/core/program_texts.h),
// with "{0}" to "{9}" filled in.
//
//   TranslatedString("&Back")                          == "&Zurück"   (German catalogue)
//   TranslatedString("Link: {0}", {QString("Index")})   == "Link: Index"   (English)

#include <QString>

#include <initializer_list>
#include <string_view>

QString TranslatedString(std::string_view english, std::initializer_list<QString> arguments = {});
