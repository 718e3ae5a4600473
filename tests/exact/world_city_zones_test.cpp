// Every world entry keeps the wall time of the place it lies in: its zone is checked against a
// table kept from independent data (tests/exact/data/boundary_zones.tsv: the zones that
// timezone-boundary-builder's polygons give each city's position, written by
// tools/cities/make_city_table.py beside the city table), over the coming year. And a row on
// each city that the old table showed at a wrong time shows what `TZ=<zone> date` shows.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display_texts.h"
#include "engine/zone_tables.h"
#include "exact/city_table.h"
#include "exact/exact_display_texts.h"
#include "exact/place_catalogue.h"
#include "exact/zone_links.h"
#include "exact/zone_rules.h"
#include "engine/database_place.h"
#include "engine/row_names.h"

namespace {

std::filesystem::path SourceFolder()
{
    const char* tests = std::getenv("MERIDEX_TEST_SOURCE_DIR");
    return tests ? std::filesystem::path(tests) : std::filesystem::path(__FILE__).parent_path().parent_path();
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

struct BoundaryRow {
    std::string Key;                // name, country, region as the city table has them
    std::vector<std::string> Zones; // as the boundaries give them, before any mapping
};

std::vector<BoundaryRow> BoundaryTable()
{
    std::vector<BoundaryRow> rows;
    std::ifstream file(SourceFolder() / "exact/data/boundary_zones.tsv");
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() == 4)
            rows.push_back({fields[0] + '\t' + fields[1] + '\t' + fields[2], Split(fields[3], ',')});
    }
    return rows;
}

// Whether two zones keep the same offset at every moment of the coming year, every six hours.
class SameWallTime {
public:
    bool operator()(const std::string& a, const std::string& b)
    {
        if (a == b)
            return true;
        const auto key = a < b ? std::pair {a, b} : std::pair {b, a};
        if (const auto found = Known.find(key); found != Known.end())
            return found->second;
        const std::optional<ZoneRules> zoneA = ZoneRules::Load(a);
        const std::optional<ZoneRules> zoneB = ZoneRules::Load(b);
        bool same = zoneA && zoneB;
        const auto start = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        for (int step = 0; same && step < 4 * 366; ++step) {
            const ExactMoment moment(start + std::chrono::hours(6 * step));
            same = zoneA->UtcOffset(moment) == zoneB->UtcOffset(moment);
        }
        return Known[key] = same;
    }

private:
    std::map<std::pair<std::string, std::string>, bool> Known;
};

TEST(WorldCityZones, EveryWorldEntryKeepsTheWallTimeOfTheZoneItLiesIn)
{
    const std::vector<BoundaryRow> boundaries = BoundaryTable();
    const std::span<const std::string_view> lines = CityTableLines();
    ASSERT_EQ(boundaries.size(), lines.size()) << "the two tables are written together, line for line";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<City> city = ParseCityLine(lines[i]);
        ASSERT_TRUE(city.has_value()) << lines[i];
        const std::vector<std::string> fields = Split(std::string(lines[i]), '\t');
        ASSERT_EQ(boundaries[i].Key, fields[0] + '\t' + fields[1] + '\t' + fields[2]) << "line " << i + 1;
    }

    SameWallTime sameWallTime;
    int cities = 0;
    for (const CatalogueEntry& entry : SystemPlaceCatalogue().Entries()) {
        if (entry.CityLine < 0)
            continue;
        ++cities;
        ASSERT_LT(static_cast<std::size_t>(entry.CityLine), boundaries.size());
        const BoundaryRow& lies = boundaries[static_cast<std::size_t>(entry.CityLine)];
        bool keeps = false;
        for (const std::string& zone : lies.Zones)
            keeps = keeps || sameWallTime(entry.Zone, zone);
        EXPECT_TRUE(keeps) << entry.Text << " is on " << entry.Zone << " but lies in " << lies.Zones.front();
    }
    EXPECT_GT(cities, 5000);
}

