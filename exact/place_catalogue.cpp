#include "exact/place_catalogue.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <unordered_map>
#include <sstream>

#include "engine/database_place.h"
#include "engine/display_texts.h"
#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"
#include "exact/city_table.h"
#include "exact/database_zones.h"
#include "exact/place_search.h"

namespace {

constexpr std::size_t LongestText = PlaceNameCapacity - 1;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Each line of a table file that is no comment, split at its TABs.
std::vector<std::vector<std::string_view>> TableRows(std::string_view text)
{
    std::vector<std::vector<std::string_view>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> fields;
        std::size_t from = 0;
        while (true) {
            const std::size_t tab = line.find('\t', from);
            fields.push_back(Trimmed(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from)));
            if (tab == std::string_view::npos)
                break;
            from = tab + 1;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "America/Argentina/Buenos_Aires" -> "Buenos Aires".
std::string ZoneCity(std::string_view zone)
{
    std::string city(zone.substr(zone.rfind('/') + 1));
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

// "Kiev, Ukraine" -> "Kiev"; "Columbus (OH), United States" -> "Columbus"; "Osaka/Kobe, Japan" -> "Osaka".
std::string_view BuiltInCity(std::string_view text)
{
    text = text.substr(0, text.find(','));
    text = text.substr(0, text.find(" ("));
    return text.substr(0, text.find('/'));
}

std::string PlaceText(std::string_view city, std::string_view country)
{
    std::string text(city);
    if (!country.empty())
        text += ", " + std::string(country);
    return text.substr(0, LongestText);
}

// "Hollywood, United States (New York time)", or shorter forms where that does not fit.
std::string WithZoneCity(const std::string& text, std::string_view zone)
{
    const std::string city = ZoneCity(zone);
    for (const std::string& suffix : {" (" + city + " time)", " (" + city + ")"})
        if (text.size() + suffix.size() <= LongestText)
            return text + suffix;
    const std::string suffix = " (" + city + ")";
    return text.substr(0, LongestText > suffix.size() ? LongestText - suffix.size() : 0) + suffix.substr(0, LongestText);
}

using NameIndex = std::unordered_multimap<std::string, std::size_t>;

struct Candidate {
    CatalogueEntry Entry;
    bool Merged = false;
};

// The biggest unmerged candidate of the zone that a folded name finds.
Candidate* FindByName(std::vector<Candidate>& candidates, const NameIndex& byName,
    const std::string& key, std::string_view zone)
{
    Candidate* best = nullptr;
    const auto [first, last] = byName.equal_range(key);
    for (auto it = first; it != last; ++it) {
        Candidate& candidate = candidates[it->second];
        if (candidate.Merged || candidate.Entry.Zone != zone)
            continue;
        if (!best || candidate.Entry.Population > best->Entry.Population)
            best = &candidate;
    }
    return best;
}

void AddOtherName(CatalogueEntry& entry, std::string_view name)
{
    if (!entry.OtherNames.empty())
        entry.OtherNames += '\n';
    entry.OtherNames += name;
}

}

std::string FoldedKey(std::string_view latin1)
{
    std::string key = FoldedText(latin1);
    std::erase_if(key, [](char c) { return c == ' ' || c == '\n'; });
    return key;
}

int PlaceCatalogue::Find(std::string_view zone, std::string_view text) const
{
    const auto found = DatabaseEntries.find(std::string(zone) + '\n' + std::string(text));
    return found == DatabaseEntries.end() ? -1 : found->second;
}

int PlaceCatalogue::EntryOf(const SettingsRecord& settings, int field) const
{
    if (RowShowsDatabasePlace(settings, field))
        return Find(settings.Place[field].Zone.View(), settings.Place[field].Name.View());
    const int location = settings.Zone[field];
    return IsLocationIndex(location) && location < static_cast<int>(List.size()) ? location : -1;
}

void PlaceCatalogue::Choose(int entry, SettingsRecord& settings, int field) const
{
    if (entry < 0 || entry >= static_cast<int>(List.size()))
        return;
    const CatalogueEntry& chosen = List[static_cast<std::size_t>(entry)];
    settings.Place[field] = DatabasePlace {};
    if (chosen.Location >= 0) {
        settings.Zone[field] = chosen.Location;
        return;
    }
    settings.Zone[field] = 0;
    settings.Place[field].Zone = chosen.Zone;
    settings.Place[field].Name = chosen.Text;
}

PlaceCatalogue BuildPlaceCatalogue(std::span<const std::string_view> cityLines, std::string_view zoneTab,
    std::string_view iso3166Tab, const std::function<bool(std::string_view)>& zoneKnown)
{
    std::map<std::string, std::string, std::less<>> countries;
    for (const auto& row : TableRows(iso3166Tab))
        if (row.size() >= 2)
            countries[std::string(row[0])] = Latin1FromUtf8(row[1]).value_or(std::string(row[0]));
    auto countryName = [&](std::string_view code) {
        const auto found = countries.find(code);
        return found == countries.end() ? std::string(code) : found->second;
    };

    // The cities first, biggest first as the table has them, then the zones.
    std::vector<Candidate> candidates;
    NameIndex byName; // folded name or other name -> candidate
    byName.reserve(cityLines.size() * 8);
    for (std::string_view line : cityLines) {
        std::optional<City> city = ParseCityLine(line);
        if (!city || !zoneKnown(city->Zone))
            continue;
        const std::string country = countryName(city->Country);
        CatalogueEntry entry {PlaceText(city->Name, country), city->Zone, -1, city->Population, {}};
        const std::size_t index = candidates.size();
        byName.emplace(FoldedKey(city->Name), index);
        for (const std::string& other : city->OtherNames) {
            AddOtherName(entry, other);
            byName.emplace(FoldedKey(other), index);
        }
        AddOtherName(entry, country);
        candidates.push_back({std::move(entry)});
    }
    const std::size_t cityCount = candidates.size();
    for (const auto& row : TableRows(zoneTab)) {
        if (row.size() < 3 || !IsZoneName(row[2]) || !zoneKnown(row[2]))
            continue;
        const std::string_view zone = row[2];
        const std::string city = ZoneCity(zone);
        // The first of a zone's countries is the one its city is in.
        const std::string country = countryName(row[0].substr(0, row[0].find(',')));
        if (Candidate* same = FindByName(candidates, byName, FoldedKey(city), zone); same && same - candidates.data() < static_cast<std::ptrdiff_t>(cityCount))
            continue; // the city of that name stands for its zone
        const std::size_t index = candidates.size();
        byName.emplace(FoldedKey(city), index);
        candidates.push_back({CatalogueEntry {PlaceText(city, country), std::string(zone), -1, 0, country}});
    }

    PlaceCatalogue catalogue;
    std::vector<CatalogueEntry>& list = catalogue.List;
    list.reserve(LocationCount + candidates.size());
    for (int location = 0; location < LocationCount; ++location) {
        CatalogueEntry entry {std::string(LocationName(location)), std::string(ZoneIdentifier(location)),
            static_cast<int16_t>(location), 0, {}};
        if (location != 0) {
            if (Candidate* same = FindByName(candidates, byName, FoldedKey(BuiltInCity(entry.Text)), entry.Zone)) {
                same->Merged = true;
                entry.Population = same->Entry.Population;
                // Its own spelling finds it too: "Guangzhou" finds "Canton, China".
                entry.OtherNames = same->Entry.Text.substr(0, same->Entry.Text.find(','));
                if (!same->Entry.OtherNames.empty())
                    entry.OtherNames += '\n' + same->Entry.OtherNames;
            }
        }
        list.push_back(std::move(entry));
    }

    std::vector<CatalogueEntry> rest;
    for (Candidate& candidate : candidates)
        if (!candidate.Merged)
            rest.push_back(std::move(candidate.Entry));
    // Two places of one text in other zones ("Hollywood, United States" in Florida and in
    // California): the smaller one names its zone's city, so every entry reads and stores apart.
    std::map<std::string, int64_t> biggestOfText;
    for (const CatalogueEntry& entry : list)
        biggestOfText.emplace(entry.Text, INT64_MAX);
    for (const CatalogueEntry& entry : rest) {
        auto [it, added] = biggestOfText.emplace(entry.Text, entry.Population);
        if (!added)
            it->second = std::max(it->second, entry.Population);
    }
    for (CatalogueEntry& entry : rest)
        if (biggestOfText[entry.Text] != entry.Population)
            entry.Text = WithZoneCity(entry.Text, entry.Zone);
    // Sorted by the folded texts, worked out once each.
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i)
        order.emplace_back(FoldedKey(rest[i].Text), i);
    std::sort(order.begin(), order.end(), [&rest](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const CatalogueEntry& entryA = rest[a.second];
        const CatalogueEntry& entryB = rest[b.second];
        return entryA.Text != entryB.Text ? entryA.Text < entryB.Text : entryA.Population > entryB.Population;
    });
    for (const auto& [key, at] : order) {
        const int index = static_cast<int>(list.size());
        list.push_back(std::move(rest[at]));
        catalogue.DatabaseEntries.emplace(list.back().Zone + '\n' + list.back().Text, index);
    }
    return catalogue;
}

PlaceCatalogue LoadPlaceCatalogue(const std::string& zoneInfoDirectory)
{
    std::string zoneTab = ReadFile(zoneInfoDirectory + "/zone1970.tab");
    if (zoneTab.empty())
        zoneTab = ReadFile(zoneInfoDirectory + "/zone.tab");
    const std::string iso3166Tab = ReadFile(zoneInfoDirectory + "/iso3166.tab");
    std::map<std::string, bool, std::less<>> known;
    auto zoneKnown = [&](std::string_view zone) {
        const auto found = known.find(zone);
        if (found != known.end())
            return found->second;
        struct stat status {};
        const std::string path = zoneInfoDirectory + "/" + std::string(zone);
        const bool isFile = IsZoneName(zone) && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        known.emplace(std::string(zone), isFile);
        return isFile;
    };
    return BuildPlaceCatalogue(CityTableLines(), zoneTab, iso3166Tab, zoneKnown);
}

namespace {

bool SystemCatalogueOutdated = false;

}

const PlaceCatalogue& SystemPlaceCatalogue()
{
    static std::optional<PlaceCatalogue> catalogue;
    if (!catalogue || SystemCatalogueOutdated) {
        catalogue = LoadPlaceCatalogue(ZoneInfoDirectory());
        SystemCatalogueOutdated = false;
    }
    return *catalogue;
}

void ReadSystemPlaceCatalogueAgain() { SystemCatalogueOutdated = true; }
