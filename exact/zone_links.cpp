/*
 * Builds a map from older zone names to their targets out of the link lines of tzdata.zi, once per
 * run, and answers each name with one look-up in it.
 */
#include "exact/zone_links.h"

#include "engine/database_place.h"
#include "exact/database_zones.h"
#include "exact/table_file.h"

namespace {

std::string_view Trimmed(std::string_view text)
{
    // The carriage return is in the set so that a line ending in CR LF, cut at the LF, still
    // yields a clean name.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}

std::unordered_map<std::string, std::string> ParseZoneLinks(std::string_view tzdataZi)
{
    // link = "L" SP target SP old-name
    std::unordered_map<std::string, std::string> links;
    std::size_t start = 0;
    while (start < tzdataZi.size()) {
        std::size_t end = tzdataZi.find('\n', start);
        if (end == std::string_view::npos)
            end = tzdataZi.size();
        const std::string_view line = tzdataZi.substr(start, end - start);
        // Set before the checks below, so each continue moves on to the next line; after a last
        // line without a newline it is size + 1, which ends the loop.
        start = end + 1;
        if (!line.starts_with("L "))
            continue;
        // In "L Europe/Kyiv Europe/Kiev" the search from 2 finds the space at 13, so the target is
        // the 11 characters from 2.
        const std::size_t split = line.find(' ', 2);
        if (split == std::string_view::npos)
            continue;
        const std::string_view target = line.substr(2, split - 2);
        const std::string_view old = Trimmed(line.substr(split + 1));
        if (IsZoneName(target) && IsZoneName(old))
            links.insert_or_assign(std::string(old), std::string(target));
    }
    return links;
}

std::string TodaysZoneName(std::string_view zone)
{
    static const std::unordered_map<std::string, std::string> links =
        ParseZoneLinks(ReadTableFile(ZoneInfoDirectory() + "/tzdata.zi").Text);
    const auto found = links.find(std::string(zone));
    return found == links.end() ? std::string(zone) : found->second;
}