// The time `TZ=<zone> date` shows at the moment, as a 24-hour row shows it ("14:05 hrs").
std::string DateCommandTime(const std::string& zone, std::chrono::sys_seconds moment)
{
    const std::string command = "TZ='" + zone + "' date -d @" + std::to_string(moment.time_since_epoch().count()) + " '+%H:%M hrs'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {};
    char buffer[64] {};
    const std::size_t count = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    ::pclose(pipe);
    std::string text(buffer, count);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

TEST(WorldCityZones, ARowOnEachCityTheOldTableMisplacedShowsTheTimeOfItsZone)
{
    struct Case {
        const char* Text;
        const char* Zone; // where the city lies
    };
    const Case cases[] = {
        {"Ciudad Ju\xE1rez, Mexico", "America/Ciudad_Juarez"},
        {"Saratov, Russia", "Europe/Saratov"},
        {"Astrakhan, Russia", "Europe/Astrakhan"},
        {"Ulyanovsk, Russia", "Europe/Ulyanovsk"},
        {"Barnaul, Russia", "Asia/Barnaul"},
        {"Zhanjiang, China", "Asia/Shanghai"},
        {"Maoming, China", "Asia/Shanghai"},
        {"Gaozhou, China", "Asia/Shanghai"},
        {"Wuchuan, China", "Asia/Shanghai"},
        {"Lianjiang, China", "Asia/Shanghai"},
        {"Lhasa, China", "Asia/Shanghai"},
        {"Golmud, China", "Asia/Shanghai"},
    };
    const PlaceCatalogue& catalogue = SystemPlaceCatalogue();
    const auto moment = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const int entry = catalogue.Find(c.Zone, c.Text);
        ASSERT_GE(entry, LocationCount);
        SettingsRecord settings;
        settings.TimeFormat = 24;
        catalogue.Choose(entry, settings, 1);
        ASSERT_EQ(settings.Place[1].Zone, c.Zone);
        for (int exact : {0, 1}) {
            settings.ExactZones = static_cast<int16_t>(exact);
            DisplayTexts texts;
            ComputeExactDisplayTexts(moment, settings, texts);
            EXPECT_EQ(std::string(texts.RowClock[1].View()), DateCommandTime(c.Zone, moment)) << "exact " << exact;
        }
    }
}

// A settings file saved with an older list keeps working: a row on an entry text the list no
// longer has shows the stored name on the stored zone, and the location dialog selects nothing
// for it, so OK without a choice keeps it. An entry saved under a zone's older name is found
// under today's.
TEST(WorldCityZones, ARowOnAnOlderEntryTextShowsTheStoredNameOnItsZone)
{
    struct Case {
        const char* Zone;
        const char* Name;
    };
    const Case cases[] = {
        {"America/Ojinaga", "Ciudad Ju\xE1rez, Mexico"},     // the old table's zone for it
        {"Europe/Volgograd", "Saratov, Russia (Saratov time)"}, // an old text of two entries
        {"Europe/Kiev", "Kiev, Ukraine (Kyiv time)"},           // and a zone's older name
    };
    const PlaceCatalogue& catalogue = SystemPlaceCatalogue();
    const auto moment = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SettingsRecord settings;
        settings.TimeFormat = 24;
        settings.Zone[1] = 0;
        settings.Place[1] = PlaceOf(c.Zone, c.Name);
        EXPECT_EQ(catalogue.EntryOf(settings, 1), -1);
        DisplayTexts texts;
        ComputeExactDisplayTexts(moment, settings, texts);
        EXPECT_EQ(std::string(RowName(settings, 1).View()), c.Name);
        EXPECT_EQ(std::string(texts.RowClock[1].View()), DateCommandTime(c.Zone, moment));
    }
    // Odesa saved on Europe/Kiev is today's entry on Europe/Kyiv.
    SettingsRecord settings;
    settings.Place[1] = PlaceOf("Europe/Kiev", "Odesa, Ukraine");
    EXPECT_EQ(catalogue.EntryOf(settings, 1), catalogue.Find("Europe/Kyiv", "Odesa, Ukraine"));
    EXPECT_GE(catalogue.EntryOf(settings, 1), LocationCount);
    EXPECT_EQ(TodaysZoneName("Europe/Kiev"), "Europe/Kyiv");
    EXPECT_EQ(TodaysZoneName("Asia/Calcutta"), "Asia/Kolkata");
    EXPECT_EQ(TodaysZoneName("Asia/Kolkata"), "Asia/Kolkata");
}

}
