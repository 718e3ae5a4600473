#pragma once
// A time source that stands still until the test moves it. Advance() fires every tick that
// falls due on the way, in time order (ticks due at the same moment in the order their timers
// were started), each at its own moment; NoteClockSet() is the system's notice that someone set
// the computer's clock; Now() is the time moved on so far. While a ScopedManualTime lives,
// SetTimer and the application take their ticks and notices from it, and what measures time
// between two events (the drop-down list's typed search) reads it.
//
//   ScopedManualTime time;
//   SetTimer(window, 411, 60000);
//   time.Advance(std::chrono::minutes(2));   // two WM_TIMER(411), at once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/window/timers.h"

class ManualTimeSource : public TimeSource {
public:
    using Duration = std::chrono::milliseconds;

    ManualTimeSource() = default;
    ~ManualTimeSource() override = default;
    ManualTimeSource(const ManualTimeSource&) = delete;
    ManualTimeSource& operator=(const ManualTimeSource&) = delete;

    std::unique_ptr<RunningTimer> Start(Duration interval, std::function<void()> tick) override
    {
        const uint64_t key = ++State->LastKey;
        State->Timers[key] = {State->Now + Step(interval), Step(interval), ++State->LastOrder, std::move(tick)};
        return std::make_unique<Timer>(State, key);
    }

    std::unique_ptr<ClockWatch> WatchClockChanges(std::function<void()> noticed) override
    {
        const uint64_t key = ++State->LastKey;
        State->Watches[key] = std::move(noticed);
        return std::make_unique<Watch>(State, key);
    }

    // Moves the time on by `by`, firing each tick as it falls due.
    void Advance(Duration by)
    {
        const Duration until = State->Now + by;
        while (auto due = NextDue(until)) {
            Entry& entry = State->Timers.at(*due);
            State->Now = entry.Due;
            entry.Due += entry.Interval;
            const std::function<void()> tick = entry.Tick; // the tick may stop its own timer
            tick();
        }
        State->Now = until;
    }

    // Someone set the computer's clock: every watch hears of it.
    void NoteClockSet()
    {
        std::vector<std::function<void()>> watches;
        for (const auto& [key, noticed] : State->Watches)
            watches.push_back(noticed);
        for (const auto& noticed : watches)
            noticed();
    }

    Duration Now() const override { return State->Now; }
    std::size_t ClockWatches() const { return State->Watches.size(); }

private:
    struct Entry {
        Duration Due;
        Duration Interval;
        uint64_t Order; // when started: ticks due at once come in this order
        std::function<void()> Tick;
    };
    struct Schedule {
        Duration Now {0};
        uint64_t LastKey = 0;
        uint64_t LastOrder = 0;
        std::map<uint64_t, Entry> Timers;
        std::map<uint64_t, std::function<void()>> Watches;
    };

    // A timer that ticks at least a millisecond apart, so that Advance always ends.
    static Duration Step(Duration interval) { return std::max(interval, Duration(1)); }

    // Timers and watches outlive their source safely: they hold the schedule weakly.
    class Timer final : public RunningTimer {
    public:
        Timer(const std::shared_ptr<Schedule>& schedule, uint64_t key) : Owner(schedule), Key(key) {}
        ~Timer() override
        {
            if (auto schedule = Owner.lock())
                schedule->Timers.erase(Key);
        }
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        bool Restart(Duration interval) override
        {
            auto schedule = Owner.lock();
            if (!schedule)
                return false;
            Entry& entry = schedule->Timers.at(Key);
            entry.Interval = Step(interval);
            entry.Due = schedule->Now + entry.Interval;
            entry.Order = ++schedule->LastOrder;
            return true;
        }

    private:
        std::weak_ptr<Schedule> Owner;
        uint64_t Key;
    };

    class Watch final : public ClockWatch {
    public:
        Watch(const std::shared_ptr<Schedule>& schedule, uint64_t key) : Owner(schedule), Key(key) {}
        ~Watch() override
        {
            if (auto schedule = Owner.lock())
                schedule->Watches.erase(Key);
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        std::weak_ptr<Schedule> Owner;
        uint64_t Key;
    };

    // The timer due first at or before `until`, if any.
    std::optional<uint64_t> NextDue(Duration until) const
    {
        std::optional<uint64_t> first;
        for (const auto& [key, entry] : State->Timers) {
            if (entry.Due > until)
                continue;
            const Entry* best = first ? &State->Timers.at(*first) : nullptr;
            if (!best || std::pair(entry.Due, entry.Order) < std::pair(best->Due, best->Order))
                first = key;
        }
        return first;
    }

    std::shared_ptr<Schedule> State = std::make_shared<Schedule>();
};

// A manual time source installed for the guard's lifetime.
class ScopedManualTime : public ManualTimeSource {
public:
    ScopedManualTime() { SetTimeSource(this); }
    ~ScopedManualTime() override { SetTimeSource(nullptr); }
    ScopedManualTime(const ScopedManualTime&) = delete;
    ScopedManualTime& operator=(const ScopedManualTime&) = delete;
};
