#pragma once
// A clock setter that records what it was asked and either accepts, moving a FakeClock to
// the chosen hour and minute with seconds 0 (the date stays), or refuses with a reason.
//
//   FakeClock clock({1993, 1, 1, 5, 10, 20, 33});
//   FakeClockSetter setter(&clock);
//   setter.SetLocalTime(7, 45);     // clock.Now(): 1993-01-01 07:45:00, Calls == {{7, 45}}
//   setter.RefuseWith("You are not allowed to set the clock.");

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/system_services.h"
#include "doubles/fake_clock.h"

class FakeClockSetter final : public SystemClockSetter {
public:
    struct Call {
        int16_t Hour = 0;
        int16_t Minute = 0;
        bool operator==(const Call&) const = default;
    };

    explicit FakeClockSetter(FakeClock* clock = nullptr)
        : Clock(clock)
    {
    }

    ClockSetOutcome SetLocalTime(int16_t hour, int16_t minute) override
    {
        Calls.push_back({ hour, minute });
        if (Refusal)
            return { .Succeeded = false, .Reason = *Refusal };
        if (Clock) {
            Clock->Time.Hour = hour;
            Clock->Time.Minute = minute;
            Clock->Time.Second = 0;
        }
        return { .Succeeded = true, .Reason = {} };
    }

    void RefuseWith(std::string reason) { Refusal = std::move(reason); }
    void Accept() { Refusal.reset(); }

    std::vector<Call> Calls;

private:
    FakeClock* Clock;
    std::optional<std::string> Refusal;
};
