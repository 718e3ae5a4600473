#pragma once
// The moment of a UTC calendar reading, for tables of instants, and its text for messages.
//
//   UtcMoment(1993, 1, 1, 0, 0)    // 725846400
//   UtcInstant(2038, 3, 14, 7, 0)  // the same kind of moment as a std::chrono::sys_seconds
//   UtcText(UtcInstant(2038, 3, 14, 7, 0)) == "2038-03-14 07:00 UTC"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

inline std::time_t UtcMoment(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}

inline std::chrono::sys_seconds UtcInstant(int year, int month, int day, int hour, int minute)
{
    using namespace std::chrono;
    return sys_days {std::chrono::year {year} / month / day} + hours(hour) + minutes(minute);
}

inline std::string UtcText(std::chrono::sys_seconds moment)
{
    const std::time_t seconds = moment.time_since_epoch().count();
    std::tm fields {};
    gmtime_r(&seconds, &fields);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", fields.tm_year + 1900, fields.tm_mon + 1,
        fields.tm_mday, fields.tm_hour, fields.tm_min);
    return text;
}
