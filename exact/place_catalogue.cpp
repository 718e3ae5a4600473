#include "exact/place_catalogue.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/database_place.h"
#include "engine/display_texts.h"
#include "engine/zone_identifiers.h"
#include "engine/zone_tables.h"
#include "exact/built_in_positions.h"
#include "exact/city_table.h"
#include "exact/country_names.h"
#include "exact/database_zones.h"
#include "exact/iso6709_position.h"
#include "exact/place_search.h"
#include "exact/table_file.h"
#include "exact/zone_links.h"

namespace {

constexpr std::size_t LongestText = PlaceNameCapacity - 1;
constexpr std::string_view Ellipsis = "...";
// The fewest letters of a city's name shown before an ellipsis and the region and country.
constexpr std::size_t ShortestShownName = 12;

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
    // The fields are views into `text`, so the text must outlive the rows.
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

// "America/Argentina/Buenos_Aires" -> "Buenos Aires".
std::string ZoneCity(std::string_view zone)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "UTC" stays whole.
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

// The text cut to at most `limit` characters at the end of a word, with an ellipsis that
// tells a reader it goes on: "Santo Domingo de los Colorados" -> "Santo Domingo de los...".
// Latin-1 has a byte a letter, so no letter is ever cut in two.
std::string Shortened(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return std::string(text);
    if (limit <= Ellipsis.size())
        return std::string(Ellipsis.substr(0, limit));
    std::size_t end = limit - Ellipsis.size();
    // At a word's end: the cut falls before a blank, or the last word that fits is dropped.
    if (text[end] != ' ') {
        const std::size_t blank = text.rfind(' ', end);
        if (blank != std::string_view::npos && blank > 0)
            end = blank;
    }
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == ',' || text[end - 1] == '-'))
        --end;
    return std::string(text.substr(0, end)) + std::string(Ellipsis);
}

// "Springfield, Illinois, United States". A text too long takes the country's short form
// ("Springfield, Massachusetts, USA"); one still too long has its city's name shortened
// before the region and country, which stay whole while they leave the name room to be read.
std::string PlaceText(std::string_view city, std::string_view region, std::string_view country, std::string_view code)
{
    auto after = [region](std::string_view countryText) {
        std::string text;
        if (!region.empty())
            text += ", " + std::string(region);
        if (!countryText.empty())
            text += ", " + std::string(countryText);
        return text;
    };
    std::string tail = after(country);
    if (city.size() + tail.size() <= LongestText)
        return std::string(city) + tail;
    if (const std::optional<std::string> shortForm = Latin1FromUtf8(ShortCountryName(code)); shortForm && !shortForm->empty())
        tail = after(*shortForm);
    if (city.size() + tail.size() <= LongestText)
        return std::string(city) + tail;
    if (tail.size() + ShortestShownName <= LongestText)
        return Shortened(city, LongestText - tail.size()) + tail;
    return Shortened(std::string(city) + tail, LongestText);
}

// Countries whose people name a city with its state or province ("Austin, Texas").
bool NamesItsRegion(std::string_view code) { return code == "US" || code == "CA" || code == "AU"; }

// "Hollywood, United States (New York time)", or shorter forms where that does not fit.
std::string WithZoneCity(const std::string& text, std::string_view zone)
{
    const std::string city = ZoneCity(zone);
    for (const std::string& suffix : {" (" + city + " time)", " (" + city + ")"})
        if (text.size() + suffix.size() <= LongestText)
            return text + suffix;
    const std::string suffix = " (" + city + ")";
    return Shortened(text, LongestText > suffix.size() ? LongestText - suffix.size() : 0) + suffix.substr(0, LongestText);
}

struct Candidate {
    CatalogueEntry Entry;
    std::string Name;    // the city's, Latin-1: "Springfield"
    std::string Region;  // its state or region; empty for a zone
    std::string Country; // as people write it: "United States"
    std::string Code;    // ISO 3166: "US"
    bool Merged = false; // into a built-in place
};

