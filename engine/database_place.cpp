/*
 * Turns a settings value into a zone and place name and back. ParsePlaceValue trims the value,
 * splits it at the first blank, has IsZoneName judge the first part and cleans the rest into the
 * name. PlaceValueText joins both with one space, where the parser splits again.
 */
#include "engine/database_place.h"

namespace {

// FixedText would silently cut a longer name, and the rest could name another zone.
constexpr std::size_t LongestZoneName = ZoneNameCapacity - 1;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}

bool IsZoneName(std::string_view name)
{
    if (name.empty() || name.size() > LongestZoneName)
        return false;
    // True at the start and after each '/', where a letter must follow: "Etc/GMT-5" passes,
    // "Etc/-5" fails.
    bool partStart = true;
    for (char c : name) {
        if (c == '/') {
            if (partStart)
                return false; // "//" or a leading '/'
            partStart = true;
            continue;
        }
        if (partStart && !IsAsciiLetter(c))
            return false;
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_' && c != '-' && c != '+')
            return false;
        partStart = false;
    }
    return !partStart; // no trailing '/'
}

PlaceReading ParsePlaceValue(std::string_view value)
{
    value = Trimmed(value);
    if (value.empty())
        return {};
    const std::size_t blank = value.find_first_of(" \t");
    const std::string_view zone = value.substr(0, blank);
    if (!IsZoneName(zone))
        return {std::nullopt, PlaceProblem::BadZoneName};
    // Without a blank, substr(npos) would throw; the empty name ends as NoPlaceName instead.
    std::string_view name = blank == std::string_view::npos ? std::string_view() : value.substr(blank);
    // Nothing from a control character on: a saved line could not keep it as it is.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (static_cast<unsigned char>(name[i]) < 0x20 && name[i] != '\t') {
            // The unsigned cast keeps Latin-1 letters from 0x80 up out of this branch; a signed
            // char would make them negative.
            name = name.substr(0, i);
            break;
        }
    name = Trimmed(name);
    if (name.empty())
        return {std::nullopt, PlaceProblem::NoPlaceName};
    DatabasePlace place;
    place.Zone = zone;
    place.Name = name;
    return {place, PlaceProblem::None};
}

std::string PlaceValueText(const DatabasePlace& place)
{
    if (place.Empty())
        return {};
    return std::string(place.Zone.View()) + " " + std::string(place.Name.View());
}
