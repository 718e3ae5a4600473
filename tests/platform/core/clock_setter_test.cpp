// The clock setters aim at today's local date at the chosen hour and minute, seconds 0, and
// report refusals in plain words. No test here sets the machine's clock: the system call
// and the time-service call are replaced by recorders.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <vector>

#include "tests/doubles/utc_moment.h"
#include "tests/doubles/fake_clock_setter.h"
#include "tests/doubles/time_zone_guard.h"
#include "platform/core/clock_setter_fallback.h"
#include "platform/core/clock_setter_posix.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/core/clock_setter_target.h"
#include "platform/core/clock_setter_time_service.h"

namespace {

// A POSIX zone rule, which needs no zone database on the machine. EST is 5 hours behind UTC, and
// EDT runs from the first Sunday of April to the last Sunday of October, changing at 02:00 by
// default. In 1993 those days are 4 April and 31 October.
constexpr const char* NewYork1993 = "EST5EDT,M4.1.0,M10.5.0";


TEST(TodayAt, KeepsTheLocalDateAndZeroesTheSeconds)
{
    // Now and Expected are moments in UTC; Hour and Minute are read on the wall clock of Zone.
    struct Case {
        const char* Zone;
        std::time_t Now;
        int16_t Hour;
        int16_t Minute;
        std::time_t Expected;
    };
    // POSIX zone strings count positive offsets west of Greenwich, so HST10 is UTC-10. There 05:00
    // UTC on 1 January is 19:00 on 31 December, and that day's midnight is 10:00 UTC on 31
    // December. The New York rows need the offset in force at the target, not at now: 01:00 on 4
    // April is still EST and gives 06:00 UTC, where the EDT offset of now would give 05:00.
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
        // The expected moments hold only in the row's own zone, so the zone has to be in place
        // before TodayAt converts anything.
        TimeZoneGuard zone(row.Zone);
        EXPECT_EQ(TodayAt(row.Now, row.Hour, row.Minute), std::optional(row.Expected))
            << row.Zone << " now " << row.Now << " set " << row.Hour << ":" << row.Minute;
    }
}

TEST(TodayAt, RefusesAnHourOrMinuteOutOfRange)
{
    TimeZoneGuard zone("UTC0");
    const std::time_t now = UtcMoment(1993, 1, 1, 12, 0);
    // Each pair breaks one field by one step beyond its range. mktime would accept them and carry
    // over: 24:00 would become midnight of the next day and 12:60 would become 13:00, so TodayAt
    // has to refuse them itself.
    const int16_t outOfRange[][2] = { { 24, 0 }, { -1, 0 }, { 12, 60 }, { 12, -1 } };
    for (const auto& time : outOfRange)
        EXPECT_EQ(TodayAt(now, time[0], time[1]), std::nullopt) << time[0] << ":" << time[1];
    // The last minute of the day is still valid, which catches a range check that is one too
    // strict.
    EXPECT_EQ(TodayAt(now, 23, 59), std::optional(UtcMoment(1993, 1, 1, 23, 59)));
}

// What the setter handed to the system call. The timespec is kept by value because the setter
// passes only a pointer, which need not stay valid after the call.
struct RecordedSetting {
    clockid_t Clock;
    timespec Moment;
};

TEST(PosixClockSetter, SetsTheRealtimeClockToTheTarget)
{
    // Tokyo is 9 hours ahead: 20:00:42 UTC on 1 January is 05:00:42 on 2 January there, so 23:30
    // means 2 January at 14:30 UTC.
    TimeZoneGuard zone("JST-9");
    std::vector<RecordedSetting> calls;
    // The setter takes two callables: one shaped like clock_settime, returning 0 for success or -1
    // with errno set, and one giving the current time. The recorder writes to calls by reference,
    // so calls is declared before the setter.
    PosixClockSetter setter(
        [&](clockid_t clock, const timespec* moment) {
            calls.push_back({ clock, *moment });
            return 0;
        },
        [] { return UtcMoment(1993, 1, 1, 20, 0, 42); });

    const ClockSetOutcome outcome = AnsweredAtOnce(setter, 23, 30);

    EXPECT_TRUE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, "");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Clock, CLOCK_REALTIME);
    // The 42 seconds of the current time must be gone from the target, and the nanoseconds with
    // them.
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
    // EPERM and EINVAL have sentences of their own. EIO has none, so the general sentence carries
    // the C library's text for it and closes with a full stop.
    const Case cases[] = {
        { EPERM, "You are not allowed to set the clock." },
        { EINVAL, "The clock could not be set: the time is not valid." },
        { EIO, "The system refused to set the clock: Input/output error." },
    };
    for (const Case& row : cases) {
        PosixClockSetter setter(
            [&](clockid_t, const timespec*) {
                // The return value is -1 in every row, so errno is the only thing that tells the
                // setter which refusal it met.
                errno = row.Error;
                return -1;
            },
            [] { return UtcMoment(1993, 1, 1, 12, 0); });
        // 7:45 is a valid time, so the refusal can come only from the replaced system call.
        const ClockSetOutcome outcome = AnsweredAtOnce(setter, 7, 45);
        EXPECT_FALSE(outcome.Succeeded) << row.Error;
        EXPECT_EQ(outcome.Reason, row.Reason);
    }
}