std::string IndexKey(std::string_view folded, std::string_view other)
{
    std::string key(folded);
    key += '\n';
    key += other;
    return key;
}

// Keeps, for each key, the biggest candidate: a lookup is one search of a hash map, whatever
// the number of places of one name.
class BiggestByKey {
public:
    void Add(std::string key, std::size_t index, const std::vector<Candidate>& candidates)
    {
        auto [it, added] = Best.emplace(std::move(key), index);
        if (!added && candidates[index].Entry.Population > candidates[it->second].Entry.Population)
            it->second = index;
    }
    std::optional<std::size_t> Find(const std::string& key) const
    {
        const auto found = Best.find(key);
        return found == Best.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }

private:
    std::unordered_map<std::string, std::size_t> Best;
};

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
    const auto found = DatabaseEntries.find(IndexKey(zone, text));
    if (found != DatabaseEntries.end())
        return found->second;
    // A place saved under a zone's older name ("Europe/Kiev") is the entry under today's.
    const auto renamed = Links.find(std::string(zone));
    if (renamed == Links.end())
        return -1;
    const auto again = DatabaseEntries.find(IndexKey(renamed->second, text));
    return again == DatabaseEntries.end() ? -1 : again->second;
}

int PlaceCatalogue::EntryOf(const SettingsRecord& settings, int field) const
{
    // The database place is asked first, because Choose leaves Zone at 0 beside it, which alone
    // would read as the empty entry.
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
    // Cleared first, so that a database place chosen earlier does not linger beside a built-in
    // index.
    settings.Place[field] = DatabasePlace {};
    if (chosen.Location >= 0) {
        settings.Zone[field] = chosen.Location;
        return;
    }
    settings.Zone[field] = 0;
    settings.Place[field].Zone = chosen.Zone;
    settings.Place[field].Name = chosen.Text;
}

// Fills a catalogue's private parts for the functions below.
class CatalogueAssembly {
public:
    static std::vector<CatalogueEntry>& List(PlaceCatalogue& catalogue) { return catalogue.List; }
    static std::unordered_map<std::string, int>& Index(PlaceCatalogue& catalogue) { return catalogue.DatabaseEntries; }
    static std::unordered_map<std::string, std::string>& Links(PlaceCatalogue& catalogue) { return catalogue.Links; }
    static std::vector<TableFile>& Notices(PlaceCatalogue& catalogue) { return catalogue.Refused; }
};

