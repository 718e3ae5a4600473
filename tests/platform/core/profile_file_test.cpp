// The profile document on text alone: what a read gives, what a write changes and keeps.

#include "platform/core/profile_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

const char* const ReadFixture =
    "; a comment before any section\n"
    "Stray=1\n"
    "[Meridex 2.1x]\r\n"
    "  TimeFormat  =  24  \r\n"
    "Number=12abc\n"
    "Signed=-7 hrs\n"
    "Plus=+5\n"
    "Word=abc\n"
    "Empty=\n"
    "Spaced =   two words   \n"
    ";Commented=5\n"
    "NoEquals\n"
    "Long=0123456789\n"
    "Duplicate=first\n"
    "Duplicate=second\n"
    "Huge=4294967301\n"
    "[Other]\n"
    "OnlyHere=99\n"
    "[meridex 2.1X]\n"
    "SecondCopy=1\n";

TEST(ProfileRead, IntegersAreTheLeadingNumberAndDefaultsOnlyForMissingKeys)
{
    struct Case {
        const char* Section;
        const char* Key;
        int32_t Expected;
    };
    // Default 77 everywhere: it comes back only where nothing was found.
    const Case cases[] = {
        {"Meridex 2.1x", "TimeFormat", 24},  // blanks around key and value, CR LF line
        {"MERIDEX 2.1X", "timeformat", 24},  // names compare without case
        {"Meridex 2.1x", "Number", 12},      // digits, then text
        {"Meridex 2.1x", "Signed", -7},
        {"Meridex 2.1x", "Plus", 5},
        {"Meridex 2.1x", "Word", 0},         // present but not a number
        {"Meridex 2.1x", "Empty", 0},        // present but empty
        {"Meridex 2.1x", "Huge", 5},         // 2^32 + 5 wraps, no overflow
        {"Meridex 2.1x", "Missing", 77},
        {"Meridex 2.1x", "Commented", 77},   // a comment is not a key
        {"Meridex 2.1x", "NoEquals", 77},
        {"Meridex 2.1x", "Stray", 77},       // before the first header: in no section
        {"Meridex 2.1x", "OnlyHere", 77},    // keys of other sections do not leak
        {"Meridex 2.1x", "SecondCopy", 77},  // only the first copy of a section is read
        {"Other", "OnlyHere", 99},
        {"Nowhere", "TimeFormat", 77},
    };
    ProfileDocument document = ProfileDocument::Parse(ReadFixture);
    for (const Case& c : cases)
        EXPECT_EQ(document.ReadInt(c.Section, c.Key, 77), c.Expected) << c.Section << " / " << c.Key;
}

TEST(ProfileRead, StringsAreTrimmedCutToTheBufferAndDefaultOnlyWhenMissing)
{
    struct Case {
        const char* Key;
        std::size_t BufferSize;
        const char* Expected;
    };
    const Case cases[] = {
        {"Spaced", 40, "two words"},
        {"Empty", 40, ""},            // an empty value is not a missing key
        {"Missing", 40, "fallback"},
        {"Long", 5, "0123"},          // a 5-byte buffer holds 4 characters
        {"Long", 11, "0123456789"},   // exactly fits
        {"Missing", 4, "fal"},        // the default is cut the same way
        {"Long", 1, ""},
        {"Long", 0, ""},
        {"Duplicate", 40, "first"},
    };
    ProfileDocument document = ProfileDocument::Parse(ReadFixture);
    for (const Case& c : cases)
        EXPECT_EQ(document.ReadString("meridex 2.1x", c.Key, "fallback", c.BufferSize), c.Expected)
            << c.Key << " in " << c.BufferSize << " bytes";
}

TEST(ProfileRead, AValueEndsAtItsFirstNulAndGarbageNeverFails)
{
    using namespace std::string_literals;
    const std::string text = "[S]\nName=ab\0cd\n\xff\xfe\x01=\x80\n[\n]\n=\n"s;
    ProfileDocument document = ProfileDocument::Parse(text);
    EXPECT_EQ(document.ReadString("S", "Name", "x", 40), "ab");
    EXPECT_EQ(document.ReadString("S", "\xff\xfe\x01", "x", 40), "\x80");
    EXPECT_EQ(document.Text(), text);  // nothing is lost by parsing
}

