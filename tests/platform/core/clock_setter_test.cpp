// The clock setters aim at today's local date at the chosen hour and minute, seconds 0, and
// report refusals in plain words. No test here sets the machine's clock: the system call
// and the time-service call are replaced by recorders.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <vector>

#include "doubles/utc_moment.h"
#include "doubles/fake_clock_setter.h"
#include "doubles/time_zone_guard.h"
#include "platform/core/clock_setter_fallback.h"
#include "platform/core/clock_setter_posix.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/core/clock_setter_target.h"
#include "platform/core/clock_setter_time_service.h"

namespace {

constexpr const char* NewYork1993 = "EST5EDT,M4.1.0,M10.5.0";


TEST(TodayAt, KeepsTheLocalDateAndZeroesTheSeconds)
{
    struct Case {
        const char* Zone;
        std::time_t Now;
        int16_t Hour;
        int16_t Minute;
        std::time_t Expected;
    };
    const Case cases[] = {
        // Back in time on the same day; the seconds of "now" do not survive.
        { "UTC0", UtcMoment(1993, 1, 1, 10, 20, 33), 7, 45, UtcMoment(1993, 1, 1, 7, 45) },
        { "UTC0", UtcMoment(1993, 1, 1, 23, 59, 59), 0, 0, UtcMoment(1993, 1, 1, 0, 0) },
        // The local date, not Greenwich's: 05:00 on 2 January in Tokyo is 20:00 on 1 January in UTC.
        { "JST-9", UtcMoment(1993, 1, 1, 20, 0), 23, 30, UtcMoment(1993, 1, 2, 14, 30) },
        { "HST10", UtcMoment(1993, 1, 1, 5, 0), 0, 0, UtcMoment(1992, 12, 31, 10, 0) },
        // 4 April 1993 starts summer time at 02:00: 12:00 EDT now, 01:00 EST wanted ...
        { NewYork1993, UtcMoment(1993, 4, 4, 16, 0), 1, 0, UtcMoment(1993, 4, 4, 6, 0) },
        // ... and 01:30 EST now, 23:00 EDT wanted.
        { NewYork1993, UtcMoment(1993, 4, 4, 6, 30), 23, 0, UtcMoment(1993, 4, 5, 3, 0) },
    };
    for (const Case& row : cases) {
        TimeZoneGuard zone(row.Zone);
        EXPECT_EQ(TodayAt(row.Now, row.Hour, row.Minute), std::optional(row.Expected))
            << row.Zone << " now " << row.Now << " set " << row.Hour << ":" << row.Minute;
    }
}

TEST(TodayAt, RefusesAnHourOrMinuteOutOfRange)
{
    TimeZoneGuard zone("UTC0");
    const std::time_t now = UtcMoment(1993, 1, 1, 12, 0);
    const int16_t outOfRange[][2] = { { 24, 0 }, { -1, 0 }, { 12, 60 }, { 12, -1 } };
    for (const auto& time : outOfRange)
        EXPECT_EQ(TodayAt(now, time[0], time[1]), std::nullopt) << time[0] << ":" << time[1];
    EXPECT_EQ(TodayAt(now, 23, 59), std::optional(UtcMoment(1993, 1, 1, 23, 59)));
}

struct RecordedSetting {
    clockid_t Clock;
    timespec Moment;
};

TEST(PosixClockSetter, SetsTheRealtimeClockToTheTarget)
{
    TimeZoneGuard zone("JST-9");
    std::vector<RecordedSetting> calls;
    PosixClockSetter setter(
        [&](clockid_t clock, const timespec* moment) {
            calls.push_back({ clock, *moment });
            return 0;
        },
        [] { return UtcMoment(1993, 1, 1, 20, 0, 42); });

    const ClockSetOutcome outcome = setter.SetLocalTime(23, 30);

    EXPECT_TRUE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, "");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Clock, CLOCK_REALTIME);
    EXPECT_EQ(calls[0].Moment.tv_sec, UtcMoment(1993, 1, 2, 14, 30));
    EXPECT_EQ(calls[0].Moment.tv_nsec, 0);
}

TEST(PosixClockSetter, ReportsTheSystemsRefusalInWords)
{
    TimeZoneGuard zone("UTC0");
    struct Case {
        int Error;
        std::string Reason;
    };
    const Case cases[] = {
        { EPERM, "You are not allowed to set the clock." },
        { EINVAL, "The clock could not be set: the time is not valid." },
        { EIO, "The system refused to set the clock: Input/output error." },
    };
    for (const Case& row : cases) {
        PosixClockSetter setter(
            [&](clockid_t, const timespec*) {
                errno = row.Error;
                return -1;
            },
            [] { return UtcMoment(1993, 1, 1, 12, 0); });
        const ClockSetOutcome outcome = setter.SetLocalTime(7, 45);
        EXPECT_FALSE(outcome.Succeeded) << row.Error;
        EXPECT_EQ(outcome.Reason, row.Reason);
    }
}

