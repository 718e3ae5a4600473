/*
 * Takes the locale's name from the environment and derives from it whether the program's own forms
 * stay, and from the locale's hour cycle the first time format.
 */
#include "platform/core/locale_forms.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> FormsVariables {"LC_ALL", "LC_TIME", "LANG"};
constexpr int16_t TwelveHourSetting = 12;
constexpr int16_t TwentyFourHourSetting = 24;

}

std::string FormsLocaleName(const EnvironmentLookup& environment)
{
    // An empty variable counts as unset: LC_ALL="" and LANG="de_DE.UTF-8" alone give
    // "de_DE.UTF-8".
    for (const char* variable : FormsVariables)
        if (std::optional<std::string> value = environment(variable); value && !value->empty())
            return *value;
    return {};
}

std::string_view LocaleTag(std::string_view localeName)
{
    // "en_US.UTF-8" gives "en_US"; with neither mark the whole name stays.
    return localeName.substr(0, localeName.find_first_of(".@"));
}

bool KeepsProgramForms(std::string_view localeName)
{
    const std::string_view tag = LocaleTag(localeName);
    return tag.empty() || tag == "C" || tag == "POSIX" || tag == "en" || tag == "en_US";
}

int16_t FirstStartTimeFormat(const LocaleForms* forms)
{
    if (!forms)
        return TwelveHourSetting;
    return forms->LocaleHourCycle() == HourCycle::Twelve ? TwelveHourSetting : TwentyFourHourSetting;
}
