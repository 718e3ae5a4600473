/*
 * Turns a position of signs and digits into signed degrees, or into nothing when a length,
 * character or range is wrong. The length of the whole text settles the form first, which fixes
 * where the latitude ends; each half then goes through the same angle reader with its own digit
 * count and limit.
 */
#include "exact/iso6709_position.h"

namespace {

constexpr int LatitudeDegreeDigits = 2;
constexpr int LongitudeDegreeDigits = 3;
constexpr int MinutesPerDegree = 60;
constexpr int SecondsPerDegree = 3600;

// The signed angle at the start of `text` with `degreeDigits` digits of degrees and
// `subDigits` (2 or 4) of minutes and seconds; empty where it is not that.
std::optional<double> Angle(std::string_view text, int degreeDigits, int subDigits, double limit)
{
    const std::size_t length = static_cast<std::size_t>(1 + degreeDigits + subDigits);
    if (text.size() != length || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    int parts[3] {0, 0, 0};
    std::size_t at = 1;
    // Two parts when subDigits is 2, three when it is 4; without seconds, parts[2] stays 0 and
    // adds nothing.
    for (int part = 0; part < 1 + subDigits / 2; ++part) {
        const int digits = part == 0 ? degreeDigits : 2;
        for (int i = 0; i < digits; ++i, ++at) {
            if (text[at] < '0' || text[at] > '9')
                return std::nullopt;
            parts[part] = parts[part] * 10 + (text[at] - '0');
        }
    }
    if (parts[1] >= MinutesPerDegree || parts[2] >= MinutesPerDegree)
        return std::nullopt;
    const double degrees =
        parts[0] + static_cast<double>(parts[1]) / MinutesPerDegree + static_cast<double>(parts[2]) / SecondsPerDegree;
    if (degrees > limit)
        return std::nullopt;
    // The sign is read from the character, since zero degrees cannot carry it: "-0030" gives -0.5.
    return text[0] == '-' ? -degrees : degrees;
}

}

std::optional<GeoPosition> ParseIso6709Position(std::string_view text)
{
    for (const int subDigits : {2, 4}) {
        const std::size_t latitudeLength = static_cast<std::size_t>(1 + LatitudeDegreeDigits + subDigits);
        // 11 characters in all for degrees and minutes, 15 with seconds, so at most one form is
        // tried.
        if (text.size() != latitudeLength + 1 + LongitudeDegreeDigits + subDigits)
            continue;
        const std::optional<double> latitude =
            Angle(text.substr(0, latitudeLength), LatitudeDegreeDigits, subDigits, 90);
        const std::optional<double> longitude =
            Angle(text.substr(latitudeLength), LongitudeDegreeDigits, subDigits, 180);
        if (latitude && longitude)
            return GeoPosition {*latitude, *longitude};
        return std::nullopt;
    }
    return std::nullopt;
}