TEST(PosixClockSetter, NeverCallsTheSystemForATimeOutOfRange)
{
    int calls = 0;
    // The stub counts the call and then reports success. A setter that let 24:00 through would
    // therefore fail both on the outcome and on the count.
    PosixClockSetter setter([&](clockid_t, const timespec*) { return ++calls, 0; }, [] { return std::time_t { 0 }; });
    const ClockSetOutcome outcome = AnsweredAtOnce(setter, 24, 0);
    EXPECT_FALSE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, ClockRefusal::InvalidTime);
    EXPECT_EQ(calls, 0);
}

TEST(TimeServiceClockSetter, AsksForTheTargetInMicrosecondsUtc)
{
    TimeZoneGuard zone(NewYork1993);
    std::vector<int64_t> requested;
    // The reply is given inside the request itself, so the outcome is known by the time the
    // setter's call returns.
    TimeServiceClockSetter setter(
        [&](int64_t usecUtc, const TimeServiceReplyTo& reply) {
            requested.push_back(usecUtc);
            reply({ .Succeeded = true, .ErrorName = {}, .ErrorMessage = {} });
        },
        [] { return UtcMoment(1993, 4, 4, 16, 0, 17); });

    // Now is 12:00:17 EDT, but 01:00 on that day came before the change to summer time, so the
    // target is 01:00 EST, or 06:00 UTC.
    const ClockSetOutcome outcome = AnsweredAtOnce(setter, 1, 0);

    EXPECT_TRUE(outcome.Succeeded);
    EXPECT_EQ(outcome.Reason, "");
    ASSERT_EQ(requested.size(), 1u);
    // The seconds are widened to 64 bits before the multiplication: 733,903,200 seconds become
    // 733,903,200,000,000 microseconds, far beyond 32 bits.
    EXPECT_EQ(requested[0], int64_t { UtcMoment(1993, 4, 4, 6, 0) } * 1'000'000);
}

TEST(TimeServiceClockSetter, TurnsTheServicesErrorIntoARefusal)
{
    TimeZoneGuard zone("UTC0");
    TimeServiceClockSetter setter(
        [](int64_t, const TimeServiceReplyTo& reply) {
            reply({ .Succeeded = false,
                .ErrorName = "org.freedesktop.timedate1.AutomaticTimeSyncEnabled",
                .ErrorMessage = "Automatic time synchronization is enabled" });
        },
        [] { return UtcMoment(1993, 1, 1, 12, 0); });
    const ClockSetOutcome outcome = AnsweredAtOnce(setter, 7, 45);
    EXPECT_FALSE(outcome.Succeeded);
    // The sentence is the program's own for this error name; the service's message does not show
    // through.
    EXPECT_EQ(outcome.Reason, "The system refused to set the clock: automatic time synchronisation is on.");
}

