// The reader of msgfmt's catalogues: what a valid file gives, and that a file that is not a
// catalogue, or lies about its offsets and sizes, is refused without reading outside its bytes.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/message_catalogue.h"
#include "platform/core/program_texts.h"
#include "tests/doubles/catalogue_bytes.h"

using catalogue_bytes::ByteOrder;
using catalogue_bytes::CatalogueBytes;
using catalogue_bytes::PutNumber;
using namespace std::string_literals;

namespace {

const std::vector<std::pair<std::string, std::string>> GermanEntries = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"&Exit", "&Beenden"},
    {"&File", "&Datei"},
    {"Hours", "Stunden"},
    {"Untranslated", ""},
};

TEST(MessageCatalogue, AValidCatalogueGivesEveryTranslationInEitherByteOrder)
{
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        const auto catalogue = ParseMessageCatalogue(CatalogueBytes(GermanEntries, order));
        ASSERT_TRUE(catalogue);
        EXPECT_EQ(catalogue->Find("&Exit"), "&Beenden");
        EXPECT_EQ(catalogue->Find("&File"), "&Datei");
        EXPECT_EQ(catalogue->Find("Hours"), "Stunden");
        // An empty translation is none, the header is no text, and a text is matched whole.
        EXPECT_FALSE(catalogue->Find("Untranslated"));
        EXPECT_FALSE(catalogue->Find(""));
        EXPECT_FALSE(catalogue->Find("Hour"));
        EXPECT_FALSE(catalogue->Find("hours"));
    }
}

TEST(MessageCatalogue, EntriesInAnyOrderAreFoundAndThePluralsFirstFormStandsForAll)
{
    const auto catalogue = ParseMessageCatalogue(CatalogueBytes({
        {"Zebra", "Zebra!"},
        {"Apple", "Apfel"},
        {"{0} hour\0{0} hours"s, "{0} Stunde\0{0} Stunden"s},
        {"Apple", "second of the same text"},
    }));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->Find("Apple"), "Apfel");
    EXPECT_EQ(catalogue->Find("Zebra"), "Zebra!");
    // A plural entry's key holds both English forms, so a plain lookup never meets it.
    EXPECT_FALSE(catalogue->Find("{0} hour"));
    EXPECT_EQ(catalogue->Find("{0} hour\0{0} hours"s), "{0} Stunde");
}

// Each case breaks one number or byte of a valid catalogue of two texts.
TEST(MessageCatalogue, BytesThatAreNoCatalogueAreRefused)
{
    const std::string valid = CatalogueBytes({{"&Exit", "&Beenden"}, {"&File", "&Datei"}});
    ASSERT_TRUE(ParseMessageCatalogue(valid));
    struct Case {
        const char* What;
        std::string Bytes;
    };
    const auto withNumber = [&valid](std::size_t at, uint32_t value) {
        std::string bytes = valid;
        PutNumber(bytes, at, value, ByteOrder::Little);
        return bytes;
    };
    std::string noNul = valid;
    noNul.back() = 'x';
    const Case cases[] = {
        {"empty", ""},
        {"a text file", "msgid \"&Exit\"\nmsgstr \"&Beenden\"\n"},
        {"a header cut short", valid.substr(0, 20)},
        {"another magic number", withNumber(0, 0x12345678)},
        {"a later major revision", withNumber(4, 0x00020000)},
        {"more entries than the tables hold", withNumber(8, 3)},
        {"an absurd count", withNumber(8, 0xFFFFFFFF)},
        {"the originals' table past the end", withNumber(12, static_cast<uint32_t>(valid.size()))},
        {"the translations' table past the end", withNumber(16, 0xFFFFFFF0)},
        {"a string's offset past the end", withNumber(28 + 4, static_cast<uint32_t>(valid.size() + 10))},
        {"a string's length past the end", withNumber(28, 0xFFFFFFFF)},
        {"a length that wraps around with its offset", withNumber(28 + 8, 0xFFFFFFFE)},
        {"a string without its closing NUL", noNul},
        {"the file cut inside its strings", valid.substr(0, valid.size() - 3)},
        {"larger than a catalogue may be", valid + std::string(MaxCatalogueBytes, '\0')},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseMessageCatalogue(c.Bytes)) << c.What;
}

TEST(MessageCatalogue, EveryCatalogueTheProgramCarriesIsRead)
{
    ASSERT_FALSE(BuiltInCatalogues().empty()) << "the program carries its catalogues";
    for (const BuiltInCatalogue& carried : BuiltInCatalogues()) {
        const auto catalogue = ParseMessageCatalogue(carried.Bytes);
        ASSERT_TRUE(catalogue) << carried.Language;
        EXPECT_TRUE(catalogue->Find("&File")) << carried.Language << " translates the menu";
    }
}

}