TEST(PosixClockSetter, NeverCallsTheSystemForATimeOutOfRange)
{
    int calls = 0;
    PosixClockSetter setter([&](clockid_t, const timespec*) { return ++calls, 0; }, [] { return std::time_t { 0 }; });
    const ClockSetOutcome outcome = setter.SetLocalTime(24, 0);
    EXPECT_FALSE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, ClockRefusal::InvalidTime);
    EXPECT_EQ(calls, 0);
}

TEST(TimeServiceClockSetter, AsksForTheTargetInMicrosecondsUtc)
{
    TimeZoneGuard zone(NewYork1993);
    std::vector<int64_t> requested;
    TimeServiceClockSetter setter(
        [&](int64_t usecUtc) {
            requested.push_back(usecUtc);
            return TimeServiceReply { .Succeeded = true, .ErrorName = {}, .ErrorMessage = {} };
        },
        [] { return UtcMoment(1993, 4, 4, 16, 0, 17); });

    const ClockSetOutcome outcome = setter.SetLocalTime(1, 0);

    EXPECT_TRUE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, "");
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested[0], int64_t { UtcMoment(1993, 4, 4, 6, 0) } * 1'000'000);
}

TEST(TimeServiceClockSetter, TurnsTheServicesErrorIntoARefusal)
{
    TimeZoneGuard zone("UTC0");
    TimeServiceClockSetter setter(
        [](int64_t) {
            return TimeServiceReply { .Succeeded = false,
                .ErrorName = "org.freedesktop.timedate1.AutomaticTimeSyncEnabled",
                .ErrorMessage = "Automatic time synchronization is enabled" };
        },
        [] { return UtcMoment(1993, 1, 1, 12, 0); });
    const ClockSetOutcome outcome = setter.SetLocalTime(7, 45);
    EXPECT_FALSE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, "The system refused to set the clock: automatic time synchronisation is on.");
}

TEST(RefusalForTimeServiceError, SaysWhyInPlainWords)
{
    struct Case {
        const char* ErrorName;
        const char* ErrorMessage;
        std::string_view Reason;
    };
    const Case cases[] = {
        { "org.freedesktop.timedate1.AutomaticTimeSyncEnabled", "Automatic time synchronization is enabled",
            ClockRefusal::AutomaticSynchronisation },
        { "org.freedesktop.DBus.Error.AccessDenied", "Permission denied", ClockRefusal::NotAllowed },
        { "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", "", ClockRefusal::NotAllowed },
        { "org.freedesktop.PolicyKit1.Error.NotAuthorized", "", ClockRefusal::NotAllowed },
        { "org.freedesktop.DBus.Error.ServiceUnknown", "The name is not activatable", ClockRefusal::ServiceAbsent },
        { "org.freedesktop.DBus.Error.Spawn.ServiceNotFound", "", ClockRefusal::ServiceAbsent },
        { "org.freedesktop.DBus.Error.Disconnected", "Not connected to D-Bus server", ClockRefusal::ServiceAbsent },
        { "org.freedesktop.DBus.Error.NoReply", "Did not receive a reply", ClockRefusal::ServiceSilent },
        // Errors without a text of ours carry the service's own words, or else its error name.
        { "org.freedesktop.DBus.Error.Failed", "Previous request is not finished, refusing.",
            "The system refused to set the clock: Previous request is not finished, refusing." },
        { "org.example.Strange", "", "The system refused to set the clock: org.example.Strange." },
    };
    for (const Case& row : cases) {
        const ClockSetOutcome outcome = RefusalForTimeServiceError(row.ErrorName, row.ErrorMessage);
        EXPECT_FALSE(outcome.Succeeded) << row.ErrorName;
        EXPECT_EQ(outcome.Reason, row.Reason) << row.ErrorName;
    }
}

TEST(FallbackClockSetter, UsesTheTimeServiceWhileItAnswersAndReturnsItsOutcome)
{
    FakeClockSetter service;
    FakeClockSetter posix;
    bool serviceAnswers = true;
    FallbackClockSetter chain([&] { return serviceAnswers; }, service, posix);

    service.RefuseWith("You are not allowed to set the clock.");
    const ClockSetOutcome refused = chain.SetLocalTime(7, 45);
    // The service's refusal stands: the other way is not tried behind the user's back.
    EXPECT_FALSE(refused.Succeeded);
    EXPECT_EQ(refused.Reason, "You are not allowed to set the clock.");
    EXPECT_EQ(service.Calls, (std::vector<FakeClockSetter::Call> { { 7, 45 } }));
    EXPECT_TRUE(posix.Calls.empty());

    serviceAnswers = false;
    posix.RefuseWith("The system refused to set the clock: Input/output error.");
    const ClockSetOutcome fallbackRefused = chain.SetLocalTime(8, 0);
    EXPECT_FALSE(fallbackRefused.Succeeded);
    EXPECT_EQ(fallbackRefused.Reason, "The system refused to set the clock: Input/output error.");
    EXPECT_EQ(posix.Calls, (std::vector<FakeClockSetter::Call> { { 8, 0 } }));
    EXPECT_EQ(service.Calls.size(), 1u);

    posix.Accept();
    EXPECT_TRUE(chain.SetLocalTime(9, 15).Succeeded);
}

}
