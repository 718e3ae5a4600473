// The time service's SetTime when the system bus itself cannot be reached: the address points
// at a socket that does not exist (set before the first use of the system bus in this process).
// The refusal is final, told in plain words, and the chain never tries clock_settime instead:
// a stand-in takes its place, so nothing here can reach the machine's clock.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/doubles/fake_clock_setter.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/harness/window_harness.h"
#include "platform/core/clock_setter_fallback.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/ui/services/internal/clock_setter_timedated.h"

namespace {

TEST(UnreachableSystemBus, IsARefusalAndNeverLetsClockSettimeBeTried)
{
    const std::string missingSocket = (std::filesystem::temp_directory_path() / "meridex-no-such-bus-socket").string();
    std::filesystem::remove(missingSocket);
    ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + missingSocket).c_str(), 1), 0);
    TimeZoneGuard zone("UTC0");

    TimedatedClockSetter service;
    FakeClockSetter posix;
    FallbackClockSetter chain(service, posix);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        std::optional<ClockSetOutcome> outcome;
        chain.SetLocalTime(7, 45, [&outcome](const ClockSetOutcome& answered) { outcome = answered; });
        RunFor(100);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->Succeeded);
        EXPECT_EQ(outcome->Reason, ClockRefusal::BusUnreachable);
        EXPECT_EQ(outcome->Refusal, ClockRefusalKind::Final);
        EXPECT_TRUE(posix.Calls.empty()) << "clock_settime was tried although nobody said there is no time service";
    }
}

}
