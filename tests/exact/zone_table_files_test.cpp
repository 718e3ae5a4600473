// The zoneinfo folder's tables are read as the settings file is: a pipe, a device, a huge or
// sparse file in a table's place is refused at once, said once, and the list goes on without
// it; a table of many repeated lines is read in time linear in its size.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>

#include "engine/zone_tables.h"
#include "exact/place_catalogue.h"
#include "exact/table_file.h"

namespace {

using namespace std::chrono_literals;

class ZoneInfoFolder {
public:
    ZoneInfoFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "meridex-zonetab-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        Path = pattern;
        // Zones the list can hold, so that a refused table shows what is lost: two of cities,
        // two of no city (zones that are places of their own).
        for (const char* zone : {"Europe/Paris", "Asia/Tokyo", "Pacific/Chatham", "Indian/Chagos"}) {
            std::filesystem::create_directories((Path / zone).parent_path());
            std::filesystem::copy_file(std::filesystem::path("/usr/share/zoneinfo") / zone, Path / zone);
        }
        Write("iso3166.tab", "FR\tFrance\nJP\tJapan\nNZ\tNew Zealand\nIO\tBritish Indian Ocean Territory\n");
    }
    ~ZoneInfoFolder() { std::filesystem::remove_all(Path); }

    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(Path / name, std::ios::binary) << text;
    }
    std::string Table(const std::string& name) const { return (Path / name).string(); }
    std::string Folder() const { return Path.string(); }

private:
    std::filesystem::path Path;
};

constexpr std::string_view RealLines = "FR\t+4852+00220\tEurope/Paris\nJP\t+353916+1394441\tAsia/Tokyo\tJapan\n"
                                       "NZ\t-4357-17633\tPacific/Chatham\tChatham Islands\nIO\t-0720+07225\tIndian/Chagos\n";