PlaceCatalogue BuildPlaceCatalogue(std::span<const std::string_view> cityLines, std::string_view zoneTab,
    std::string_view iso3166Tab, const std::function<bool(std::string_view)>& zoneKnown, std::string_view tzdataZi)
{
    std::unordered_map<std::string, std::string> countries;
    for (const auto& row : TableRows(iso3166Tab)) {
        if (row.size() < 2 || row[0].empty())
            continue;
        const std::string_view common = CommonCountryName(row[0]);
        countries.insert_or_assign(std::string(row[0]),
            Latin1FromUtf8(common.empty() ? row[1] : common).value_or(std::string(row[0])));
    }
    auto countryName = [&](std::string_view code) {
        const auto found = countries.find(std::string(code));
        if (found != countries.end())
            return found->second;
        return Latin1FromUtf8(CommonCountryName(code)).value_or(std::string {});
    };

    // The cities first, biggest first as the table has them, then the zones.
    std::vector<Candidate> candidates;
    BiggestByKey byOwnName;     // folded name, country code -> the biggest city of that name there
    BiggestByKey byNameAndZone; // folded name or other name, zone -> the biggest place
    for (std::size_t lineIndex = 0; lineIndex < cityLines.size(); ++lineIndex) {
        std::optional<City> city = ParseCityLine(cityLines[lineIndex]);
        if (!city || !zoneKnown(city->Zone))
            continue;
        std::string country = countryName(city->Country);
        if (country.empty())
            country = city->Country;
        Candidate candidate {CatalogueEntry {{}, city->Zone, -1, city->Population, {}, static_cast<int32_t>(lineIndex),
                                 city->Position, city->Country},
            city->Name, city->Region, country, city->Country};
        const std::size_t index = candidates.size();
        for (const std::string& other : city->OtherNames)
            AddOtherName(candidate.Entry, other);
        AddOtherName(candidate.Entry, country);
        candidates.push_back(std::move(candidate));
        byOwnName.Add(IndexKey(FoldedKey(city->Name), city->Country), index, candidates);
        byNameAndZone.Add(IndexKey(FoldedKey(city->Name), city->Zone), index, candidates);
        for (const std::string& other : city->OtherNames)
            byNameAndZone.Add(IndexKey(FoldedKey(other), city->Zone), index, candidates);
    }
    // A zone is the city of its name in its country, on the city's zone ("Europe/Saratov" is
    // Saratov), found by the zone's name too; a zone without such a city is a place of its own.
    std::unordered_set<std::string> zonesSeen;
    for (const auto& row : TableRows(zoneTab)) {
        if (row.size() < 3 || !IsZoneName(row[2]))
            continue;
        const std::string zone(row[2]);
        if (!zonesSeen.insert(zone).second || !zoneKnown(zone))
            continue; // a zone listed twice is one place
        const std::string city = ZoneCity(zone);
        const std::string folded = FoldedKey(city);
        // The first of a zone's countries is the one its city is in.
        const std::string_view code = row[0].substr(0, row[0].find(','));
        std::optional<std::size_t> same = byOwnName.Find(IndexKey(folded, code));
        if (!same)
            same = byNameAndZone.Find(IndexKey(folded, zone));
        if (same) {
            Candidate& place = candidates[*same];
            if (!place.Entry.Position)
                place.Entry.Position = ParseIso6709Position(row[1]);
            if (FoldedKey(place.Name) != folded && place.Entry.OtherNames.find(city) == std::string::npos)
                AddOtherName(place.Entry, city);
            continue;
        }
        std::string country = countryName(code);
        const std::size_t index = candidates.size();
        candidates.push_back({CatalogueEntry {{}, zone, -1, 0, country, -1, ParseIso6709Position(row[1]), std::string(code)},
            city, {}, country, std::string(code)});
        byNameAndZone.Add(IndexKey(folded, zone), index, candidates);
    }

    PlaceCatalogue catalogue;
    std::vector<CatalogueEntry>& list = CatalogueAssembly::List(catalogue);
    list.reserve(LocationCount + candidates.size());
    for (int location = 0; location < LocationCount; ++location) {
        CatalogueEntry entry {std::string(LocationName(location)), std::string(ZoneIdentifier(location)),
            static_cast<int16_t>(location), 0, {}, -1, BuiltInPosition(location), std::string(BuiltInCountry(location))};
        if (location != 0) {
            const std::optional<std::size_t> same = byNameAndZone.Find(IndexKey(FoldedKey(BuiltInCity(entry.Text)), entry.Zone));
            if (same && !candidates[*same].Merged) {
                Candidate& city = candidates[*same];
                city.Merged = true;
                entry.Population = city.Entry.Population;
                entry.CityLine = city.Entry.CityLine;
                if (entry.Country.empty())
                    entry.Country = city.Code;
                // Its own spelling finds it too: "Guangzhou" finds "Canton, China".
                entry.OtherNames = city.Name;
                if (!city.Entry.OtherNames.empty())
                    entry.OtherNames += '\n' + city.Entry.OtherNames;
            }
        }
        list.push_back(std::move(entry));
    }

    // "City, Country"; where two places share that text, each says its region ("Springfield,
    // Illinois, United States"), as every city does where people name the state ("Victoria,
    // British Columbia, Canada"); two that still read alike, the smaller says whose time it keeps.
    std::vector<Candidate*> rest;
    std::unordered_map<std::string, int> placesOfText;
    for (const CatalogueEntry& entry : list)
        placesOfText[entry.Text] += 2; // a built-in text is never given to another place
    for (Candidate& candidate : candidates) {
        if (candidate.Merged)
            continue;
        rest.push_back(&candidate);
        ++placesOfText[PlaceText(candidate.Name, {}, candidate.Country, candidate.Code)];
    }
    std::unordered_set<std::string> taken;
    for (const CatalogueEntry& entry : list)
        taken.insert(entry.Text);
    std::vector<CatalogueEntry> placed;
    placed.reserve(rest.size());
    for (Candidate* candidate : rest) { // biggest first among the cities, as the table has them
        std::string text = PlaceText(candidate->Name, {}, candidate->Country, candidate->Code);
        const bool shared = placesOfText[text] > 1;
        const bool usual = NamesItsRegion(candidate->Code) && FoldedKey(candidate->Region) != FoldedKey(candidate->Name);
        if ((shared || usual) && !candidate->Region.empty()) {
            std::string withRegion = PlaceText(candidate->Name, candidate->Region, candidate->Country, candidate->Code);
            // The usual form gives way to a whole name; a shared one is needed to tell apart.
            if (shared || withRegion.find(Ellipsis) == std::string::npos)
                text = std::move(withRegion);
        }
        if (taken.contains(text))
            text = WithZoneCity(text, candidate->Entry.Zone);
        if (!taken.insert(text).second)
            continue; // the same place twice under one text: the bigger one stands for it
        candidate->Entry.Text = std::move(text);
        placed.push_back(std::move(candidate->Entry));
    }
    // Sorted by the folded texts, worked out once each.
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        order.emplace_back(FoldedKey(placed[i].Text), i);
    std::sort(order.begin(), order.end(), [&placed](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const CatalogueEntry& entryA = placed[a.second];
        const CatalogueEntry& entryB = placed[b.second];
        return entryA.Text != entryB.Text ? entryA.Text < entryB.Text : entryA.Population > entryB.Population;
    });
    for (const auto& [key, at] : order) {
        const int index = static_cast<int>(list.size());
        list.push_back(std::move(placed[at]));
        CatalogueAssembly::Index(catalogue).emplace(IndexKey(list.back().Zone, list.back().Text), index);
    }
    CatalogueAssembly::Links(catalogue) = ParseZoneLinks(tzdataZi);
    return catalogue;
}