TEST(RefusalForTimeServiceError, SaysWhyInPlainWords)
{
    // The kind tells the fallback chain what it may do. Final stands as the answer, NoTimeService
    // lets the other setter be tried, and Unanswered also stands, because the change may still
    // arrive.
    constexpr ClockRefusalKind Final = ClockRefusalKind::Final;
    constexpr ClockRefusalKind NoService = ClockRefusalKind::NoTimeService;
    constexpr ClockRefusalKind NoAnswer = ClockRefusalKind::Unanswered;
    struct Case {
        const char* ErrorName;
        const char* ErrorMessage;
        std::string_view Reason;
        ClockRefusalKind Kind;
    };
    // ServiceAbsent appears with two kinds, so the sentence alone does not tell whether a fallback
    // is allowed. In the general sentence a message that already ends in a full stop gets no
    // second one, an error name gets one added, and the name is used only when the message is
    // empty.
    const Case cases[] = {
        { "org.freedesktop.timedate1.AutomaticTimeSyncEnabled", "Automatic time synchronization is enabled",
            ClockRefusal::AutomaticSynchronisation, Final },
        { "org.freedesktop.DBus.Error.AccessDenied", "Permission denied", ClockRefusal::NotAllowed, Final },
        { "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", "", ClockRefusal::NotAllowed, Final },
        { "org.freedesktop.PolicyKit1.Error.NotAuthorized", "", ClockRefusal::NotAllowed, Final },
        // No service at all: the only case in which clock_settime may be tried instead.
        { "org.freedesktop.DBus.Error.ServiceUnknown", "The name is not activatable", ClockRefusal::ServiceAbsent,
            NoService },
        { "org.freedesktop.DBus.Error.Spawn.ServiceNotFound", "", ClockRefusal::ServiceAbsent, NoService },
        { "org.freedesktop.DBus.Error.NameHasNoOwner", "", ClockRefusal::ServiceAbsent, NoService },
        // No bus to ask, or the bus gone during the call: that says nothing of the service, and
        // clock_settime would pass whatever policy it has.
        { "org.freedesktop.DBus.Error.Disconnected", "Not connected to D-Bus server", ClockRefusal::BusUnreachable,
            Final },
        { "org.freedesktop.DBus.Error.NoServer", "Failed to connect to socket", ClockRefusal::BusUnreachable, Final },
        // Installed but failing to start, or some other owner without the object: its word stands.
        { "org.freedesktop.DBus.Error.Spawn.ChildExited", "", ClockRefusal::ServiceAbsent, Final },
        { "org.freedesktop.DBus.Error.UnknownObject", "", ClockRefusal::ServiceAbsent, Final },
        // A service that did not answer in time may still apply the change.
        { "org.freedesktop.DBus.Error.NoReply", "Did not receive a reply", ClockRefusal::ServiceSilent, NoAnswer },
        { "org.freedesktop.DBus.Error.Timeout", "", ClockRefusal::ServiceSilent, NoAnswer },
        // Errors without a text of ours carry the service's own words, or else its error name.
        { "org.freedesktop.DBus.Error.Failed", "Previous request is not finished, refusing.",
            "The system refused to set the clock: Previous request is not finished, refusing.", Final },
        { "org.example.Strange", "", "The system refused to set the clock: org.example.Strange.", Final },
    };
    for (const Case& row : cases) {
        const ClockSetOutcome outcome = RefusalForTimeServiceError(row.ErrorName, row.ErrorMessage);
        EXPECT_FALSE(outcome.Succeeded) << row.ErrorName;
        EXPECT_EQ(outcome.Reason, row.Reason) << row.ErrorName;
        EXPECT_EQ(outcome.Refusal, row.Kind) << row.ErrorName;
    }
}

TEST(TimeServiceClockSetter, AnswersWhenTheServiceDoesNotBefore)
{
    TimeZoneGuard zone("UTC0");
    // Holds the reply function after the request has returned, so the test decides when the
    // service answers.
    TimeServiceReplyTo pending;
    TimeServiceClockSetter setter([&](int64_t, TimeServiceReplyTo reply) { pending = std::move(reply); },
        [] { return UtcMoment(1993, 1, 1, 12, 0); });
    std::vector<ClockSetOutcome> answers;
    setter.SetLocalTime(7, 45, [&](const ClockSetOutcome& outcome) { answers.push_back(outcome); });
    EXPECT_TRUE(answers.empty()) << "no answer while the service has not replied";
    // Stops the test if the request never reached the service, because the next line calls what
    // was stored.
    ASSERT_TRUE(pending);
    // The reply runs the setter's callback before this call returns, so the answer can be checked
    // right after it. The error name alone is enough to mark it Unanswered.
    pending({ .Succeeded = false, .ErrorName = "org.freedesktop.DBus.Error.NoReply", .ErrorMessage = {} });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Reason, ClockRefusal::ServiceSilent);
    EXPECT_EQ(answers[0].Refusal, ClockRefusalKind::Unanswered);
}

