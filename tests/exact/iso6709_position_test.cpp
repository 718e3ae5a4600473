// The positions of zone1970.tab: degrees and minutes, or with seconds, each with its sign.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "exact/iso6709_position.h"

namespace {

// The expected values are written as sums so each can be read against its text: the sign covers
// the whole sum, so -3452 is -(34 + 52/60), about -34.87, and not -34 + 52/60.
TEST(Iso6709Position, ReadsDegreesMinutesAndSecondsWithTheirSigns)
{
    struct Case {
        std::string_view Text;
        double Latitude;
        double Longitude;
    };
    constexpr Case Cases[] {
        {"+3114+12128", 31 + 14 / 60.0, 121 + 28 / 60.0},                                        // Shanghai
        {"-3452-05829", -(34 + 52 / 60.0), -(58 + 29 / 60.0)},                                   // Buenos Aires
        {"+404251-0740023", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 0 / 60.0 + 23 / 3600.0)},       // New York
        {"-7750+16636", -(77 + 50 / 60.0), 166 + 36 / 60.0},                                      // McMurdo
        {"+0000+00000", 0, 0},
        {"-9000+18000", -90, 180},
    };
    for (const Case& c : Cases) {
        const std::optional<GeoPosition> position = ParseIso6709Position(c.Text);
        // A failed ASSERT ends the test here, so the lines below never dereference an empty
        // optional.
        ASSERT_TRUE(position.has_value()) << c.Text;
        EXPECT_NEAR(position->Latitude, c.Latitude, 1e-9) << c.Text;
        EXPECT_NEAR(position->Longitude, c.Longitude, 1e-9) << c.Text;
    }
    // Refused are a missing sign, a longitude without its three degree digits, minutes or seconds
    // of 60, degrees past 90 or 180, seconds in one half only, a letter among the digits and a
    // leading blank.
    for (std::string_view bad : {"", "+3114", "3114+12128", "+3114+1212", "+3114+121280", "+3160+12128",
             "+3114+12160", "+9100+00000", "+0000+18100", "+404251-07400", "+40425-0740023", "+3a14+12128",
             "+404260-0740023", " +3114+12128"})
        EXPECT_FALSE(ParseIso6709Position(bad).has_value()) << bad;
}

}
