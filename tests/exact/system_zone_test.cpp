// The computer's zone in the built-in mode's terms: nearest zone, half hour, summer time.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/doubles/time_zone_guard.h"
#include "tests/doubles/utc_moment.h"
#include "exact/local_clock.h"
#include "exact/system_zone.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

std::string Fields(const LocalZoneFields& fields)
{
    std::ostringstream text;
    text << '{' << fields.LocalZone << ", " << fields.LocalHalf << ", " << fields.LocalDST << '}';
    return text.str();
}

TEST(SystemZone, TheComputersZoneAsTheThreeLocalSettings)
{
    const auto winter = UtcInstant(2026, 1, 15, 12, 0);
    const auto summer = UtcInstant(2026, 7, 15, 12, 0);
    struct Case {
        const char* Zone;
        std::chrono::sys_seconds Utc;
        LocalZoneFields Expected; // LocalZone, LocalHalf, LocalDST
        bool OnSummerTime;        // as the indicator of the exact mode shows it
    };
    const Case cases[] = {
        {"UTC", summer, {0, 0, 0}, false},
        {"Europe/Berlin", winter, {23, 0, 0}, false},    // GMT+1
        {"Europe/Berlin", summer, {23, 0, 1}, true},     // and summer time
        {"America/New_York", winter, {5, 0, 0}, false},  // GMT-5
        {"America/New_York", summer, {5, 0, 1}, true},
        {"Asia/Kolkata", summer, {19, 1, 0}, false},     // GMT+5 and the half hour: +5:30
        {"America/St_Johns", winter, {4, 1, 0}, false},  // GMT-4 and the half hour: -3:30
        {"America/St_Johns", summer, {4, 1, 1}, true},
        // +5:45 lies as near +5:30 as +6: the half hour tells it is between whole hours.
        {"Asia/Kathmandu", winter, {19, 1, 0}, false},
        // Beyond the list's reach: its east end, GMT+11 with the half hour and summer time
        // (+12:30), nearest to Chatham's +13:45 (January) and +12:45 (July) and Kiritimati's +14.
        {"Pacific/Chatham", winter, {13, 1, 1}, true},
        {"Pacific/Chatham", summer, {13, 1, 1}, false},
        {"Pacific/Kiritimati", summer, {13, 1, 1}, false},
        // Auckland's winter +12 is GMT+11 with summer time, exactly; its summer +13 is nearest
        // to +12:30.
        {"Pacific/Auckland", summer, {13, 0, 1}, false},
        {"Pacific/Auckland", winter, {13, 1, 1}, true},
        // Lord Howe's half an hour of summer time: +11 in January is GMT+11 itself, +10:30 in
        // July GMT+10 and the half hour.
        {"Australia/Lord_Howe", winter, {13, 0, 0}, true},
        {"Australia/Lord_Howe", summer, {14, 1, 0}, false},
        // Troll's two hours: +2 in July is GMT+02, GMT in January.
        {"Antarctica/Troll", summer, {22, 0, 0}, true},
        {"Antarctica/Troll", winter, {0, 0, 0}, false},
        // Dublin's file marks winter as summer time taken back: still GMT, summer in summer.
        {"Europe/Dublin", winter, {0, 0, 0}, false},
        {"Europe/Dublin", summer, {0, 0, 1}, true},
        // Sydney's summer is in January.
        {"Australia/Sydney", winter, {14, 0, 1}, true},
        {"Australia/Sydney", summer, {14, 0, 0}, false},
        // A POSIX rule without a zone file.
        {"EST5EDT,M4.1.0,M10.5.0", UtcInstant(1993, 7, 13, 22, 5), {5, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " at " + UtcText(c.Utc));
        TimeZoneGuard zone(c.Zone);
        EXPECT_EQ(Fields(LocalZoneAt(c.Utc)), Fields(c.Expected));
        EXPECT_EQ(LocalZoneIsOnSummerTime(c.Utc), c.OnSummerTime);
    }
}

TEST(SystemZone, StandardOffsetAndSummerTimeOfTheZone)
{
    TimeZoneGuard dublin("Europe/Dublin");
    SystemZone winter = SystemZoneAt(UtcInstant(2026, 1, 15, 12, 0));
    EXPECT_EQ(winter.UtcOffset, hours(0));
    EXPECT_EQ(winter.StandardOffset, hours(0));
    EXPECT_FALSE(winter.SummerTime);
    EXPECT_TRUE(LocalClockAt(UtcInstant(2026, 1, 15, 12, 0)).SummerTime) << "the file's own mark, which is not used";
    SystemZone summer = SystemZoneAt(UtcInstant(2026, 7, 15, 12, 0));
    EXPECT_EQ(summer.UtcOffset, hours(1));
    EXPECT_EQ(summer.StandardOffset, hours(0));
    EXPECT_TRUE(summer.SummerTime);
}

TEST(SystemZone, NearestLocalZoneOfAnOffset)
{
    struct Case {
        SystemZone Zone; // offset now, standard offset, on summer time
        LocalZoneFields Expected;
        const char* Sentence;
    };
    const auto at = [](hours h, minutes m = minutes(0)) { return std::chrono::seconds(h + m); };
    const Case cases[] = {
        {{at(hours(0)), at(hours(0)), false}, {0, 0, 0}, "GMT"},
        {{at(hours(1)), at(hours(1)), false}, {23, 0, 0}, "GMT+1"},
        {{at(hours(2)), at(hours(1)), true}, {23, 0, 1}, "GMT+1 and its hour of summer time, not GMT+2"},
        {{at(hours(-12)), at(hours(-12)), false}, {12, 0, 0}, "the list's west end"},
        {{at(hours(-13)), at(hours(-13)), false}, {12, 0, 0}, "beyond its west end"},
        {{at(hours(11)), at(hours(11)), false}, {13, 0, 0}, "GMT+11"},
        {{at(hours(9), minutes(30)), at(hours(9), minutes(30)), false}, {15, 1, 0}, "Adelaide: GMT+9 and the half hour"},
        {{at(hours(-9), minutes(-30)), at(hours(-9), minutes(-30)), false}, {10, 1, 0}, "Marquesas: GMT-10 and the half hour"},
        {{at(hours(5), minutes(10)), at(hours(5), minutes(10)), false}, {19, 0, 0}, "nearer +5 than +5:30"},
        {{at(hours(5), minutes(20)), at(hours(5), minutes(20)), false}, {19, 1, 0}, "nearer +5:30"},
        {{at(hours(5), minutes(50)), at(hours(5), minutes(50)), false}, {18, 0, 0}, "nearer +6"},
        {{at(hours(5), minutes(45)), at(hours(5), minutes(45)), false}, {19, 1, 0}, "as near +5:30 as +6: the half hour"},
        {{at(hours(12)), at(hours(12)), false}, {13, 0, 1}, "+12 is GMT+11 with summer time, not +11:30"},
        {{at(hours(12)), at(hours(11)), true}, {13, 0, 1}, "and with an hour of summer time too"},
        {{at(hours(12), minutes(30)), at(hours(12), minutes(30)), false}, {13, 1, 1}, "the list's east end"},
        {{at(hours(14)), at(hours(14)), false}, {13, 1, 1}, "beyond its east end"},
        {{at(hours(11)), at(hours(10), minutes(30)), true}, {13, 0, 0}, "half an hour of summer time counts as none"},
        {{at(hours(2)), at(hours(0)), true}, {22, 0, 0}, "nor do two hours"},
        {{at(hours(-2), minutes(-30)), at(hours(-3), minutes(-30)), true}, {4, 1, 1}, "St. John's summer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sentence);
        EXPECT_EQ(Fields(NearestLocalZone(c.Zone)), Fields(c.Expected));
    }
}

}
