// The one list of places: built-in places at their indexes, the world's cities and the zones
// of the time-zone database after them, the same city once, and nothing the computer lacks.
// A small fixture shows the rules; the system's own database shows the list a user gets.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "engine/database_place.h"
#include "engine/zone_tables.h"
#include "exact/city_table.h"
#include "exact/place_catalogue.h"

namespace {

constexpr std::array<std::string_view, 7> FixtureCities {
    "Guangzhou\tCN\t3152825\tAsia/Shanghai\tCanton,Kanton",
    "Kiev\tUA\t2797553\tEurope/Kyiv\tKyiv,Kiew",
    "Mumbai\tIN\t12691836\tAsia/Kolkata\tBombay",
    "Kolkata\tIN\t4631392\tAsia/Kolkata\tCalcutta",
    "Hollywood\tUS\t140768\tAmerica/New_York\t",
    "Hollywood\tUS\t167664\tAmerica/Los_Angeles\t",
    "Atlantis\tXX\t100000\tAtlantic/Atlantis\t", // a zone this computer lacks
};

constexpr std::string_view FixtureZoneTab =
    "# comment\n"
    "CN\t+3114+12128\tAsia/Shanghai\tBeijing Time\n"
    "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
    "IN\t+2232+08822\tAsia/Kolkata\n"
    "VN\t+1045+10640\tAsia/Ho_Chi_Minh\n"
    "AE,OM,RE\t+2518+05518\tAsia/Dubai\n"
    "XX\t+0000+00000\tAtlantic/Atlantis\n";

constexpr std::string_view FixtureIso3166 =
    "CN\tChina\nUA\tUkraine\nIN\tIndia\nVN\tVietnam\nAE\tUnited Arab Emirates\nUS\tUnited States\n"
    "RE\tR\xC3\xA9union\n";

PlaceCatalogue Fixture()
{
    return BuildPlaceCatalogue(FixtureCities, FixtureZoneTab, FixtureIso3166,
        [](std::string_view zone) { return zone != "Atlantic/Atlantis"; });
}

std::set<std::string> TextsAfterBuiltIns(const PlaceCatalogue& catalogue)
{
    std::set<std::string> texts;
    for (std::size_t i = LocationCount; i < catalogue.Entries().size(); ++i)
        texts.insert(catalogue.Entries()[i].Text);
    return texts;
}

TEST(PlaceCatalogue, BuiltInPlacesKeepTheirIndexesAndTheSameCityIsOneEntry)
{
    const PlaceCatalogue catalogue = Fixture();
    const auto& entries = catalogue.Entries();
    ASSERT_GE(entries.size(), std::size_t {LocationCount});
    for (int location = 0; location < LocationCount; ++location) {
        EXPECT_EQ(entries[location].Text, LocationName(location));
        EXPECT_EQ(entries[location].Location, location);
    }
    // Guangzhou is "Canton, China"; Kiev and the zone Europe/Kyiv are "Kiev, Ukraine".
    EXPECT_EQ(entries[30].Population, 3152825);
    EXPECT_NE(entries[30].OtherNames.find("Guangzhou"), std::string::npos);
    EXPECT_EQ(entries[66].Population, 2797553);
    EXPECT_NE(entries[66].OtherNames.find("Kyiv"), std::string::npos);

    // After them, alphabetically: cities, and zones without a city of their name. The zone
    // Asia/Kolkata is the city Kolkata, Asia/Shanghai the built-in "Shanghai, China"; the
    // smaller of two places of one text says whose time it keeps.
    EXPECT_EQ(TextsAfterBuiltIns(catalogue), (std::set<std::string> {"Dubai, United Arab Emirates",
        "Ho Chi Minh, Vietnam", "Hollywood, United States", "Hollywood, United States (New York time)",
        "Kolkata, India", "Mumbai, India"}));
    for (std::size_t i = LocationCount + 1; i < entries.size(); ++i)
        EXPECT_LE(FoldedKey(entries[i - 1].Text), FoldedKey(entries[i].Text)) << entries[i].Text;
}

TEST(PlaceCatalogue, APlaceIsFoundAgainByItsZoneAndTextAndChoosingItSetsTheRow)
{
    const PlaceCatalogue catalogue = Fixture();
    const int mumbai = catalogue.Find("Asia/Kolkata", "Mumbai, India");
    ASSERT_GE(mumbai, LocationCount);
    EXPECT_NE(catalogue.Entries()[mumbai].OtherNames.find("Bombay"), std::string::npos);
    EXPECT_NE(catalogue.Entries()[mumbai].OtherNames.find("India"), std::string::npos);
    EXPECT_EQ(catalogue.Find("Asia/Kolkata", "Bombay, India"), -1);

    SettingsRecord settings;
    settings.Zone[2] = 100;
    catalogue.Choose(mumbai, settings, 2);
    EXPECT_EQ(settings.Zone[2], 0);
    EXPECT_EQ(settings.Place[2].Zone, "Asia/Kolkata");
    EXPECT_EQ(settings.Place[2].Name, "Mumbai, India");
    EXPECT_EQ(catalogue.EntryOf(settings, 2), mumbai);

    catalogue.Choose(30, settings, 2); // "Canton, China": the built-in index, no database place
    EXPECT_EQ(settings.Zone[2], 30);
    EXPECT_TRUE(settings.Place[2].Empty());
    EXPECT_EQ(catalogue.EntryOf(settings, 2), 30);

    settings.Zone[2] = 0;
    settings.Place[2] = PlaceOf("Asia/Kolkata", "Bombay, India"); // a place the list no longer has
    EXPECT_EQ(catalogue.EntryOf(settings, 2), -1);
    settings.Place[2] = {};
    EXPECT_EQ(catalogue.EntryOf(settings, 2), 0); // the empty row
}

TEST(PlaceCatalogue, TheSystemsListHoldsEveryZoneAndTheBigCitiesOnce)
{
    const PlaceCatalogue& catalogue = SystemPlaceCatalogue();
    const auto& entries = catalogue.Entries();
    EXPECT_GT(entries.size(), std::size_t {4000});
    std::set<std::string> texts;
    for (const CatalogueEntry& entry : entries) {
        EXPECT_TRUE(texts.insert(entry.Text).second) << "twice: " << entry.Text;
        EXPECT_LE(entry.Text.size(), PlaceNameCapacity - 1) << entry.Text;
        if (entry.Location != 0) {
            EXPECT_TRUE(IsZoneName(entry.Zone)) << entry.Text << ": " << entry.Zone;
        }
    }
    for (std::string_view city : {"Delhi, India", "Mumbai, India", "Kolkata, India", "Dhaka, Bangladesh",
             "Tehran, Iran", "Riyadh, Saudi Arabia", "Dubai, United Arab Emirates", "Kuala Lumpur, Malaysia",
             "Luanda, Angola", "Chongqing, China", "Xi'an, China", "Ho Chi Minh City, Vietnam"})
        EXPECT_TRUE(texts.contains(std::string(city))) << city;
    // Bangalore and Ho Chi Minh City are one entry each, not a second one for their zone.
    EXPECT_FALSE(texts.contains("Ho Chi Minh, Vietnam"));
    EXPECT_FALSE(texts.contains("Kyiv, Ukraine"));
    EXPECT_FALSE(texts.contains("Guangzhou, China"));
}

TEST(CityTable, EveryLineOfTheCompiledInTableReads)
{
    int lines = 0;
    for (std::string_view line : CityTableLines()) {
        ++lines;
        const std::optional<City> city = ParseCityLine(line);
        ASSERT_TRUE(city.has_value()) << line;
        EXPECT_GE(city->Population, 100000) << line;
    }
    EXPECT_GT(lines, 4000);
    // Every line of the committed table, in its order, and nothing else.
    const char* testsDirectory = std::getenv("MERIDEX_TEST_SOURCE_DIR");
    const std::string tablePath = (testsDirectory ? std::filesystem::path(testsDirectory).parent_path()
                                                  : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path())
        / "exact/data/world_cities.tsv";
    std::ifstream table(tablePath);
    ASSERT_TRUE(table.good()) << tablePath;
    std::size_t index = 0;
    for (std::string line; std::getline(table, line); ++index) {
        ASSERT_LT(index, CityTableLines().size());
        EXPECT_EQ(CityTableLines()[index], line);
    }
    EXPECT_EQ(index, CityTableLines().size());

    const std::optional<City> mumbai = ParseCityLine("Mumbai\tIN\t12691836\tAsia/Kolkata\tBombay,Bombai");
    ASSERT_TRUE(mumbai.has_value());
    EXPECT_EQ(*mumbai, (City {"Mumbai", "IN", 12691836, "Asia/Kolkata", {"Bombay", "Bombai"}}));
    EXPECT_EQ(ParseCityLine("S\xC3\xA3o Paulo\tBR\t10021295\tAmerica/Sao_Paulo\t")->Name, "S\xE3o Paulo");
    for (std::string_view bad : {"Mumbai\tIN\t12691836\tAsia/Kolkata", "Mumbai\tIND\t1\tAsia/Kolkata\t",
             "Mumbai\tIN\tmany\tAsia/Kolkata\t", "Mumbai\tIN\t1\t../../etc/passwd\t",
             "\xD0\x9C\xD0\xBE\tRU\t1\tEurope/Moscow\t"})
        EXPECT_FALSE(ParseCityLine(bad).has_value()) << bad;
}

}
