// The computer's zone in the built-in mode's terms: nearest zone, half hour, summer time.

#include <gtest/gtest.h>

#include <string>

#include "doubles/time_zone_guard.h"
#include "doubles/utc_moment.h"
#include "exact/local_clock.h"
#include "exact/system_zone.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

std::string Fields(const LocalZoneFields& fields)
{
    return "{" + std::to_string(fields.LocalZone) + ", " + std::to_string(fields.LocalHalf) + ", "
        + std::to_string(fields.LocalDST) + "}";
}

TEST(SystemZone, TheComputersZoneAsTheThreeLocalSettings)
{
    const auto winter = UtcInstant(2026, 1, 15, 12, 0);
    const auto summer = UtcInstant(2026, 7, 15, 12, 0);
    struct Case {
        const char* Zone;
        std::chrono::sys_seconds Utc;
        LocalZoneFields Expected; // LocalZone, LocalHalf, LocalDST
    };
    const Case cases[] = {
        {"UTC", summer, {0, 0, 0}},
        {"Europe/Berlin", winter, {23, 0, 0}},    // GMT+1
        {"Europe/Berlin", summer, {23, 0, 1}},    // and summer time
        {"America/New_York", winter, {5, 0, 0}},  // GMT-5
        {"America/New_York", summer, {5, 0, 1}},
        {"Asia/Kolkata", summer, {19, 1, 0}},     // GMT+5 and the half hour: +5:30
        {"America/St_Johns", winter, {4, 1, 0}},  // GMT-4 and the half hour: -3:30
        {"America/St_Johns", summer, {4, 1, 1}},
        // +5:45 lies as near +5:30 as +6: the half hour tells it is between whole hours.
        {"Asia/Kathmandu", winter, {19, 1, 0}},
        // +12:45 (+13:45 in its summer, January) is beyond the list: GMT+11 and the half hour.
        {"Pacific/Chatham", winter, {13, 1, 1}},
        {"Pacific/Chatham", summer, {13, 1, 0}},
        // Dublin's file marks winter as summer time taken back: still GMT, summer in summer.
        {"Europe/Dublin", winter, {0, 0, 0}},
        {"Europe/Dublin", summer, {0, 0, 1}},
        // Sydney's summer is in January.
        {"Australia/Sydney", winter, {14, 0, 1}},
        {"Australia/Sydney", summer, {14, 0, 0}},
        // A POSIX rule without a zone file.
        {"EST5EDT,M4.1.0,M10.5.0", UtcInstant(1993, 7, 13, 22, 5), {5, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + " at " + UtcText(c.Utc));
        TimeZoneGuard zone(c.Zone);
        EXPECT_EQ(Fields(LocalZoneAt(c.Utc)), Fields(c.Expected));
        EXPECT_EQ(LocalZoneIsOnSummerTime(c.Utc), c.Expected.LocalDST == 1);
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
        std::chrono::seconds Standard;
        LocalZoneFields Expected;
    };
    const Case cases[] = {
        {hours(0), {0, 0, 0}},
        {hours(1), {23, 0, 0}},
        {hours(-12), {12, 0, 0}},
        {hours(11), {13, 0, 0}},
        {hours(9) + minutes(30), {15, 1, 0}},   // Adelaide: GMT+9 and the half hour
        {hours(-9) - minutes(30), {10, 1, 0}},  // Marquesas: GMT-10 and the half hour
        {hours(5) + minutes(10), {19, 0, 0}},   // nearer +5 than +5:30
        {hours(5) + minutes(20), {19, 1, 0}},   // nearer +5:30
        {hours(5) + minutes(50), {18, 0, 0}},   // nearer +6
        {hours(12), {13, 1, 0}},                // beyond the list's east end: +11:30
        {hours(14), {13, 1, 0}},
        {hours(-13), {12, 0, 0}},               // beyond its west end: -12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Standard.count());
        EXPECT_EQ(Fields(NearestLocalZone(c.Standard, false)), Fields(c.Expected));
        LocalZoneFields summer = c.Expected;
        summer.LocalDST = 1;
        EXPECT_EQ(Fields(NearestLocalZone(c.Standard, true)), Fields(summer));
    }
}

}
