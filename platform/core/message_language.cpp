/*
 * Turns the environment's locale settings into an ordered list of language names without
 * duplicates. The locale of messages is found first and can end the work at once; otherwise the
 * LANGUAGE entries and then that locale are cleaned and expanded in turn until an English one
 * stops the loop.
 */
#include "platform/core/message_language.h"

#include <algorithm>

namespace {

std::optional<std::string> SetValue(const EnvironmentLookup& environment, const char* name)
{
    auto value = environment(name);
    if (!value || value->empty())
        return std::nullopt;
    return value;
}

// "de_DE.UTF-8@euro" -> "de_DE"; letters, digits and '_' only, so that no entry names a path.
std::string LanguageOf(std::string_view entry)
{
    entry = entry.substr(0, entry.find_first_of(".@"));
    const bool plain = std::all_of(entry.begin(), entry.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    // One foreign character rejects the whole entry: "de/at" gives "", which the caller skips.
    return plain ? std::string(entry) : std::string();
}

bool IsEnglishOrPlain(std::string_view language)
{
    // The underscore matters: a code such as "enx" must not count as English.
    return language == "C" || language == "POSIX" || language == "en" || language.starts_with("en_");
}

}

std::vector<std::string> CatalogueLanguages(const EnvironmentLookup& environment)
{
    std::optional<std::string> locale = SetValue(environment, "LC_ALL");
    if (!locale)
        locale = SetValue(environment, "LC_MESSAGES");
    if (!locale)
        locale = SetValue(environment, "LANG");
    if (!locale || *locale == "C" || *locale == "POSIX" || locale->starts_with("C."))
        return {};

    std::vector<std::string> entries;
    if (const auto list = SetValue(environment, "LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            entries.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    entries.push_back(*locale);

    std::vector<std::string> languages;
    // A repeated name keeps its first place: pt_BR:pt_PT gives pt_BR, pt, pt_PT.
    const auto add = [&languages](std::string language) {
        if (!language.empty() && std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.push_back(std::move(language));
    };
    for (const std::string& entry : entries) {
        const std::string language = LanguageOf(entry);
        if (language.empty())
            continue;
        // Ends the list instead of skipping the entry, so LANGUAGE=de:en:fr yields only "de", and
        // the locale added last is not reached either.
        if (IsEnglishOrPlain(language))
            break;
        add(language);
        if (const std::size_t underscore = language.find('_'); underscore != std::string::npos)
            add(language.substr(0, underscore));
    }
    return languages;
}