// The catalogue of the folder, built within the time bound or a failure; a reader left blocked
// on a pipe is let go by opening the pipe's other end.
std::optional<PlaceCatalogue> LoadWithin(const ZoneInfoFolder& folder, std::chrono::milliseconds bound,
    const std::string& table = "zone1970.tab")
{
    auto loading = std::async(std::launch::async, [&] { return LoadPlaceCatalogue(folder.Folder()); });
    if (loading.wait_for(bound) == std::future_status::timeout) {
        ADD_FAILURE() << "the list took longer than " << bound.count() << " ms";
        const int writer = ::open(folder.Table(table).c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        loading.wait();
        return std::nullopt;
    }
    return loading.get();
}

// The process's peak memory so far, in KiB.
long PeakMemoryKib()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The texts of the entries that are a zone alone, no city's.
std::multiset<std::string> ZoneEntries(const PlaceCatalogue& catalogue)
{
    std::multiset<std::string> texts;
    for (std::size_t i = LocationCount; i < catalogue.Entries().size(); ++i)
        if (catalogue.Entries()[i].CityLine < 0)
            texts.insert(catalogue.Entries()[i].Text);
    return texts;
}

TEST(ZoneTableFiles, AHostileTableIsRefusedAtOnceAndSaidOnce)
{
    struct Case {
        const char* What;
        void (*Make)(const ZoneInfoFolder&);
        const char* Said;
    };
    const Case cases[] = {
        {"a pipe", [](const ZoneInfoFolder& f) { ASSERT_EQ(::mkfifo(f.Table("zone1970.tab").c_str(), 0600), 0); },
            "is a device or a pipe, not a file"},
        {"a link to /dev/zero", [](const ZoneInfoFolder& f) { std::filesystem::create_symlink("/dev/zero", f.Table("zone1970.tab")); },
            "is a device or a pipe, not a file"},
        {"a sparse file of 1 GB", [](const ZoneInfoFolder& f) {
             f.Write("zone1970.tab", std::string(RealLines));
             std::filesystem::resize_file(f.Table("zone1970.tab"), 1u << 30);
         }, "is larger than 1 MiB"},
        {"25 MB of repeated real lines", [](const ZoneInfoFolder& f) {
             std::string text;
             text.reserve(25u << 20);
             while (text.size() < (25u << 20))
                 text += RealLines;
             f.Write("zone1970.tab", text);
         }, "is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const ZoneInfoFolder folder;
        c.Make(folder);
        const long peakBefore = PeakMemoryKib();
        const auto started = std::chrono::steady_clock::now();
        const std::optional<PlaceCatalogue> catalogue = LoadWithin(folder, 5s);
        ASSERT_TRUE(catalogue.has_value());
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
        // The list itself takes a few MB; a table read past its limit would take hundreds.
        EXPECT_LT(PeakMemoryKib() - peakBefore, 64 * 1024);
        ASSERT_EQ(catalogue->Notices().size(), 1u);
        EXPECT_EQ(catalogue->Notices()[0].Explanation(), folder.Table("zone1970.tab") + " " + c.Said);
        EXPECT_EQ(catalogue->Notices()[0].Problem, std::string_view(c.Said).starts_with("is larger")
                ? TableFileProblem::TooLarge : TableFileProblem::Unreadable);
        EXPECT_TRUE(ZoneEntries(*catalogue).empty()); // the refused table's zones are not listed
        EXPECT_EQ(catalogue->Entries()[100].Text, "New York, United States"); // the rest goes on
    }
}

TEST(ZoneTableFiles, ACountryTableThatIsAPipeIsRefusedAndTheZonesStayListed)
{
    const ZoneInfoFolder folder;
    std::filesystem::remove(folder.Table("iso3166.tab"));
    ASSERT_EQ(::mkfifo(folder.Table("iso3166.tab").c_str(), 0600), 0);
    folder.Write("zone1970.tab", std::string(RealLines));
    const std::optional<PlaceCatalogue> catalogue = LoadWithin(folder, 5s, "iso3166.tab");
    ASSERT_TRUE(catalogue.has_value());
    ASSERT_EQ(catalogue->Notices().size(), 1u);
    EXPECT_EQ(catalogue->Notices()[0].Explanation(), folder.Table("iso3166.tab") + " is a device or a pipe, not a file");
    // The countries are named by the program's own table all the same.
    EXPECT_EQ(ZoneEntries(*catalogue), (std::multiset<std::string> {"Chagos, British Indian Ocean Territory",
        "Chatham, New Zealand"}));
}

TEST(ZoneTableFiles, ATableOfRepeatedLinesUpToTheLimitIsOneEntryAZoneInLinearTime)
{
    const ZoneInfoFolder folder;
    std::string text;
    while (text.size() + RealLines.size() <= MaxTableFileBytes)
        text += RealLines;
    folder.Write("zone1970.tab", text);
    const auto started = std::chrono::steady_clock::now();
    const std::optional<PlaceCatalogue> catalogue = LoadWithin(folder, 10s);
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_TRUE(catalogue->Notices().empty());
    // Paris and Tokyo are the cities of their zones; the two zones of no city are one entry each.
    EXPECT_EQ(ZoneEntries(*catalogue), (std::multiset<std::string> {"Chagos, British Indian Ocean Territory",
        "Chatham, New Zealand"}));
}

TEST(ZoneTableFiles, TheReaderRefusesWhatIsNoFileAndReadsARealTableWhole)
{
    const TableFile real = ReadTableFile("/usr/share/zoneinfo/iso3166.tab");
    EXPECT_EQ(real.Problem, TableFileProblem::None) << real.Explanation();
    EXPECT_NE(real.Text.find("FR\tFrance"), std::string::npos);
    EXPECT_EQ(ReadTableFile("/nonexistent/zone1970.tab").Problem, TableFileProblem::Missing);
    EXPECT_EQ(ReadTableFile("/usr/share/zoneinfo").Problem, TableFileProblem::Unreadable);
    EXPECT_EQ(ReadTableFile("/dev/null").Problem, TableFileProblem::Unreadable);
}

}
