#pragma once
// A moment for the exact time-zone mode, to the second, counted in 64-bit seconds since 1970
// so that every year from 1 to 9999 fits (a system_clock::time_point of nanoseconds only
// reaches 1677 to 2262). Made from any system_clock time point; finer ones are floored.
//
//   ExactMoment(std::chrono::system_clock::now())
//   ExactMoment(std::chrono::sys_days {std::chrono::year {2050} / 7 / 1} + std::chrono::hours(12))

#include <chrono>

struct ExactMoment {
    template <class Duration>
    ExactMoment(std::chrono::sys_time<Duration> moment) // NOLINT: converts by design
        : Seconds(std::chrono::floor<std::chrono::seconds>(moment))
    {
    }

    std::chrono::sys_seconds Seconds;
};
