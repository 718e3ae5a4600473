/*
 * Cuts the compiled-in text into lines once and turns one line at a time into a City. A line
 * passes through Split into six or eight fields, its names through Latin1FromUtf8 and its position
 * through Degrees. The first required field that fails ends the parse, so a caller gets a whole
 * City or none. The lines are views into the chunks and own no characters themselves.
 */
#include "exact/city_table.h"

#include <charconv>

#include "engine/database_place.h"

namespace {

constexpr char FieldSeparator = '\t';
constexpr char NameSeparator = ',';
constexpr std::size_t FieldCount = 6;
constexpr std::size_t FieldCountWithPosition = 8;
constexpr double MostLatitude = 90;
constexpr double MostLongitude = 180;

// A decimal in [-limit:limit], the whole field: "19.08", "-46.63".
std::optional<double> Degrees(std::string_view field, double limit)
{
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
    // from_chars also reads "nan" and "inf". The range test asks for "inside" and negates it,
    // because every comparison with NaN is false: testing for "outside" would let NaN through. The
    // end check refuses trailing text such as "19.08x".
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || !(value >= -limit && value <= limit))
        return std::nullopt;
    return value;
}

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" gives "a", "", "b", and an empty
// text gives one empty part. ParseCityLine relies on this, as an empty region must still hold its
// place among the fields.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

}

std::span<const std::string_view> CityTableLines()
{
    static const std::vector<std::string_view> lines = [] {
        std::vector<std::string_view> split;
        // A line counts only once its '\n' is found, so text after a chunk's last '\n' is dropped
        // and a line must not run across two chunks.
        for (std::string_view chunk : CityTableChunks())
            for (std::size_t start = 0, end; (end = chunk.find('\n', start)) != std::string_view::npos; start = end + 1)
                split.push_back(chunk.substr(start, end - start));
        return split;
    }();
    return lines;
}

std::optional<std::string> Latin1FromUtf8(std::string_view text)
{
    std::string latin1;
    latin1.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            latin1 += static_cast<char>(byte);
            continue;
        }
        // Two-byte sequences C2 80 .. C3 BF are U+0080 .. U+00FF; anything else is past Latin-1.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 >= text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // For C3 A3 the lead byte gives 3 << 6 = C0 and the next gives 23, together E3.
        latin1 += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
        ++i;
    }
    return latin1;
}

std::optional<City> ParseCityLine(std::string_view line)
{
    const std::vector<std::string_view> fields = Split(line, FieldSeparator);
    if ((fields.size() != FieldCount && fields.size() != FieldCountWithPosition) || fields[0].empty() || fields[1].size() != 2)
        return std::nullopt;
    City city;
    std::optional<std::string> name = Latin1FromUtf8(fields[0]);
    if (!name)
        return std::nullopt;
    city.Name = std::move(*name);
    city.Country = std::string(fields[1]);
    std::optional<std::string> region = Latin1FromUtf8(fields[2]);
    if (!region)
        return std::nullopt;
    city.Region = std::move(*region);
    const std::string_view population = fields[3];
    // The sign is tested separately because from_chars accepts "-5"; a number past int64 comes
    // back as an error.
    const auto [end, error] = std::from_chars(population.data(), population.data() + population.size(), city.Population);
    if (error != std::errc() || end != population.data() + population.size() || city.Population < 0)
        return std::nullopt;
    if (!IsZoneName(fields[4]))
        return std::nullopt;
    city.Zone = std::string(fields[4]);
    // Unlike the name and region, another name outside Latin-1 is left out without refusing the
    // city.
    if (!fields[5].empty())
        for (std::string_view other : Split(fields[5], NameSeparator))
            if (std::optional<std::string> latin1 = Latin1FromUtf8(other); latin1 && !latin1->empty())
                city.OtherNames.push_back(std::move(*latin1));
    if (fields.size() == FieldCountWithPosition) {
        const std::optional<double> latitude = Degrees(fields[6], MostLatitude);
        const std::optional<double> longitude = Degrees(fields[7], MostLongitude);
        if (!latitude || !longitude)
            return std::nullopt;
        city.Position = GeoPosition {*latitude, *longitude};
    }
    return city;
}
