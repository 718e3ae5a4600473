// The one list of places: built-in places at their indexes, the world's cities and the zones
// of the time-zone database after them, the same city once, and nothing the computer lacks.
// A small fixture shows the rules; the system's own database shows the list a user gets.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/database_place.h"
#include "engine/zone_tables.h"
#include "exact/city_table.h"
#include "exact/place_catalogue.h"

namespace {

constexpr std::array<std::string_view, 16> FixtureCities {
    "Mumbai\tIN\tMaharashtra\t12691836\tAsia/Kolkata\tBombay\t19.08\t72.88",
    "Kolkata\tIN\tWest Bengal\t4631392\tAsia/Kolkata\tCalcutta",
    "Guangzhou\tCN\tGuangdong\t3152825\tAsia/Shanghai\tCanton,Kanton",
    "Kyiv\tUA\tKyiv\t2963199\tEurope/Kyiv\tKiev,Kiew",
    "Seoul\tKR\tSeoul\t23016000\tAsia/Seoul\t",
    "Ho Chi Minh City\tVN\tHo Chi Minh\t15136000\tAsia/Ho_Chi_Minh\tHo Chi Minh,Saigon",
    "Busan\tKR\tBusan\t3400000\tAsia/Seoul\tPusan",
    "Saratov\tRU\tSaratovskaya Oblast'\t845300\tEurope/Saratov\t",
    "Yangon\tMM\tYangon\t5160512\tAsia/Yangon\tRangoon",
    "Lubumbashi\tCD\tHaut-Katanga\t2584000\tAfrica/Lubumbashi\t",
    "Leeds\tGB\tLeeds\t1901934\tEurope/London\t",
    "Springfield\tUS\tMassachusetts\t620494\tAmerica/New_York\t",
    "Springfield\tUS\tMissouri\t298722\tAmerica/Chicago\t",
    "Springfield\tUS\tIllinois\t162588\tAmerica/Chicago\t",
    "San Martin Texmelucan de Labastida\tMX\tPuebla\t152051\tAmerica/Mexico_City\t",
    "Atlantis\tXX\t\t100000\tAtlantic/Atlantis\t", // a zone this computer lacks
};

constexpr std::string_view FixtureZoneTab =
    "# comment\n"
    "CN\t+3114+12128\tAsia/Shanghai\tBeijing Time\n"
    "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n"
    "IN\t+2232+08822\tAsia/Kolkata\n"
    "VN\t+1045+10640\tAsia/Ho_Chi_Minh\n"
    "AE,OM,RE\t+2518+05518\tAsia/Dubai\n"
    "RU\t+5134+04602\tEurope/Saratov\tMSK+01 - Saratov\n"
    "XX\t+0000+00000\tAtlantic/Atlantis\n";

// The database's own short forms, which the list does not show.
constexpr std::string_view FixtureIso3166 =
    "CN\tChina\nUA\tUkraine\nIN\tIndia\nVN\tVietnam\nAE\tUnited Arab Emirates\nUS\tUnited States\n"
    "RE\tR\xC3\xA9union\nKR\tKorea (South)\nGB\tBritain (UK)\nCD\tCongo (Dem. Rep.)\nMM\tMyanmar (Burma)\n"
    "RU\tRussia\nMX\tMexico\n";

constexpr std::string_view FixtureTzdataZi = "# version 2025b\nL Europe/Kyiv Europe/Kiev\nL Asia/Yangon Asia/Rangoon\n";

PlaceCatalogue Fixture()
{
    return BuildPlaceCatalogue(FixtureCities, FixtureZoneTab, FixtureIso3166,
        [](std::string_view zone) { return zone != "Atlantic/Atlantis"; }, FixtureTzdataZi);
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
    // Guangzhou is "Canton, China"; Kyiv, found by its older name, and the zone Europe/Kyiv
    // are "Kiev, Ukraine", which keeps its own text; Busan is "Pusan, South Korea".
    EXPECT_EQ(entries[30].Population, 3152825);
    EXPECT_NE(entries[30].OtherNames.find("Guangzhou"), std::string::npos);
    EXPECT_EQ(entries[66].Text, "Kiev, Ukraine");
    EXPECT_EQ(entries[66].Population, 2963199);
    EXPECT_NE(entries[66].OtherNames.find("Kyiv"), std::string::npos);
    EXPECT_EQ(entries[112].Text, "Pusan, South Korea");
    EXPECT_EQ(entries[112].Population, 3400000);

    // After them, alphabetically: cities, and zones without a city of their name. The zone
    // Asia/Kolkata is the city Kolkata, Asia/Ho_Chi_Minh the city that has it as an older name,
    // Europe/Saratov the city Saratov; countries read as people write them; the three
    // Springfields say their states; a name too long is cut at a word's end; a long country
    // takes its short form where the whole would not fit.
    EXPECT_EQ(TextsAfterBuiltIns(catalogue), (std::set<std::string> {
        "Dubai, United Arab Emirates", "Ho Chi Minh City, Vietnam", "Kolkata, India",
        "Leeds, United Kingdom", "Lubumbashi, DR Congo", "Mumbai, India",
        "San Martin Texmelucan de..., Mexico", "Saratov, Russia", "Springfield, Illinois, United States",
        "Springfield, Massachusetts, USA", "Springfield, Missouri, United States", "Yangon, Myanmar"}));
    for (std::size_t i = LocationCount + 1; i < entries.size(); ++i)
        EXPECT_LE(FoldedKey(entries[i - 1].Text), FoldedKey(entries[i].Text)) << entries[i].Text;
    const int saratov = catalogue.Find("Europe/Saratov", "Saratov, Russia");
    ASSERT_GE(saratov, LocationCount);
    EXPECT_EQ(entries[saratov].Population, 845300);
}

TEST(PlaceCatalogue, EachPlaceKnowsWhereItLiesWhereThatIsKnown)
{
    const PlaceCatalogue catalogue = Fixture();
    const auto& entries = catalogue.Entries();
    const auto position = [&](std::string_view zone, std::string_view text) {
        const int entry = catalogue.Find(zone, text);
        EXPECT_GE(entry, LocationCount) << text;
        return entry < 0 ? std::nullopt : entries[static_cast<std::size_t>(entry)].Position;
    };
    // A city by its table's position; a zone of its own by zone1970.tab's coordinates (+2518+05518);
    // a city without one in the table by those of the zone that merged into it (+2232+08822).
    EXPECT_EQ(position("Asia/Kolkata", "Mumbai, India"), (GeoPosition {19.08, 72.88}));
    const std::optional<GeoPosition> dubai = position("Asia/Dubai", "Dubai, United Arab Emirates");
    ASSERT_TRUE(dubai.has_value());
    EXPECT_NEAR(dubai->Latitude, 25 + 18 / 60.0, 1e-9);
    EXPECT_NEAR(dubai->Longitude, 55 + 18 / 60.0, 1e-9);
    const std::optional<GeoPosition> kolkata = position("Asia/Kolkata", "Kolkata, India");
    ASSERT_TRUE(kolkata.has_value());
    EXPECT_NEAR(kolkata->Latitude, 22 + 32 / 60.0, 1e-9);
    EXPECT_FALSE(position("Europe/London", "Leeds, United Kingdom").has_value());
    // The built-in places that are cities, from their own table; regions and plain zones have none.
    EXPECT_EQ(entries[69].Position, (GeoPosition {35.01, 135.77})); // Kyoto, Japan
    EXPECT_EQ(entries[9].Position, std::nullopt);                    // Azores (Portugal)
    EXPECT_EQ(entries[161].Position, std::nullopt);                  // STD Time Zone - GMT+5
    EXPECT_EQ(entries[0].Position, std::nullopt);
    int cities = 0;
    for (int location = 1; location < LocationCount; ++location)
        cities += entries[static_cast<std::size_t>(location)].Position.has_value() ? 1 : 0;
    EXPECT_GT(cities, 130);
}

TEST(PlaceCatalogue, EachPlaceKnowsItsCountryWhereThatIsKnown)
{
    const PlaceCatalogue catalogue = Fixture();
    const auto& entries = catalogue.Entries();
    // A city its table's country, a zone of its own its first country in zone1970.tab, a
    // built-in city its city's; a region, a plain zone and the empty entry none.
    const struct {
        std::string_view Zone;
        std::string_view Text; // empty: the built-in place at Location
        int Location;
        std::string_view Country;
    } cases[] = {
        {"Asia/Kolkata", "Mumbai, India", -1, "IN"},
        {"Asia/Dubai", "Dubai, United Arab Emirates", -1, "AE"},
        {"Europe/London", "Leeds, United Kingdom", -1, "GB"},
        {"", "", 69, "JP"},  // Kyoto, Japan
        {"", "", 28, "EG"},  // Cairo, Egypt
        {"", "", 9, ""},     // Azores (Portugal)
        {"", "", 161, ""},   // STD Time Zone - GMT+5
        {"", "", 0, ""},
    };
    for (const auto& test : cases) {
        const int entry = test.Text.empty() ? test.Location : catalogue.Find(test.Zone, test.Text);
        ASSERT_GE(entry, 0) << test.Text;
        EXPECT_EQ(entries[static_cast<std::size_t>(entry)].Country, test.Country) << test.Text << " " << test.Location;
    }
}

TEST(PlaceCatalogue, ATextTooLongIsShortenedAtAWordsEndWhereAReaderCanTell)
{
    std::vector<std::string> lines;
    for (std::string_view name : {"Santo Domingo de los Colorados", "Tsukuba-kenkyugakuen-toshi",
             "Petite Rivi\xC3\xA8re de l'Artibonite", "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
        lines.push_back(std::string(name) + "\tPH\tCebu\t100000\tAsia/Manila\t");
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const PlaceCatalogue catalogue = BuildPlaceCatalogue(views, {}, {}, [](std::string_view) { return true; });
    const std::set<std::string> texts = TextsAfterBuiltIns(catalogue);
    EXPECT_EQ(texts, (std::set<std::string> {"Aaaaaaaaaaaaaaaaaaaaaaaa..., Philippines",
        "Petite Rivi\xE8re de..., Philippines", "Santo Domingo de los..., Philippines",
        "Tsukuba-kenkyugakuen-toshi, Philippines"}));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_LE(text.size(), PlaceNameCapacity - 1);
        const std::size_t cut = text.find("...");
        if (cut == std::string::npos || text.starts_with("Aaaa"))
            continue; // whole, or one word that is itself too long
        // What stands before the ellipsis is a whole number of the name's words.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return Latin1FromUtf8(l.substr(0, l.find('\t'))).value_or("").starts_with(text.substr(0, cut));
        });
        ASSERT_NE(line, lines.end());
        const std::string name = *Latin1FromUtf8(line->substr(0, line->find('\t')));
        EXPECT_EQ(name[cut], ' ') << "cut inside a word of " << name;
    }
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
    // An entry saved under a zone's older name is found under today's.
    settings.Place[2] = PlaceOf("Asia/Rangoon", "Yangon, Myanmar");
    EXPECT_EQ(catalogue.EntryOf(settings, 2), catalogue.Find("Asia/Yangon", "Yangon, Myanmar"));
    EXPECT_GE(catalogue.EntryOf(settings, 2), LocationCount);
    EXPECT_EQ(catalogue.Find("Europe/Kiev", "Kolkata, India"), -1); // a link finds only its own zone's places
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
             "Luanda, Angola", "Chongqing, China", "Xi'an, China", "Ho Chi Minh City, Vietnam",
             "Chattogram, Bangladesh", "Prayagraj, India", "Dnipro, Ukraine", "Odesa, Ukraine", "Kobe, Japan",
             "Suwon, South Korea", "Incheon, South Korea", "Mandalay, Myanmar", "Lubumbashi, DR Congo",
             "Goma, Democratic Republic of the Congo",
             "Leeds, United Kingdom", "Saratov, Russia", "Ciudad Ju\xE1rez, Mexico",
             "Springfield, Illinois, United States", "Victoria, British Columbia, Canada", "Kanpur, India",
             "Yangon, Myanmar", "Astana, Kazakhstan", "Cardiff, United Kingdom", "Xinxiang, China"})
        EXPECT_TRUE(texts.contains(std::string(city))) << city;
    // One entry per place: a city and its zone, a city and its built-in place, are one.
    for (std::string_view twice : {"Ho Chi Minh, Vietnam", "Kyiv, Ukraine", "Guangzhou, China",
             "Saratov, Russia (Saratov time)", "Ciudad Juarez, Mexico", "Juarez, Mexico", "Kobe-shi, Japan",
             // nor are a city's wards, boroughs and districts, nor its older or local names
             "Setagaya, Japan", "Shinjuku, Japan", "Brooklyn, New York, United States", "Westminster, United Kingdom",
             "Pudong, China", "Cawnpore, India", "Rangoon, Myanmar", "Caerdydd, United Kingdom", "Nangandao, China"})
        EXPECT_FALSE(texts.contains(std::string(twice))) << twice;
    // Today's names first, the older ones still finding them.
    for (auto [text, older] : {std::pair {"Chattogram, Bangladesh", "Chittagong"}, {"Prayagraj, India", "Allahabad"},
             {"Dnipro, Ukraine", "Dnipropetrovsk"}, {"Odesa, Ukraine", "Odessa"}, {"Kiev, Ukraine", "Kyiv"}}) {
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry& e) { return e.Text == text; });
        ASSERT_NE(entry, entries.end()) << text;
        EXPECT_NE(("\n" + entry->OtherNames + "\n").find("\n" + std::string(older) + "\n"), std::string::npos) << text;
    }
    // No text names a country by the database's short forms.
    for (const std::string& text : texts)
        for (std::string_view shortForm : {"Britain (UK)", "Korea (South)", "Congo (Dem. Rep.)", "(Burma)", "& "})
            EXPECT_EQ(text.find(shortForm), std::string::npos) << text;
}

