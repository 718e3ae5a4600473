// Reading a file of the zoneinfo folder: a regular file only, never blocking, never past its
// size limit, and the reason told when a file is refused; and the stamp that tells a
// replaced or rewritten file from the one read before.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "exact/zone_file_reading.h"
#include "tests/doubles/zone_folder.h"

namespace {

namespace fs = std::filesystem;

// A file of that size with nothing written in it: it takes no room on the disk.
void MakeSparseFile(const std::string& path, off_t size)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A failed ASSERT returns from the function it stands in, which is why this helper returns
    // void and hands its results back only through the file.
    ASSERT_GE(file, 0);
    // Growing an empty file this way sets its size without writing data; the added bytes read as
    // zeros.
    ASSERT_EQ(::ftruncate(file, size), 0);
    ::close(file);
}

TEST(ZoneFileReading, ReadsRegularFilesUpToTheLimitAndRefusesEverythingElseAtOnce)
{
    ZoneFolder folder;
    // A small limit passed in by the test lets the rows stand right at the edge: 1000 bytes are
    // read, 1001 are refused.
    constexpr std::size_t limit = 1000;
    struct Case {
        const char* Shape;
        std::function<void(const std::string& path)> Make;
        ZoneFileProblem Expected;
        // Rows that expect a refusal leave this out, so they also require that no bytes come back.
        std::size_t BytesRead = 0;
    };
    // Links are judged by what they lead to: one to /dev/zero is refused as no regular file, one
    // to a regular file gives the target's five bytes, and one to nothing counts as missing.
    const Case cases[] = {
        {"a small regular file", [](const std::string& path) { std::ofstream(path, std::ios::binary) << "TZif"; }, ZoneFileProblem::None, 4},
        {"a file of exactly the limit", [&](const std::string& path) { MakeSparseFile(path, limit); }, ZoneFileProblem::None, limit},
        {"an empty file", [&](const std::string& path) { MakeSparseFile(path, 0); }, ZoneFileProblem::None, 0},
        {"one byte past the limit", [&](const std::string& path) { MakeSparseFile(path, limit + 1); }, ZoneFileProblem::TooLarge},
        {"a sparse gigabyte", [&](const std::string& path) { MakeSparseFile(path, off_t {1} << 30); }, ZoneFileProblem::TooLarge},
        {"a pipe without a writer", [&](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
            ZoneFileProblem::NotRegularFile},
        {"a folder", [&](const std::string& path) { fs::create_directory(path); }, ZoneFileProblem::NotRegularFile},
        {"a link to /dev/zero", [&](const std::string& path) { fs::create_symlink("/dev/zero", path); }, ZoneFileProblem::NotRegularFile},
        {"a link to a regular file", [&](const std::string& path) {
             // The temporary stream closes at the end of this statement, so the bytes are on file
             // before the link is read.
             std::ofstream(path + ".target", std::ios::binary) << "TZif2";
             fs::create_symlink(path + ".target", path);
         }, ZoneFileProblem::None, 5},
        {"a link to nothing", [&](const std::string& path) { fs::create_symlink(folder.Path("nothing"), path); }, ZoneFileProblem::Missing},
        {"nothing at all", [](const std::string&) {}, ZoneFileProblem::Missing},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shape);
        // Each case gets a name of its own, because mkfifo and create_symlink fail on a path that
        // already exists.
        const std::string path = folder.Path("file" + std::to_string(++number));
        c.Make(path);
        // The clock starts after Make, so only the reading is timed. A plain open of a pipe for
        // reading waits for a writer, and /dev/zero never comes to an end.
        const auto started = std::chrono::steady_clock::now();
        const ZoneFileReading reading = ReadZoneInfoFile(path, limit);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(reading.Problem, c.Expected);
        EXPECT_EQ(reading.Bytes.size(), c.BytesRead);
        // A refused file still has a stamp if something is there: the folder, the pipe and the
        // file past the limit each give one, and only the missing cases give none.
        EXPECT_EQ(reading.Stamp.has_value(), c.Expected != ZoneFileProblem::Missing);
    }
}

TEST(ZoneFileReading, AFileItsUserMayNotReadIsUnreadable)
{
    // Permission bits do not hold root back, so the refusal below could not be brought about.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    ZoneFolder folder;
    folder.Write("closed", "TZif");
    fs::permissions(folder.Path("closed"), fs::perms::none);
    const ZoneFileReading reading = ReadZoneInfoFile(folder.Path("closed"), MaxZoneFileBytes);
    EXPECT_EQ(reading.Problem, ZoneFileProblem::Unreadable);
    EXPECT_TRUE(reading.Bytes.empty());
}

TEST(ZoneFileReading, TheStampTellsAReplacedOrRewrittenFileFromTheSameOne)
{
    ZoneFolder folder;
    folder.Copy("Europe/Paris");
    const std::string path = folder.Path("Europe/Paris");
    const std::optional<ZoneFileStamp> first = ReadZoneInfoFile(path, MaxZoneFileBytes).Stamp;
    ASSERT_TRUE(first.has_value());
    // The stamp taken along with the bytes and the one taken from the path alone must agree, or an
    // untouched file would look changed.
    EXPECT_EQ(ZoneFileStampOf(path), first) << "nothing changed";

    folder.Replace("Europe/Paris", "Europe/Paris");
    const std::optional<ZoneFileStamp> replaced = ZoneFileStampOf(path);
    // Size and content are the same here, so a stamp made from those two alone would not pass.
    EXPECT_NE(replaced, first) << "the same bytes in a new file, renamed into place";

    folder.Write("Europe/Paris", ZoneFolder::SystemZoneBytes("Asia/Tokyo"));
    // The comparison is with the stamp of the replacement, the file that was at this path just
    // before the write.
    EXPECT_NE(ZoneFileStampOf(path), replaced) << "rewritten in place";

    folder.Remove("Europe/Paris");
    EXPECT_FALSE(ZoneFileStampOf(path).has_value());
}

TEST(ZoneFileReading, EachRefusalIsToldInItsOwnWords)
{
    EXPECT_EQ(ZoneFileProblemText(ZoneFileProblem::Missing, "Mars/Olympus"), "this computer's time-zone database lacks Mars/Olympus");
    EXPECT_EQ(ZoneFileProblemText(ZoneFileProblem::NotRegularFile, "Europe/Paris"),
        "the zone file of Europe/Paris is not a regular file, so it is not read");
    EXPECT_EQ(ZoneFileProblemText(ZoneFileProblem::TooLarge, "Europe/Paris"),
        "the zone file of Europe/Paris is larger than 64 KB, so it is not read");
    std::set<std::string> texts;
    // None is left out because it is no refusal. A new kind of problem needs a place in this list
    // and a higher count below.
    for (ZoneFileProblem problem : {ZoneFileProblem::Missing, ZoneFileProblem::NotRegularFile, ZoneFileProblem::TooLarge,
             ZoneFileProblem::Unreadable, ZoneFileProblem::NotZoneRules, ZoneFileProblem::LimitReached}) {
        const std::string text = ZoneFileProblemText(problem, "Europe/Paris");
        EXPECT_NE(text.find("Europe/Paris"), std::string::npos) << text;
        texts.insert(text);
    }
    // The set keeps equal texts once, so two problems sharing their words would leave five.
    EXPECT_EQ(texts.size(), 6u) << "no two refusals read alike";
}

}