TEST(FallbackClockSetter, TriesTheOtherWayOnlyWhenThereIsNoTimeService)
{
    constexpr ClockRefusalKind Final = ClockRefusalKind::Final;
    struct Case {
        const char* Sentence;
        std::optional<std::string> ServiceRefusal; // none: the service sets the clock
        // Read only when ServiceRefusal holds a text; in the success row it has no effect.
        ClockRefusalKind Kind;
        bool PosixTried;
        std::string Reason; // of the outcome the chain answers
    };
    const Case cases[] = {
        { "the service's success stands", std::nullopt, Final, false, "" },
        { "the service's refusal stands: the other way is not tried behind the user's back",
            std::string(ClockRefusal::NotAllowed), Final, false, std::string(ClockRefusal::NotAllowed) },
        { "a service that did not answer may still set the clock: not set twice, nor past its policy",
            std::string(ClockRefusal::ServiceSilent), ClockRefusalKind::Unanswered, false,
            std::string(ClockRefusal::ServiceSilent) },
        { "no service on the bus: clock_settime decides", std::string(ClockRefusal::ServiceAbsent),
            ClockRefusalKind::NoTimeService, true, "The system refused to set the clock: Input/output error." },
    };
    // Each row builds fresh fakes, so the recorded calls belong to that row alone.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Sentence);
        FakeClockSetter service;
        FakeClockSetter posix;
        // The second setter refuses in every row with a sentence of its own, so the reason shows
        // whose answer came through: the service's, or that of the way tried after it.
        posix.RefuseWith("The system refused to set the clock: Input/output error.");
        if (row.ServiceRefusal)
            service.RefuseWith(*row.ServiceRefusal, row.Kind);
        // The order matters: the first setter is asked first, and the second only after a
        // NoTimeService refusal.
        FallbackClockSetter chain(service, posix);
        const ClockSetOutcome outcome = AnsweredAtOnce(chain, 7, 45);
        EXPECT_EQ(outcome.Reason, row.Reason);
        // An empty reason stands for success, so the table needs no separate column for it.
        EXPECT_EQ(outcome.Succeeded, row.Reason.empty());
        // The service is asked exactly once with the chosen time in every row, also when the other
        // way is tried afterwards.
        EXPECT_EQ(service.Calls, (std::vector<FakeClockSetter::Call> { { 7, 45 } }));
        EXPECT_EQ(posix.Calls.size(), row.PosixTried ? 1u : 0u);
    }
}

TEST(FallbackClockSetter, PassesOnALateAnswerOnce)
{
    FakeClockSetter service;
    FakeClockSetter posix;
    // The fake keeps its refusal until AnswerNow, which leaves the chain waiting between the two
    // setters.
    service.AnswerLater();
    service.RefuseWith(std::string(ClockRefusal::ServiceAbsent), ClockRefusalKind::NoTimeService);
    FallbackClockSetter chain(service, posix);
    int answers = 0;
    ClockSetOutcome last;
    // Counting the answers as well as keeping the last one shows a second delivery, which the
    // outcome alone would hide.
    chain.SetLocalTime(9, 15, [&](const ClockSetOutcome& outcome) { ++answers, last = outcome; });
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(posix.Calls.empty()) << "nothing is tried before the service said there is none";
    // Delivers the held refusal. The chain then asks the second setter, which succeeds because it
    // was given no refusal, and passes that success on within the same call.
    EXPECT_TRUE(service.AnswerNow());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(last.Succeeded);
    EXPECT_EQ(posix.Calls, (std::vector<FakeClockSetter::Call> { { 9, 15 } }));
    // Nothing is held any more, so no further answer may reach the caller.
    EXPECT_FALSE(service.AnswerNow());
    EXPECT_EQ(answers, 1);
}

}

namespace {

// The program's chain as it is put together, over the service's answer as the bus gives it and
// a stand-in for clock_settime: only the bus saying that no time service exists lets the other
// way be tried.
TEST(FallbackClockSetter, OverTheTimeServiceFallsBackOnlyWhenTheBusSaysThereIsNoService)
{
    TimeZoneGuard zone("UTC0");
    struct Case {
        const char* ErrorName;
        bool PosixTried;
        std::string_view Reason; // when not tried
    };
    // A row that falls back expects an empty reason, because the fake behind the chain accepts the
    // time. ChildExited shares its sentence with a service that does not exist, yet must not fall
    // back: the service is there and failed to start.
    const Case cases[] = {
        { "org.freedesktop.DBus.Error.ServiceUnknown", true, "" },
        { "org.freedesktop.DBus.Error.Spawn.ServiceNotFound", true, "" },
        { "org.freedesktop.DBus.Error.NoServer", false, ClockRefusal::BusUnreachable },
        { "org.freedesktop.DBus.Error.Disconnected", false, ClockRefusal::BusUnreachable },
        { "org.freedesktop.DBus.Error.Spawn.ChildExited", false, ClockRefusal::ServiceAbsent },
        { "org.freedesktop.DBus.Error.NoReply", false, ClockRefusal::ServiceSilent },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.ErrorName);
        TimeServiceClockSetter service(
            [&](int64_t, TimeServiceReplyTo reply) {
                // The message is the same in every row, so only the error name can decide whether
                // the other way is tried.
                reply({ .Succeeded = false, .ErrorName = row.ErrorName, .ErrorMessage = "said by the bus" });
            },
            [] { return UtcMoment(1993, 1, 1, 12, 0); });
        FakeClockSetter posix;
        FallbackClockSetter chain(service, posix);
        const ClockSetOutcome outcome = AnsweredAtOnce(chain, 7, 45);
        EXPECT_EQ(posix.Calls.size(), row.PosixTried ? 1u : 0u);
        // The service refuses in every row, so success can come only from the second setter.
        EXPECT_EQ(outcome.Succeeded, row.PosixTried);
        EXPECT_EQ(outcome.Reason, row.Reason);
    }
}

}