TEST(CityTable, EveryLineOfTheCompiledInTableReads)
{
    int lines = 0;
    for (std::string_view line : CityTableLines()) {
        ++lines;
        const std::optional<City> city = ParseCityLine(line);
        ASSERT_TRUE(city.has_value()) << line;
        EXPECT_GE(city->Population, 100000) << line;
        EXPECT_TRUE(city->Position.has_value()) << line;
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

    const std::optional<City> mumbai = ParseCityLine("Mumbai\tIN\tMaharashtra\t12691836\tAsia/Kolkata\tBombay,Bombai");
    ASSERT_TRUE(mumbai.has_value());
    EXPECT_EQ(*mumbai, (City {"Mumbai", "IN", "Maharashtra", 12691836, "Asia/Kolkata", {"Bombay", "Bombai"}, std::nullopt}));
    const std::optional<City> placed = ParseCityLine("Mumbai\tIN\tMaharashtra\t12691836\tAsia/Kolkata\tBombay\t19.08\t72.88");
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->Position, (GeoPosition {19.08, 72.88}));
    EXPECT_EQ(ParseCityLine("Santiago\tCL\t\t1\tAmerica/Santiago\t\t-33.45\t-70.67")->Position, (GeoPosition {-33.45, -70.67}));
    const std::optional<City> saoPaulo = ParseCityLine("S\xC3\xA3o Paulo\tBR\tS\xC3\xA3o Paulo\t10021295\tAmerica/Sao_Paulo\t");
    ASSERT_TRUE(saoPaulo.has_value());
    EXPECT_EQ(saoPaulo->Name, "S\xE3o Paulo");
    EXPECT_EQ(saoPaulo->Region, "S\xE3o Paulo");
    for (std::string_view bad : {"Mumbai\tIN\tMaharashtra\t12691836\tAsia/Kolkata", "Mumbai\tIND\t\t1\tAsia/Kolkata\t",
             "Mumbai\tIN\t\tmany\tAsia/Kolkata\t", "Mumbai\tIN\t\t1\t../../etc/passwd\t",
             "\xD0\x9C\xD0\xBE\tRU\t\t1\tEurope/Moscow\t", "Mumbai\tIN\t\xD0\x9C\t1\tAsia/Kolkata\t",
             "Mumbai\tIN\t\t1\tAsia/Kolkata\t\t19.08", "Mumbai\tIN\t\t1\tAsia/Kolkata\t\t91.00\t72.88",
             "Mumbai\tIN\t\t1\tAsia/Kolkata\t\t19.08\t180.5", "Mumbai\tIN\t\t1\tAsia/Kolkata\t\tnorth\t72.88",
             "Mumbai\tIN\t\t1\tAsia/Kolkata\t\t19.08\t72.88x", "Mumbai\tIN\t\t1\tAsia/Kolkata\t\t\t72.88"})
        EXPECT_FALSE(ParseCityLine(bad).has_value()) << bad;
}

}