TEST(ProfileRead, ManyKeysInOnePassReadAsEachKeyAloneAlsoAfterWrites)
{
    const std::string_view keys[] = {"Long", "timeformat", "Missing", "Duplicate", "Empty", "OnlyHere", "Signed", "Stray"};
    ProfileDocument document = ProfileDocument::Parse(ReadFixture);
    for (bool written : {false, true}) {
        if (written) {
            document.WriteString("Meridex 2.1x", "Missing", "now here");
            document.WriteString("Meridex 2.1x", "Signed", "-9");
        }
        const ProfileValues values = document.ReadValues("MERIDEX 2.1x", keys);
        for (std::size_t index = 0; index < std::size(keys); ++index) {
            SCOPED_TRACE(std::string(keys[index]) + (written ? " after writes" : ""));
            EXPECT_EQ(values.ReadInt(index, 77), document.ReadInt("Meridex 2.1x", keys[index], 77));
            EXPECT_EQ(values.ReadString(index, "fallback", 40), document.ReadString("Meridex 2.1x", keys[index], "fallback", 40));
        }
        EXPECT_EQ(values.ReadString(2, "fallback", 40), written ? "now here" : "fallback");
        EXPECT_EQ(values.ReadInt(6, 77), written ? -9 : -7);
    }
}

TEST(ProfileWrite, ReplacesInPlaceOrAppendsAndKeepsEverythingElse)
{
    struct Case {
        const char* Description;
        const char* Before;
        const char* Section;
        const char* Key;
        const char* Value;
        const char* After;
    };
    const Case cases[] = {
        {"replace in place, any case, other lines and CR LF kept",
            "[A]\r\n; note\r\n  key = old \r\nOther=1\r\n[B]\r\nkey=b\r\n", "a", "KEY", "new",
            "[A]\r\n; note\r\n  key =new\r\nOther=1\r\n[B]\r\nkey=b\r\n"},
        {"append after the section's last line, before the blank line",
            "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
            "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"append to the last section",
            "[A]\nx=1\n[B]\ny=2\n", "B", "z", "3",
            "[A]\nx=1\n[B]\ny=2\nz=3\n"},
        {"append to an empty section",
            "[A]\n[B]\n", "A", "z", "3",
            "[A]\nz=3\n[B]\n"},
        {"new section at the end; the unterminated last line gets the file's ending",
            "[A]\r\nx=1", "B", "k", "v",
            "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        {"new file",
            "", "S", "k", "v",
            "[S]\nk=v\n"},
        {"a commented key is not the key",
            "[A]\n;x=1\n", "A", "x", "2",
            "[A]\n;x=1\nx=2\n"},
        {"only the first of two copies is written",
            "[A]\nx=1\nx=2\n", "A", "x", "3",
            "[A]\nx=3\nx=2\n"},
        {"a line break in the value cannot add lines",
            "[A]\nx=1\n", "A", "x", "evil\n[Injected]\nx=2",
            "[A]\nx=evil\n"},
        {"a byte order mark is no part of the first header, and stays",
            "\xEF\xBB\xBF[A]\r\nx=1\r\n", "a", "x", "2",
            "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
        {"an empty value is written as empty",
            "[A]\nx=1\n", "A", "x", "",
            "[A]\nx=\n"},
        {"a key that would read back as another key changes nothing",
            "[A]\nx=1\n", "A", "x=y", "2",
            "[A]\nx=1\n"},
        {"a key that would read back as a comment changes nothing",
            "[A]\nx=1\n", "A", ";x", "2",
            "[A]\nx=1\n"},
        {"a section that would read back as another changes nothing",
            "[A]\nx=1\n", "A]B", "x", "2",
            "[A]\nx=1\n"},
    };
    for (const Case& c : cases) {
        ProfileDocument document = ProfileDocument::Parse(c.Before);
        document.WriteString(c.Section, c.Key, c.Value);
        EXPECT_EQ(document.Text(), c.After) << c.Description;
    }
}

}