PlaceCatalogue LoadPlaceCatalogue(const std::string& zoneInfoDirectory)
{
    std::vector<TableFile> notices;
    // A table that is there but cannot be read whole is told; one that is missing is not,
    // unless the list has no zone table at all.
    auto read = [&notices](const std::string& path) {
        TableFile file = ReadTableFile(path);
        if (file.Problem != TableFileProblem::None && file.Problem != TableFileProblem::Missing)
            notices.push_back(file);
        return file;
    };
    TableFile zoneTab = read(zoneInfoDirectory + "/zone1970.tab");
    if (zoneTab.Problem == TableFileProblem::Missing)
        zoneTab = read(zoneInfoDirectory + "/zone.tab");
    if (zoneTab.Problem == TableFileProblem::Missing)
        notices.push_back(zoneTab);
    const TableFile iso3166Tab = read(zoneInfoDirectory + "/iso3166.tab");
    const TableFile tzdataZi = read(zoneInfoDirectory + "/tzdata.zi");
    std::unordered_map<std::string, bool> known;
    auto zoneKnown = [&](std::string_view zone) {
        const auto found = known.find(std::string(zone));
        if (found != known.end())
            return found->second;
        struct stat status {};
        const std::string path = zoneInfoDirectory + "/" + std::string(zone);
        const bool isFile = IsZoneName(zone) && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        known.emplace(std::string(zone), isFile);
        return isFile;
    };
    PlaceCatalogue catalogue = BuildPlaceCatalogue(CityTableLines(), zoneTab.Text, iso3166Tab.Text, zoneKnown, tzdataZi.Text);
    CatalogueAssembly::Notices(catalogue) = std::move(notices);
    return catalogue;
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
