#pragma once
// A clock setter that records what it was asked and either accepts, moving a FakeClock to
// the chosen hour and minute with seconds 0 (the date stays), or refuses with a reason. It
// answers at once, or, after AnswerLater(), only when AnswerNow() is called, as the system's
// time service does while the user reads its authorisation prompt.
//
//   FakeClock clock({1993, 1, 1, 5, 10, 20, 33});
//   FakeClockSetter setter(&clock);
//   AnsweredAtOnce(setter, 7, 45);  // clock.Now(): 1993-01-01 07:45:00, Calls == {{7, 45}}
//   setter.RefuseWith("You are not allowed to set the clock.");
//   setter.AnswerLater();           // SetLocalTime records the call; AnswerNow() answers it

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/system_services.h"
#include "tests/doubles/fake_clock.h"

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

    void SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer) override
    {
        Calls.push_back({ hour, minute });
        if (Late) {
            Waiting.push_back(std::move(answer));
            return;
        }
        answer(Decide(hour, minute));
    }

    void RefuseWith(std::string reason, ClockRefusalKind kind = ClockRefusalKind::Final)
    {
        Refusal = std::move(reason);
        RefusalKind = kind;
    }
    void Accept() { Refusal.reset(); }

    // From now on answers wait for AnswerNow().
    void AnswerLater() { Late = true; }
    // Answers the oldest waiting call as the setter now decides; false when none waits.
    bool AnswerNow()
    {
        if (Waiting.empty())
            return false;
        ClockSetAnswer answer = std::move(Waiting.front());
        Waiting.erase(Waiting.begin());
        const Call call = Calls[Calls.size() - Waiting.size() - 1];
        answer(Decide(call.Hour, call.Minute));
        return true;
    }
    std::size_t WaitingAnswers() const { return Waiting.size(); }

    std::vector<Call> Calls;

private:
    ClockSetOutcome Decide(int16_t hour, int16_t minute)
    {
        if (Refusal)
            return { .Succeeded = false, .Reason = *Refusal, .Refusal = RefusalKind };
        if (Clock) {
            Clock->Time.Hour = hour;
            Clock->Time.Minute = minute;
            Clock->Time.Second = 0;
        }
        return { .Succeeded = true, .Reason = {}, .Refusal = ClockRefusalKind::Final };
    }

    FakeClock* Clock;
    std::optional<std::string> Refusal;
    ClockRefusalKind RefusalKind = ClockRefusalKind::Final;
    bool Late = false;
    std::vector<ClockSetAnswer> Waiting;
};

// The outcome of a set by `setter`, which must answer before SetLocalTime returns; a setter
// that has not answered by then gives a refusal with the reason "no answer yet".
inline ClockSetOutcome AnsweredAtOnce(SystemClockSetter& setter, int16_t hour, int16_t minute)
{
    std::optional<ClockSetOutcome> outcome;
    setter.SetLocalTime(hour, minute, [&outcome](const ClockSetOutcome& answered) { outcome = answered; });
    return outcome.value_or(ClockSetOutcome { .Succeeded = false, .Reason = "no answer yet" });
}
